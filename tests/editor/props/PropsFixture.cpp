#include "editor/props/PropsFixture.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <stdexcept>

namespace EditorTest {

void PropsFixture::Type(Engine::InputField* field, const std::string& text) {
    ASSERT_NE(field, nullptr);
    field->ActivateInputField();
    field->SetText(text);
    field->DeactivateInputField();
}

RightLogicPanel& PropsFixture::Panel() const {
    RightLogicPanel* panel = Engine::FindObjectOfType<RightLogicPanel>();
    if (!panel) throw std::logic_error("the editor has no property panel");
    return *panel;
}

ProbeComGroup& PropsFixture::MakeProbeGroup(float rowHeight) {
    Engine::GameObject* templ = Engine::GameObject::CreateUI("ProbeCom");
    templ->rectTransform()->SetSizeDelta({400.0f, rowHeight});
    templ->AddComponent<ProbeCom>();
    templ->SetActive(false);
    Engine::GameObject* go = Engine::GameObject::CreateUI("ProbeComGroup");
    go->transform()->SetParent(Panel().transform(), false);
    templ->transform()->SetParent(go->transform(), false);
    auto* group = go->AddComponent<ProbeComGroup>();
    group->m_UIComPrefab = templ;
    group->Init();
    return *group;
}

} // namespace EditorTest
