/*
 * Fills the toast from its open arguments and the language table, then grows it from nothing. Each
 * widget is optional: a reference left unset in the layout is skipped. Back plays its sound and
 * closes the panel.
 */
#include "minigames/frame/GameOverToast.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/config/tables/LanguageTable.h"

#include <string>

void GameOverToast::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("findGo", findGo);
    fields.Reference("propImg", propImg);
    fields.Reference("tipText", tipText);
    fields.Reference("backBtn", backBtn);
}

void GameOverToast::OnPanelInit() {
    if (backBtn) backBtn->onClick().AddListener([this] { OnClickBack(); });
}

void GameOverToast::OnPanelOpen(const std::vector<std::any>& args) {
    // The pointer form of any_cast gives null, not an exception, when the entry holds another
    // type; it must hold exactly an Engine::SpritePtr. A short list is caught by the size test.
    const Engine::SpritePtr* held = args.size() > 2 ? std::any_cast<Engine::SpritePtr>(&args[2]) : nullptr;
    const Engine::SpritePtr sprite = held ? *held : nullptr;
    if (!sprite) Vantrel::Log::W("GameOverToast: no prop picture among the open arguments");
    if (findGo) findGo->SetActive(false);
    if (tipText) {
        const auto language = LanguageTable::S();
        tipText->SetText(language ? language->GetValueByKey("UI_GO_LoseTip") : std::string());
    }
    if (propImg) {
        propImg->SetSprite(sprite);
        // Without a sprite the image is disabled; a later open that has one enables it again.
        propImg->SetEnabled(sprite != nullptr);
    }
    Engine::Transform* self = transform();
    // Stops a growth left from an earlier open, which would otherwise compete with the new one
    // over the scale.
    Engine::Tweens::Kill(self);
    self->SetLocalScale(Engine::Vec3::zero());
    Engine::Tweens::Scale(self, 1.0f, kShowTime).SetEase(Engine::Ease::Linear);
}

void GameOverToast::OnClickBack() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
    CloseSelfPanel();
}
