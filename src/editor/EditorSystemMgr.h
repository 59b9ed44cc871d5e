// EditorSystemMgr: the stage editor's host of its per-frame input systems (the play runtime's SystemMgr runs
// only during a preview). Each mode installs its systems afresh; they are updated every frame in list order.
#pragma once

#include "core/singleton/MonoSingleton.h"
#include "editor/EditorModelType.h"
#include "stage/input/ISystem.h"

#include <memory>
#include <vector>

class EditorSystemMgr : public Vantrel::MonoSingleton<EditorSystemMgr> {
public:
    // The running systems, in the order added. Shared so that a system dropped by what its own update does
    // (a new mode) lives until that update returns.
    std::vector<std::shared_ptr<ISystem>> runningSystemList;
    // Cleared by Reset, set by SetLockOperate; no editor system reads it.
    bool LockOperate = false;
    // The mode of the last SetModel.
    EditorModelType CurrentModelType = EditorModelType::Main;

    // Reset, then the systems of the mode (Main: one EditorInputSystem), then Init.
    void SetModel(EditorModelType type);
    void Init();
    void Start();
    // Resets every system and empties the list.
    void Reset();
    void SetLockOperate(bool b) { LockOperate = b; }

    // Every frame: Update of every running system.
    void Update() override;

protected:
    // The systems stop listening with the manager.
    void OnDestroy() override { Reset(); }
};
