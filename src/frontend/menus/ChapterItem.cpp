/*
 * Drives one chapter card from binding to reuse. Init ties it to a chapter row, a callback and
 * both buttons; UpdateData then sets the marks from the player's save, so it has to run again when
 * that progress changes. A click either hands the chapter number to the callback, which slides in
 * a stage list, or goes on to the newest stage in the save. Reset takes the listeners off again,
 * before a new Init and on a cache reset.
 */
#include "frontend/menus/ChapterItem.h"

#include "core/Format.h"
#include "engine/tween/Tweens.h"
#include "frontend/menus/MainStageStart.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/config/tables/LanguageTable.h"
#include "stage/data/PlayerData.h"

#include <string>

void ChapterItem::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("chapterText", chapterText);
    fields.Reference("titleText", titleText);
    fields.Reference("enterBtn", enterBtn);
    fields.Reference("preButton", preButton);
    fields.Reference("lockGo", lockGo);
    fields.Reference("finishFlagGo", finishFlagGo);
    fields.Reference("playGo", playGo);
}

// The copied references still point into the template; each is mapped to the clone's own object,
// or the clone would change the template's texts and marks.
void ChapterItem::OnCloned(const Engine::CloneMap& map) {
    chapterText = map.Map(chapterText.get());
    titleText = map.Map(titleText.get());
    enterBtn = map.Map(enterBtn.get());
    preButton = map.Map(preButton.get());
    lockGo = map.Map(lockGo.get());
    finishFlagGo = map.Map(finishFlagGo.get());
    playGo = map.Map(playGo.get());
}

void ChapterItem::Init(std::shared_ptr<const TDChapter> data, std::function<void(int)> action) {
    tdChapter = std::move(data);
    // Drops the listeners of an earlier Init first; otherwise a reused card would answer one click
    // twice.
    Reset();
    if (enterBtn) enterBtn->onClick().AddListener([this] { OnClickEnterChapter(); });
    if (preButton) preButton->onClick().AddListener([this] { OnClickEnterPre(); });
    const auto language = LanguageTable::S();
    const int chapter = tdChapter ? tdChapter->Chapter : 0;
    if (chapterText)
        chapterText->SetText(Vantrel::Format(
            "{0}{1}", language ? language->GetValueByKey("UI_Chapter") : std::string(), chapter));
    if (titleText && tdChapter)
        titleText->SetText(language ? language->SuitDialogueName(tdChapter->Title.value_or(""))
                                    : tdChapter->Title.value_or(""));
    transform()->SetLocalScale(Engine::Vec3::one());
    openPanelAction = std::move(action);
}

void ChapterItem::UpdateData() {
    const PlayerData* data = PlayerData::S;
    if (!data || !tdChapter) return;
    const int newest = data->MainStageData.NewestStageData.Chapter;
    const int chapter = tdChapter->Chapter;
    const auto& reached = data->MainStageData.SavedStageDataMap;
    // Null when the save has no entry for the chapter; that and an empty entry both show the lock.
    const auto* stages = reached[chapter];
    if (lockGo) lockGo->SetActive(!stages || stages->empty());
    // With newest at 3, card 2 gets the finished mark, card 3 the play mark and a live enter
    // button, card 4 none of these.
    if (playGo) playGo->SetActive(chapter == newest);
    if (finishFlagGo) finishFlagGo->SetActive(chapter < newest);
    if (enterBtn) enterBtn->SetInteractable(chapter == newest);
}

void ChapterItem::SetUnlockTween() {
    Engine::GameObject* lock = lockGo.get();
    if (!lock) return;
    lock->SetActive(true);
    Engine::Transform* t = lock->transform();
    Engine::Tweens::Kill(t, true);
    Engine::ShakeSettings shake;
    shake.strength = {kUnlockStrength, kUnlockStrength, 0.0f};
    // The callback runs a second later, when the lock may be gone, so it holds a Ref and tests it.
    const Engine::Ref<Engine::GameObject> held(lock);
    Engine::Tweens::ShakePosition(t, kUnlockShake, shake).OnComplete([held] {
        if (held) held->SetActive(false);
    });
}

void ChapterItem::OnClickEnterChapter() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
    const PlayerData* data = PlayerData::S;
    if (!data || !tdChapter) return;
    const SingleMainStageData& newest = data->MainStageData.NewestStageData;
    // The stage comes from the save, not from the card: with newest at chapter 3 stage 4, chapter
    // 2 opens its list and chapter 3 enters stage 4.
    if (tdChapter->Chapter < newest.Chapter) {
        if (openPanelAction) openPanelAction(tdChapter->Chapter);
        return;
    }
    const auto table = StageTable::S();
    EnterStage(table ? table->GetTDStageByID(newest.Chapter, newest.StageID) : nullptr, false, "ChapterItem");
}

void ChapterItem::OnClickEnterPre() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
    if (openPanelAction && tdChapter) openPanelAction(tdChapter->Chapter);
}

void ChapterItem::Reset() {
    if (enterBtn) enterBtn->onClick().RemoveAllListeners();
    if (preButton) preButton->onClick().RemoveAllListeners();
}
