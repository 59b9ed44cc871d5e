// UIClipAutoJumpCommand: the guide command that shows the cut-out overlay and finishes the step when a press
// that began on the target node is released anywhere; with needCheck 1 a release on the node also clicks it.
#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/EventInterfaces.h"
#include "guide/IUINodeFinder.h"
#include "guide/commands/GuideOverlayCommand.h"

#include <memory>
#include <vector>

class UIClipAutoJumpCommand : public GuideOverlayCommand {
public:
    UIClipAutoJumpCommand() : GuideOverlayCommand(Vantrel::UIID::UIUnmaskPanel) {}

    // The last value: needCheck (an integer); the one before it: the finder of the target node; all values
    // but the last: the overlay's open arguments.
    void SetParam(const GuideParams& param) override;
    // Finds the node, runs the press test every frame and opens UIUnmaskPanel on top.
    void OnStart() override;
    // Stops the press test and closes UIUnmaskPanel.
    void OnFinish(bool forceClean) override;
    // A release on the node with needCheck 1: finishes the step, then clicks the node.
    virtual void OnClickUpOnTarget();

private:
    void Update();

    Engine::Ref<Engine::Transform> m_TargetButton;
    std::shared_ptr<IUINodeFinder> m_Finder;
    // 1: a release on the node clicks it.
    int needCheck = 0;
    // A press began on the node and has not been released.
    bool m_HasDown = false;
    // The raycast hits of the press test, shared by every instance and emptied after each test.
    static inline std::vector<Engine::RaycastResult> m_Result;
};
