/*
 * Drives one pooled row of the item tree and keeps two views of nesting in step: the childCom list
 * and the transform hierarchy. AddChildCom changes both, RemoveChildCom only the list, so its
 * caller must move or recycle the row's object. The label is read from the document by ID whenever
 * it is renewed.
 */
#include "editor/tree/LeftIDCom.h"

#include "core/Format.h"
#include "editor/StageMgr.h"
#include "editor/props/CloneRefs.h"
#include "editor/props/ComInput.h"
#include "editor/props/ComKinds.h"

#include <algorithm>

// A cloned row must point at its own widgets, not at those of the template.
void LeftIDCom::OnCloned(const Engine::CloneMap& map) {
    RemapRefs(map, bgImage, m_Text_ID, m_Btn, childParTrans);
}

void LeftIDCom::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("bgImage", bgImage);
    fields.Reference("m_Text_ID", m_Text_ID);
    fields.Reference("m_Btn", m_Btn);
    fields.Reference("childParTrans", childParTrans);
}

void LeftIDCom::Init(BaseData& data) {
    baseData = &data;
    m_ID = data.ID;
    // A reused row may still list children from its former item.
    childCom.clear();
    // Rows come back from the pool; the click is bound once.
    if (!m_Bound) ComInput::OnClick(m_Btn.get(), this, [this] { OnClickBtn(); });
    m_Bound = true;
    RenewLabel();
}

void LeftIDCom::RenewLabel() {
    const auto& images = StageMgr::S().m_StageData->ImageDataMap;
    const auto found = images.find(m_ID);
    std::string name;
    // Uses find, so a missing item or state 0 adds no entry. Item 7 with image "door" reads
    // "7&<color=red>door</color>"; without an image the name part is empty.
    if (found != images.end())
        if (const auto state0 = found->second.AllImageDataMap.find(0);
            state0 != found->second.AllImageDataMap.end())
            name = state0->second.ImageName;
    if (Engine::Text* label = m_Text_ID.get())
        label->SetText(Vantrel::Format("{0}&<color=red>{1}</color>", m_ID, name));
}

void LeftIDCom::OnClickBtn() {
    StageMgr::S().ChoiceCurrentItem(m_ID);
}

void LeftIDCom::AddChildCom(LeftIDCom* com) {
    if (!com || com == this) return;
    const bool listed = std::any_of(childCom.begin(), childCom.end(),
                                    [com](const Engine::Ref<LeftIDCom>& row) { return row.get() == com; });
    if (listed) return;
    // The former owner is found through the transform parents, so this must come before SetParent.
    if (LeftIDCom* former = OwnerOf(*com)) former->RemoveChildCom(com);
    com->transform()->SetParent(childParTrans ? childParTrans.get() : transform(), false);
    childCom.emplace_back(com);
}

LeftIDCom* LeftIDCom::OwnerOf(const LeftIDCom& row) {
    // Starts at the parent, so a row is not its own owner; the nearest row above wins.
    for (Engine::Transform* at = row.transform()->parent(); at; at = at->parent())
        if (LeftIDCom* owner = at->gameObject()->GetComponent<LeftIDCom>()) return owner;
    return nullptr;
}

void LeftIDCom::RemoveChildCom(const LeftIDCom* com) {
    // References whose row is gone are dropped in the same pass.
    std::erase_if(childCom, [com](const Engine::Ref<LeftIDCom>& row) { return !row || row.get() == com; });
}

void LeftIDCom::SetChoice(bool b) {
    // Selecting is also the moment when a changed image name reaches the label.
    if (b) RenewLabel();
    if (Engine::Image* highlight = bgImage.get()) highlight->SetEnabled(b);
}
