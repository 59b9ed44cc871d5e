/*
 * Runs the result screen as a chain in which the end of one animation starts the next step.
 * OnPanelOpen resets what an earlier showing left and shrinks the picture; then either the exhibit
 * rows or, after a pass, the badges lead to ShowEpilogue. Update waits for the typed text and
 * calls ShowButton, which settles the save before it enables the buttons. That order matters,
 * because the next button can load whatever stage the save names as newest.
 */
#include "stage/transition/SettlementPanel.h"

#include "core/Format.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteAtlas.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/config/tables/LanguageTable.h"
#include "services/config/tables/StageTable.h"
#include "services/resources/ResLoader.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "stage/dialogue/AutoPopText.h"
#include "stage/flow/MainGamingData.h"
#include "stage/flow/StageAnalytics.h"
#include "stage/flow/StageDataMgr.h"
#include "stage/panels/GamingPanel.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/GameMgr.h"
#include "stage/transition/ObtainExhibitItem.h"

#include <functional>
#include <string>
#include <typeinfo>

namespace {

const MainGamingData* Playing() {
    return GameMgr::S().gamingData.get();
}

StageTable::RowPtr PlayingRow() {
    const MainGamingData* data = Playing();
    return data ? data->tdStage : nullptr;
}

bool Reviewing() {
    const MainGamingData* data = Playing();
    return data && data->BReview();
}

// Three scale steps: squashed, stretched, then at rest.
void Pop(Engine::Transform* transform, float firstY, std::function<void()> done) {
    if (!transform) return;
    // With firstY 1.3 the scale goes to (0.8, 1.3), (1.3, 0.8) and (1, 1), 0.3 s each; done runs
    // after 0.9 s, or is empty when nothing follows.
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::Tweens::Scale(transform, {0.8f, firstY, 1.0f}, SettlementPanel::kPopStep))
        .Append(Engine::Tweens::Scale(transform, {1.3f, 0.8f, 1.0f}, SettlementPanel::kPopStep))
        .Append(Engine::Tweens::Scale(transform, Engine::Vec3::one(), SettlementPanel::kPopStep))
        .OnComplete(std::move(done));
}

void ClickSound() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click), false);
}

} // namespace

void SettlementPanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("tweenTrans", tweenTrans);
    fields.Reference("picParTrans", picParTrans);
    fields.Reference("passReach", passReach);
    fields.Reference("allCollectReach", allCollectReach);
    fields.Reference("nextBtn", nextBtn);
    fields.Reference("homeBtn", homeBtn);
    fields.Reference("titleText", titleText);
    fields.Reference("epilogueText", epilogueText);
    fields.Reference("exhibitParTrans", exhibitParTrans);
    fields.Reference("obtainExhibitItem", obtainExhibitItem);
}

void SettlementPanel::OnPanelInit() {
    if (nextBtn) nextBtn->onClick().AddListener([this] { OnClickNext(); });
    if (homeBtn) homeBtn->onClick().AddListener([this] { OnClickHome(); });
    resLoader = Vantrel::ResLoader::Allocate();
    const Engine::AssetPtr atlas = resLoader->LoadSync("ExhibitAtlas");
    exhibitAtlas = atlas ? atlas->As<Engine::SpriteAtlas>() : nullptr;
    if (obtainExhibitItem) obtainExhibitItem->gameObject()->SetActive(false);
    exhibitList.clear();
}

void SettlementPanel::OnPanelOpen(const std::vector<std::any>& args) {
    // True for exactly one argument of type AfterPass; set anew at each opening, so a normal
    // showing does not inherit it.
    afterPass = args.size() == 1 && args[0].type() == typeid(AfterPass);
    const StageTable::RowPtr row = PlayingRow();
    // A pass of chapter 1, stage 2 is sent as PassStage_1_2 with the HP left, or 0 without player
    // data.
    if (row && !afterPass)
        StageAnalytics::Send(Vantrel::Format("{0}_{1}_{2}", "PassStage", row->Chapter, row->Stage),
                             static_cast<float>(PlayerData::S ? PlayerData::S->Hp() : 0), std::string("HP"));
    playExhibitIndex = 0;
    Vantrel::UIMgr::S().ClosePanel(Vantrel::UIID::DialoguePanel);
    // A stage can pass while the settings hold the game paused (an item flight runs on real time): they are
    // closed, or this screen would stay still under them.
    if (afterPass) Vantrel::UIMgr::S().ClosePanel(Vantrel::UIID::SettingPanel);
    if (titleText) {
        const auto language = LanguageTable::S();
        const std::string title = row ? row->Title.value_or("") : std::string();
        titleText->SetText(language ? language->SuitDialogueName(title) : title);
    }
    // Update can run while the picture still moves: a flag left set would bring the buttons before
    // the epilogue.
    startPopingText = false;
    if (epilogueText) epilogueText->SetText("");
    for (Engine::Transform* t : {passReach, allCollectReach}) {
        if (t) t->SetLocalScale(Engine::Vec3::zero());
    }
    // Disabled as well as scaled to zero: a button is enabled again only when its pop has ended,
    // by which time ShowButton has settled the save.
    for (Engine::Button* b : {homeBtn, nextBtn}) {
        if (!b) continue;
        b->transform()->SetLocalScale(Engine::Vec3::zero());
        b->SetEnabled(false);
    }
    if (tweenTrans) {
        // Killed first, or a tween left from an earlier showing would go on moving the picture
        // away from the reset values.
        Engine::Tweens::Kill(tweenTrans);
        tweenTrans->SetLocalPosition(Engine::Vec3::zero());
        tweenTrans->SetLocalEulerAngles(Engine::Vec3::zero());
        tweenTrans->SetLocalScale(Engine::Vec3::one());
    }
    ShowPicture();
}

