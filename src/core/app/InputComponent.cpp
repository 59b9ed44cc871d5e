/*
 * Ties a key watcher to the life of a component. Waking publishes the component in S, makes the
 * inputer and then registers the keys; each update polls it, and destruction drops it before S is
 * cleared.
 */
#include "core/app/InputComponent.h"

#include "core/app/KeyboardInputer.h"

namespace Vantrel {

void InputComponent::Init() {
    m_KeyboardInputer = std::make_unique<KeyboardInputer>();
}

void InputComponent::Load() {
    m_KeyboardInputer->RegisterKeyCodeMonitor(
        Engine::KeyCode::F1, nullptr, [this] { OnClickF1(); }, nullptr);
    m_KeyboardInputer->RegisterKeyCodeMonitor(
        Engine::KeyCode::F2, nullptr, [this] { OnClickF2(); }, nullptr);
    m_KeyboardInputer->RegisterKeyCodeMonitor(
        Engine::KeyCode::F3, nullptr, [this] { OnClickF3(); }, nullptr);
}

void InputComponent::Update() {
    if (m_KeyboardInputer) m_KeyboardInputer->LateUpdate();
}

void InputComponent::Destory() {
    m_KeyboardInputer.reset();
}

void InputAwakeSystem::Awake(InputComponent& self) {
    InputComponent::S = &self;
    self.Init();
    // Must follow Init, because Load uses the inputer without a null check.
    self.Load();
}

void InputUpdateSystem::Update(InputComponent&) {
    // Polls the published component, not the one passed in.
    if (InputComponent::S) InputComponent::S->Update();
}

void InputDestroySystem::Destroy(InputComponent& self) {
    self.Destory();
    InputComponent::S = nullptr;
}

} // namespace Vantrel
