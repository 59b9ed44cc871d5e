/*
 * Place puts a cell into the hierarchy and calls Init, which stores the row and callback and
 * clears the selected look. A click, or the owner calling OnClickChoice directly, highlights the
 * cell, starts the bob and hands cell, sprite and row to the callback. Unselecting the other cells
 * is left to the owner, through SetUnChoice.
 */
#include "stage/package/PackageItem.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "stage/package/PackageSprites.h"

void PackageItem::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("choicedGo", choicedGo);
    fields.Reference("choiceBtn", choiceBtn);
    fields.Reference("exhibitImg", exhibitImg);
}

void PackageItem::Place(Engine::Transform* parent, PackageTable::RowPtr row, Action onChoice) {
    transform()->SetParent(parent, false);
    transform()->SetLocalPosition(Engine::Vec3::zero());
    transform()->SetLocalScale(Engine::Vec3::one());
    Init(std::move(row), std::move(onChoice));
    gameObject()->SetActive(true);
}

void PackageItem::Init(PackageTable::RowPtr row, Action onChoice) {
    tdPackage = std::move(row);
    action = std::move(onChoice);
    if (choiceBtn) {
        // Init runs again when a pooled cell is reused; without this the listeners would pile up
        // and one click would select several times.
        choiceBtn->onClick().RemoveAllListeners();
        choiceBtn->onClick().AddListener([this] { OnClickChoice(); });
    }
    if (exhibitImg)
        exhibitImg->SetSprite(tdPackage ? PackageSprites::Get(tdPackage->Sprite.value_or("")) : nullptr);
    StopPicture();
    if (choicedGo) choicedGo->SetActive(false);
}

void PackageItem::StopPicture() {
    if (!exhibitImg) return;
    Engine::Tweens::Kill(exhibitImg->transform());
    // The bob can be stopped at a height between 0 and 15, so the picture is put back.
    exhibitImg->transform()->SetLocalPosition(Engine::Vec3::zero());
}

void PackageItem::OnClickChoice() {
    if (choicedGo) choicedGo->SetActive(true);
    // Clicking a selected cell again would otherwise add a second bob to the running one.
    StopPicture();
    PlayAnim();
    if (action) action(this, exhibitImg ? exhibitImg->sprite() : nullptr, tdPackage);
}

void PackageItem::SetUnChoice() {
    if (choicedGo) choicedGo->SetActive(false);
    StopPicture();
}

void PackageItem::PlayAnim() {
    if (!exhibitImg) return;
    Engine::Transform* picture = exhibitImg->transform();
    // One loop goes from 0 to 15 and back in 0.6 s, without end. The target is set so that
    // StopPicture can find the sequence by the picture's transform.
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::LocalMoveY(picture, kBobHeight, kBobTime))
        .Append(Engine::Tweens::LocalMoveY(picture, 0.0f, kBobTime))
        .SetLoops(-1)
        .SetTarget(picture);
}

void PackageItem::OnCloned(const Engine::CloneMap& map) {
    choicedGo = map.Map(choicedGo);
    choiceBtn = map.Map(choiceBtn);
    exhibitImg = map.Map(exhibitImg);
}
