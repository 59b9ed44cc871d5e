/*
 * Stateless lookups and small actions over the language table, package table, audio manager and
 * transforms, where a missing table, row or transform gives a fallback value or does nothing.
 */
#include "stage/package/InventoryText.h"

#include "engine/Transform.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/config/tables/LanguageTable.h"
#include "services/config/tables/PackageTable.h"

namespace InventoryText {

std::string Suit(const std::string& text) {
    const auto table = LanguageTable::S();
    return table ? table->SuitDialogueName(text) : text;
}

std::string ItemName(const std::string& spriteName) {
    const auto table = PackageTable::S();
    // A missing table and an unknown sprite name both end as a null row; a row without a name
    // gives Suit an empty text.
    const PackageTable::RowPtr row = table ? table->GetDataBySpriteName(spriteName) : nullptr;
    return row ? Suit(row->Name.value_or("")) : std::string();
}

void ClickSound() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
}

void SetLocalX(Engine::Transform* transform, float x) {
    if (!transform) return;
    Engine::Vec3 p = transform->localPosition();
    p.x = x;
    transform->SetLocalPosition(p);
}

} // namespace InventoryText
