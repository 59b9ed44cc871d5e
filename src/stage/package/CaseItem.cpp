/*
 * Lists items as cells from a pool, previews the clicked one and offers it as proof. Init comes
 * first, since it supplies the pool and the choice button's handler; Show then fills in the cells,
 * whose clicks arrive at OnClickItem and set the choice that OnClickChoice sends. RecycleList
 * gives the cells back and undoes Init's handler, so the next use begins with Init again.
 */
#include "stage/package/CaseItem.h"

#include "core/event/EventSystem.h"
#include "core/log/Log.h"
#include "core/pool/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "services/ui/UIMgr.h"
#include "stage/package/InventoryText.h"
#include "stage/package/PackageItem.h"

void CaseItem::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("choiceBtn", choiceBtn);
    fields.Reference("itemPar", itemPar);
    fields.Reference("showImg", showImg);
    fields.Reference("decriptionText", decriptionText);
}

void CaseItem::Init(Vantrel::GameObjectPool* pool, std::string caseName) {
    // Must be paired with RecycleList, which removes the handler: after two Inits in a row one
    // click would send the proof twice.
    if (choiceBtn) choiceBtn->onClick().AddListener([this] { OnClickChoice(); });
    packagePool = pool;
    CaseName = std::move(caseName);
    curItem.reset();
    curTDPackage.reset();
}

void CaseItem::Show(const std::vector<std::string>& list) {
    packageList = list;
    if (choiceBtn) choiceBtn->gameObject()->SetActive(true);
    const auto table = PackageTable::S();
    for (const std::string& name : packageList) {
        // A name that already has a cell keeps it, so a list of "a", "b", "a" makes two cells.
        if (packageMap.contains(name)) continue;
        PackageTable::RowPtr row = table ? table->GetDataBySpriteName(name) : nullptr;
        // The pool is asked only once the row is found, so an unknown name takes no object from
        // it.
        Engine::GameObject* go = row && packagePool ? packagePool->Allocate() : nullptr;
        auto* cell = go ? go->GetComponent<PackageItem>() : nullptr;
        if (!cell) {
            Vantrel::Log::W("CaseItem: no cell for the item {0}", name);
            // An object without a PackageItem never enters packageMap, where RecycleList would
            // find it, so it goes back now.
            if (go) packagePool->Recycle(go);
            continue;
        }
        cell->Place(itemPar ? itemPar : transform(), row,
                    [this](PackageItem* item, const Engine::SpritePtr& sprite,
                           const PackageTable::RowPtr& tdPackage) { OnClickItem(item, sprite, tdPackage); });
        packageMap[name] = cell;
    }
    // The preview stays hidden until a cell is clicked.
    if (showImg) showImg->gameObject()->SetActive(false);
    if (decriptionText) decriptionText->gameObject()->SetActive(false);
}

void CaseItem::OnClickItem(PackageItem* item, const Engine::SpritePtr& sprite,
                           const PackageTable::RowPtr& tdPackage) {
    // Only a different cell loses its mark; a second click on the same one keeps it chosen.
    if (PackageItem* previous = curItem.get(); previous && previous != item) previous->SetUnChoice();
    curItem = item;
    curTDPackage = tdPackage;
    UpdateChoice(sprite);
}

void CaseItem::UpdateChoice(const Engine::SpritePtr& sprite) {
    if (showImg) {
        showImg->gameObject()->SetActive(true);
        showImg->SetSprite(sprite);
    }
    if (decriptionText) {
        decriptionText->gameObject()->SetActive(true);
        // A row without details gives an empty text, which also clears that of the item shown
        // before.
        decriptionText->SetText(curTDPackage ? InventoryText::Suit(curTDPackage->Details.value_or("")) : "");
    }
}

void CaseItem::OnClickChoice() {
    if (!curTDPackage) return;
    InventoryText::ClickSound();
    // Sent before the panel closes, because recycling the list clears curTDPackage.
    Vantrel::EventSystem::S().Send(Vantrel::GEID::PostProof, {curTDPackage});
    Vantrel::UIMgr::S().ClosePanel(Vantrel::UIID::PackagePanel);
}

void CaseItem::RecycleList() {
    // The map is the record of the cells taken, so they are returned before it is cleared.
    for (auto& [name, cell] : packageMap)
        if (cell && packagePool) packagePool->Recycle(cell->gameObject());
    packageMap.clear();
    curItem.reset();
    curTDPackage.reset();
    if (choiceBtn) choiceBtn->onClick().RemoveAllListeners();
}

// After cloning, the references still point at the template's objects; mapping them makes the copy
// drive its own button, image and text.
void CaseItem::OnCloned(const Engine::CloneMap& map) {
    choiceBtn = map.Map(choiceBtn);
    itemPar = map.Map(itemPar);
    showImg = map.Map(showImg);
    decriptionText = map.Map(decriptionText);
}
