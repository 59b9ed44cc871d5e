// CheckStateCommand: the guide command that finishes the step once a scene object reaches a state. The
// object is looked up when the step starts (and each frame after while it is missing, logged once).
#pragma once

#include "engine/Ref.h"
#include "guide/AbstractGuideCommand.h"
#include "guide/IUINodeFinder.h"
#include "stage/runtime/BaseController.h"

#include <memory>

class CheckStateCommand : public AbstractGuideCommand {
public:
    // Value 0: the finder of the scene object's node; value 1: the state index.
    void SetParam(const GuideParams& param) override;
    // Looks the object up and checks its state every frame.
    void OnStart() override;
    void OnFinish(bool forceClean) override;

    int stateIndex = 0;
    std::shared_ptr<IUINodeFinder> m_Finder;
    // The object's state; empty until found.
    Engine::Ref<BaseController> baseController;

private:
    void Update();
    // The node's BaseController, when the finder finds one.
    void FindController();

    // The missing object has been logged in this run of the step.
    bool m_MissingLogged = false;
};
