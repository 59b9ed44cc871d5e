// ButtonCommand: the guide command that finishes the step when the target node's button is clicked.
#pragma once

#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"
#include "guide/AbstractGuideCommand.h"
#include "guide/IUINodeFinder.h"

#include <memory>

namespace Engine {
class Button;
}

class ButtonCommand : public AbstractGuideCommand {
public:
    ~ButtonCommand() override;

    // Value 0: the finder of a node with a button.
    void SetParam(const GuideParams& param) override;
    // Finds the node and its button and listens to its clicks.
    void OnStart() override;
    // Stops listening when the button is still known.
    void OnFinish(bool forceClean) override;

private:
    void OnClick();
    void StopListening();

    std::shared_ptr<IUINodeFinder> m_Finder;
    Engine::Ref<Engine::Button> m_TargetButton;
    // The click listener on m_TargetButton; 0 for none.
    Engine::ListenerToken m_Listener = 0;
};
