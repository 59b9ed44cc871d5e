/*
 * Finds the editor's panels and carries out user actions on them for the tests. Panels are
 * searched for at each call, the stage-field panel through the item tree, and a missing one throws
 * because the callers get references. Typing and pressing go through the controls' own events, so
 * the editor's handlers run as they do in use.
 */
#include "editor/props/PropsFixture.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <stdexcept>

namespace EditorTest {

void PropsFixture::Type(Engine::InputField* field, const std::string& text) {
    ASSERT_NE(field, nullptr);
    // The field is activated first because the edit ends with the deactivation below, which is
    // what hands the text to the editor.
    field->ActivateInputField();
    field->SetText(text);
    field->DeactivateInputField();
}

RightLogicPanel& PropsFixture::Panel() const {
    RightLogicPanel* panel = Engine::FindObjectOfType<RightLogicPanel>();
    if (!panel) throw std::logic_error("the editor has no property panel");
    return *panel;
}

LeftLogicPanel& PropsFixture::Tree() const {
    LeftLogicPanel* tree = Engine::FindObjectOfType<LeftLogicPanel>();
    if (!tree) throw std::logic_error("the editor has no item tree");
    return *tree;
}

LeftBottomPanel& PropsFixture::Fields() const {
    LeftBottomPanel* fields = Tree().leftBottomPanel.get();
    if (!fields) throw std::logic_error("the item tree has no stage-field panel");
    return *fields;
}

void PropsFixture::Press(Engine::Button* button) {
    ASSERT_NE(button, nullptr);
    button->onClick().Invoke();
}

ProbeComGroup& PropsFixture::MakeProbeGroup(float rowHeight) {
    Engine::GameObject* templ = Engine::GameObject::CreateUI("ProbeCom");
    templ->rectTransform()->SetSizeDelta({400.0f, rowHeight});
    templ->AddComponent<ProbeCom>();
    // The template is only there to be copied; left active under the group, it would appear as a
    // row of its own.
    templ->SetActive(false);
    Engine::GameObject* go = Engine::GameObject::CreateUI("ProbeComGroup");
    go->transform()->SetParent(Panel().transform(), false);
    templ->transform()->SetParent(go->transform(), false);
    auto* group = go->AddComponent<ProbeComGroup>();
    // The template has to be set before Init, which prepares the group for making rows from it.
    group->m_UIComPrefab = templ;
    group->Init();
    return *group;
}

} // namespace EditorTest
