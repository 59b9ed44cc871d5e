/*
 * Shows how a side mission ended and leads on from there. Opening reads bPass once and derives the
 * title, the win or lose object, the added-time offer and the toast from it. The buttons then
 * restart the stage, leave it, or resume the same game with more time. The loader taken in
 * OnPanelInit serves the toast's picture and is given back in OnDestroy.
 */
#include "minigames/frame/SubGameOverPanel.h"

#include "core/Format.h"
#include "core/event/EventSystem.h"
#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteAtlas.h"
#include "minigames/drawline/DrawLinePanel.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/config/tables/LanguageTable.h"
#include "services/resources/ResLoader.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "stage/flow/StageDataMgr.h"
#include "stage/flow/SubGamingData.h"
#include "stage/runtime/GameMgr.h"

#include <string>

namespace {

// Gives an empty text when the language table is not there.
std::string Translated(const char* key) {
    const auto language = LanguageTable::S();
    return language ? language->GetValueByKey(key) : std::string();
}

// A button the prefab does not bind is skipped, so a layout may leave it out.
void Bind(Engine::Button* button, std::function<void()> call) {
    if (button) button->onClick().AddListener(std::move(call));
}

void ClickSound() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
}

} // namespace

void SubGameOverPanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("titleText", titleText);
    fields.Reference("winGo", winGo);
    fields.Reference("loseGo", loseGo);
    fields.Reference("coinTxt", coinTxt);
    fields.Reference("retryBtn", retryBtn);
    fields.Reference("leaveBtn", leaveBtn);
    fields.Reference("addTimeBtn", addTimeBtn);
    fields.Reference("addTimeTxt", addTimeTxt);
}

void SubGameOverPanel::OnPanelInit() {
    m_Loader = Vantrel::ResLoader::Allocate();
    Bind(retryBtn, [this] { OnClickRetry(); });
    Bind(leaveBtn, [this] { OnClickLeave(); });
    Bind(addTimeBtn, [this] { OnClickAddTime(); });
}

void SubGameOverPanel::OnPanelOpen(const std::vector<std::any>&) {
    const bool pass = GameMgr::S().subGamingData->bPass;
    if (winGo) winGo->SetActive(pass);
    if (loseGo) loseGo->SetActive(!pass);
    if (titleText) titleText->SetText(Translated(pass ? "UI_SubGame_Win" : "UI_SubGame_Lose"));
    if (coinTxt && PlayerData::S) coinTxt->SetText(std::to_string(PlayerData::S->GoldCoin));
    // A won game never offers time; 0 hides the button and leaves its text untouched.
    const int seconds = pass ? 0 : AddTimeOnOffer();
    if (addTimeBtn) addTimeBtn->gameObject()->SetActive(seconds > 0);
    if (addTimeTxt && seconds > 0)
        addTimeTxt->SetText(Vantrel::Format(Translated("UI_SubGame_AddTime"), seconds));
    if (!pass) OpenToast();
}

int SubGameOverPanel::AddTimeOnOffer() const {
    // The cast gives null both when no panel is loaded and when it is of another type.
    const auto* hud =
        dynamic_cast<DrawLinePanel*>(Vantrel::UIMgr::S().GetPanelLoaded(Vantrel::UIID::DrawLinePanel));
    // A draw-line panel may still be loaded but switched off; its offer must not show up in the
    // result of another game.
    if (!hud || !hud->gameObject()->activeSelf()) return 0;
    return hud->AddTimeOnOffer();
}

void SubGameOverPanel::OpenToast() {
    const SubMissionTable::RowPtr row = GameMgr::S().subGamingData->tdSubMission;
    const std::string prop = row ? row->SubProp.value_or("") : std::string();
    Engine::SpritePtr sprite;
    // A missing loader, atlas or asset of another type leaves the sprite null, which ends in the
    // warning below and not in a failure.
    if (const Engine::AssetPtr asset = m_Loader ? m_Loader->LoadSync(kPropAtlas) : nullptr)
        if (const Engine::SpriteAtlasPtr atlas = asset->As<Engine::SpriteAtlas>())
            sprite = atlas->GetSprite(prop);
    if (!sprite) Vantrel::Log::W("SubGameOverPanel: no picture \"{0}\" in {1}", prop, kPropAtlas);
    // The receiver has to read these by position and exact type: the row, the prop name, the
    // sprite. Row and sprite may be null, and the name may be empty.
    Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::GameOverToast,
                                  {std::any(row), std::any(prop), std::any(sprite)});
}

void SubGameOverPanel::OnClickRetry() {
    ClickSound();
    StageDataMgr::S().RestartSubmissionStage();
}

void SubGameOverPanel::OnClickLeave() {
    ClickSound();
    StageDataMgr::S().ExitToTitle();
}

void SubGameOverPanel::OnClickAddTime() {
    ClickSound();
    // The toast is a panel of its own and would stay on screen if only the result were closed.
    Vantrel::UIMgr::S().ClosePanel(Vantrel::UIID::GameOverToast);
    CloseSelfPanel();
    Vantrel::EventSystem::S().Send(Vantrel::GEID::AddTime);
    // Comes last, after the time has been announced. It also lets MiniGameEnd::Over work again,
    // since that acts only in the Gaming state.
    GameMgr::S().GameState(GameState::Gaming);
}

void SubGameOverPanel::OnDestroy() {
    // Resetting the pointer after the return keeps a second call from returning the loader twice.
    if (m_Loader) m_Loader->Recycle2Cache();
    m_Loader.reset();
    AbstractPanel::OnDestroy();
}
