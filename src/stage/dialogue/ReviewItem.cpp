/*
 * Shows one history line in two texts and reveals its tip on a click. Init stores the line and tip
 * and arms the button; OnClickTip then hides the button, rewrites both texts with the tip appended
 * and has the parent laid out again.
 */
#include "stage/dialogue/ReviewItem.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/config/tables/LanguageTable.h"

void ReviewItem::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("layoutTxt", layoutTxt);
    fields.Reference("contentTxt", contentTxt);
    fields.Reference("tipBtn", tipBtn);
}

void ReviewItem::OnCloned(const Engine::CloneMap& map) {
    layoutTxt = map.Map(layoutTxt.get());
    contentTxt = map.Map(contentTxt.get());
    tipBtn = map.Map(tipBtn.get());
}

void ReviewItem::ShowText(const std::string& shown) {
    if (layoutTxt) layoutTxt->SetText(shown);
    if (contentTxt) contentTxt->SetText(shown);
}

void ReviewItem::Init(const std::string& line, const std::string& lineTip) {
    content = line;
    tip = lineTip;
    ShowText(content);
    Engine::Button* button = tipBtn.get();
    if (!button) return;
    if (tip.empty()) {
        // Hidden by zero scale, not by deactivation, which is why the path below must restore the
        // scale for a reused row.
        button->transform()->SetLocalScale({0, 0, 0});
        return;
    }
    button->transform()->SetLocalScale(Engine::Vec3::one());
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([this] { OnClickTip(); });
}

void ReviewItem::OnClickTip() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
    if (Engine::Button* button = tipBtn.get()) button->transform()->SetLocalScale({0, 0, 0});
    // Init shows the line as it was given; the language table is applied only from here on, and
    // without a table the line stays as it is.
    if (const auto table = LanguageTable::S()) content = table->SuitDialogueName(content);
    ShowText(content + "<color=\"#CD2626\">(" + tip + ")</color>");
    // The longer text can change the row's size, so the parent is laid out at once instead of
    // later.
    if (Engine::Transform* parent = transform()->parent())
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(parent))
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void ReviewItem::OnCacheReset() {
    if (Engine::Button* button = tipBtn.get()) button->onClick().RemoveAllListeners();
}
