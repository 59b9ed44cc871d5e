#pragma once
// What the in-stage scene panel reads of the stage being played: its scenes in building order and the name
// of the current one, which a jump changes, and the kind of stage. The stage flow installs its implementation
// in S.
#include "core/collections/OrderedMap.h"

#include <memory>
#include <string>

class StageData;

class IGamingScenes {
public:
    using SceneMap = Vantrel::OrderedMap<std::string, std::shared_ptr<StageData>>;

    virtual ~IGamingScenes() = default;
    virtual SceneMap& stageDataMap() = 0;
    virtual std::string curScene() const = 0;
    virtual void SetCurScene(const std::string& scene) = 0;
    // The Type of the stage row being played ("FindHide" for a hidden-object stage).
    virtual std::string curStageType() const = 0;

    static inline IGamingScenes* S = nullptr;
};