void SettlementPanel::ShowPicture() {
    GamingPanel* scenes = GamingPanel::S();
    if (SceneGroup* shown = scenes ? scenes->curSceneGroup.get() : nullptr; shown && picParTrans)
        shown->transform()->SetParent(picParTrans, true);
    if (!tweenTrans) {
        PlayExhibitAnim();
        return;
    }
    // The three tweens share the 0.5 s of kPictureTime, so the rotation's end stands for all of
    // them and only it carries the callback.
    Engine::Tweens::LocalMove(tweenTrans, kPicturePos, kPictureTime);
    Engine::Tweens::Scale(tweenTrans, kPictureScale, kPictureTime);
    Engine::Tweens::LocalRotate(tweenTrans, {0, 0, kPictureTilt}, kPictureTime).OnComplete([this] {
        if (afterPass)
            ShowSettlement();
        else
            PlayExhibitAnim();
    });
}

void SettlementPanel::ShowExhibitItem() {
    PlayExhibitAnim();
}

// Plays the rows one at a time by calling itself from each tween's end. Two rows give index 0,
// then 1, then 2, which reaches the epilogue after 0.4 s; an empty list goes there at once, and a
// row already gone is skipped without a wait.
void SettlementPanel::PlayExhibitAnim() {
    if (playExhibitIndex >= static_cast<int>(exhibitList.size())) {
        ShowEpilogue();
        return;
    }
    Engine::GameObject* row = exhibitList[playExhibitIndex].get();
    if (!row) {
        ++playExhibitIndex;
        PlayExhibitAnim();
        return;
    }
    Engine::Tweens::Scale(row->transform(), Engine::Vec3::one(), kExhibitTime).OnComplete([this] {
        ++playExhibitIndex;
        PlayExhibitAnim();
    });
}

void SettlementPanel::ShowEpilogue() {
    const StageTable::RowPtr row = PlayingRow();
    if (epilogueText) epilogueText->SetText(row ? row->Epilogue.value_or("") : std::string());
    startPopingText = true;
}

void SettlementPanel::Update() {
    if (!startPopingText || (epilogueText && !epilogueText->bEnd)) return;
    // Lowered before the call so that ShowButton runs once per epilogue; a second run would move
    // the save on twice.
    startPopingText = false;
    ShowButton();
}

// Writes to the save only for a screen that was not opened by the pass flow: a review stores its
// own stage and ends, a normal play turns to the next one. EndReview runs even when there is no
// row to store.
void SettlementPanel::ShowButton() {
    const StageTable::RowPtr row = PlayingRow();
    if (PlayerData* player = PlayerData::S; player && !afterPass) {
        MainStageData& save = player->MainStageData;
        if (Reviewing()) {
            // A reviewed stage leaves the stage in progress as it was.
            if (row) save.SaveData(row->Chapter, row->Stage);
            player->EndReview();
        } else {
            save.Turn2NextStage();
        }
    }
    for (Engine::Button* b : {homeBtn, nextBtn})
        if (b) Pop(b->transform(), 1.3f, [b] { b->SetEnabled(true); });
}

void SettlementPanel::ShowSettlement() {
    Pop(passReach, 1.3f, [this] { ShowEpilogue(); });
    if (PlayerData::S && PlayerData::S->MainStageData.JudgeCurrentAllCollect())
        Pop(allCollectReach, 1.5f, nullptr);
}

void SettlementPanel::OnClickNext() {
    ClickSound();
    if (afterPass) {
        // The transition fades over this screen and starts the newest stage, which closes it.
        for (Engine::Button* b : {homeBtn, nextBtn})
            if (b) b->SetEnabled(false);
        // Leaves without the Reset and close below: the screen stays up under the fade, and its
        // disabled buttons take no second tap.
        Vantrel::UIMgr::S().OpenPanelTop(Vantrel::UIID::PassStageMaskPanel);
        return;
    }
    GameMgr::S().Reset();
    CloseSelfPanel();
    const StageTable::RowPtr row = PlayingRow();
    if (Reviewing()) {
        Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::ChapterChoicePanel);
    } else if (row && row->Chapter == 2 && row->Stage >= 1) {
        Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::CheerPanel);
    } else if (PlayerData::S) {
        // Read after ShowButton has turned the save, so it names the stage to play next and not
        // necessarily the row above.
        const SingleMainStageData& newest = PlayerData::S->MainStageData.NewestStageData;
        const auto table = StageTable::S();
        StageDataMgr::S().LoadMainStage(
            table ? table->GetTDStageByID(newest.Chapter, newest.StageID) : nullptr, false);
    }
}

void SettlementPanel::OnClickHome() {
    ClickSound();
    GameMgr::S().Reset();
    // After a pass the passed stage is left with it.
    if (afterPass)
        Vantrel::UIMgr::S().CloseAllPanel();
    else
        CloseSelfPanel();
    // Opened last, or CloseAllPanel would close it again.
    Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::ChapterChoicePanel);
}

void SettlementPanel::OnPanelClose() {
    for (const Engine::Ref<Engine::GameObject>& row : exhibitList)
        if (row) Engine::Destroy(row.get());
    exhibitList.clear();
}

void SettlementPanel::OnDestroy() {
    if (resLoader) resLoader->Recycle2Cache();
    resLoader.reset();
    AbstractPanel::OnDestroy();
}
