// UIClipCommand: the guide command that shows the cut-out overlay around a node while the step runs; it
// never finishes the step.
#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "guide/IUINodeFinder.h"
#include "guide/commands/GuideOverlayCommand.h"

#include <memory>

class UIClipCommand : public GuideOverlayCommand {
public:
    UIClipCommand() : GuideOverlayCommand(Vantrel::UIID::UIUnmaskPanel) {}

    // All values: the overlay's open arguments; the last one the finder of the node.
    void SetParam(const GuideParams& param) override;
    // Finds the node and opens UIUnmaskPanel on top.
    void OnStart() override;
    void OnFinish(bool forceClean) override { CloseOverlay(); }

private:
    Engine::Ref<Engine::Transform> m_TargetButton;
    std::shared_ptr<IUINodeFinder> m_Finder;
};
