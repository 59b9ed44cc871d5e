/*
 * Turns one click on a found button into the end of the step. OnStart keeps the button and its
 * listener token together, and StopListening releases both, whether the click, the step's end or
 * destruction comes first.
 */
#include "guide/commands/ButtonCommand.h"
#include "guide/IRuntimeParam.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"

ButtonCommand::~ButtonCommand() {
    StopListening();
}

void ButtonCommand::SetParam(const GuideParams& param) {
    m_Finder = ParamObject<IUINodeFinder>(param, 0);
}

void ButtonCommand::OnStart() {
    Engine::Transform* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    Engine::Button* button = node ? node->GetComponent<Engine::Button>() : nullptr;
    if (button == nullptr) return;
    m_TargetButton = button;
    m_Listener = button->onClick().AddListener([this] { OnClick(); });
}

void ButtonCommand::OnFinish(bool forceClean) {
    StopListening();
}

void ButtonCommand::OnClick() {
    // Removed before the step ends, so another click cannot report the finish again.
    StopListening();
    FinishStep();
}

void ButtonCommand::StopListening() {
    // A button that is already gone yields null; the token is then just forgotten.
    if (Engine::Button* button = m_TargetButton.get()) button->onClick().RemoveListener(m_Listener);
    m_TargetButton.reset();
    m_Listener = 0;
}
