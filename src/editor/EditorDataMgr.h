// EditorDataMgr: the stage editor's settings, as typed in its stage-field panel: the chapter, stage and
// scene to load, the preview choice and whether the canvas shows every item fully visible.
#pragma once

#include "core/singleton/Singleton.h"

#include <string>

class EditorDataMgr : public Vantrel::Singleton<EditorDataMgr> {
public:
    // The last preview started from the scene "Enter" (true) or from the scene typed last (false).
    bool previewAll = false;
    // The chapter and stage typed last; -1 until one is typed.
    int chapter = -1;
    int stageID = -1;
    // The scene name typed last; empty until one is typed.
    std::string scene;

    bool ShowInit() const { return m_ShowInit; }
    // Stores the setting, then sends ShowInit (the canvas redraws every item).
    void SetShowInit(bool b);

private:
    friend class Vantrel::Singleton<EditorDataMgr>;
    EditorDataMgr() = default;

    bool m_ShowInit = false;
};
