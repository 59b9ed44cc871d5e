// ButtonHackCommand: the guide command that passes a press and a click through the overlay to the target
// node: a press that begins on the node and is released on it clicks the node and finishes the step.
#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/EventInterfaces.h"
#include "guide/AbstractGuideCommand.h"
#include "guide/IUINodeFinder.h"

#include <memory>
#include <vector>

class ButtonHackCommand : public AbstractGuideCommand {
public:
    // Value 0: the finder of the target node.
    void SetParam(const GuideParams& param) override;
    // Finds the node; when found, the press test runs every frame.
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void Update();

    std::shared_ptr<IUINodeFinder> m_Finder;
    Engine::Ref<Engine::Transform> m_TargetButton;
    // A press began on the node and has not been released.
    bool m_HasDown = false;
    // The raycast hits of the press test, shared by every instance and emptied after each test.
    static inline std::vector<Engine::RaycastResult> m_Result;
};
