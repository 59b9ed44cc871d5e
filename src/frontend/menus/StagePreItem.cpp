/*
 * Presents one stage row as a card and passes a press on to the stage start. Cards are copies of a
 * template and are reused, so OnCloned redirects the references, Init replaces what an earlier row
 * left behind, and Reset drops listeners and animation when the pool asks for it. UpdateData works
 * from the stored row and the current save, so the marks can be refreshed without another Init.
 */
#include "frontend/menus/StagePreItem.h"

#include "engine/tween/Tweens.h"
#include "frontend/menus/MainStageStart.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/config/tables/LanguageTable.h"
#include "stage/data/PlayerData.h"

#include <string>

void StagePreItem::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("enterBtn", enterBtn);
    fields.Reference("preImage", preImage);
    fields.Reference("serialText", serialText);
    fields.Reference("titleText", titleText);
    fields.Reference("processSlider", processSlider);
    fields.Reference("lockFlagGo", lockFlagGo);
    fields.Reference("restartFlagGo", restartFlagGo);
}

// Each reference is exchanged for its counterpart in the copy; otherwise the copy would go on
// driving the template's objects.
void StagePreItem::OnCloned(const Engine::CloneMap& map) {
    enterBtn = map.Map(enterBtn.get());
    preImage = map.Map(preImage.get());
    serialText = map.Map(serialText.get());
    titleText = map.Map(titleText.get());
    processSlider = map.Map(processSlider.get());
    lockFlagGo = map.Map(lockFlagGo.get());
    restartFlagGo = map.Map(restartFlagGo.get());
}

void StagePreItem::Init(StageTable::RowPtr data, Engine::SpritePtr sprite) {
    tdStage = std::move(data);
    // A null row is stored, but texts, picture and button stay as they were.
    if (!tdStage) return;
    if (serialText) serialText->SetText(std::to_string(tdStage->Stage));
    if (titleText) {
        const auto language = LanguageTable::S();
        const std::string title = tdStage->Title.value_or("");
        titleText->SetText(language ? language->SuitDialogueName(title) : title);
    }
    // A null sprite is passed on as well, so the picture of an earlier row does not stay.
    if (preImage) preImage->SetSprite(std::move(sprite));
    if (processSlider) {
        // Zero comes first so that a reused card shows no old progress when there is no player
        // data.
        processSlider->SetFillAmount(0.0f);
        if (const PlayerData* player = PlayerData::S)
            processSlider->SetFillAmount(
                player->MainStageData.GetCollectProcess(tdStage->Chapter, tdStage->Stage));
    }
    if (enterBtn) {
        // Without this, a second Init would add another handler and one press would enter the
        // stage twice.
        enterBtn->onClick().RemoveAllListeners();
        enterBtn->onClick().AddListener([this] { OnClickEnterStage(); });
    }
    UpdateData();
}

void StagePreItem::UpdateData() {
    const PlayerData* player = PlayerData::S;
    // Missing player data or a missing row counts as locked, which also disables the button.
    const bool unlocked = player && tdStage &&
                          player->MainStageData.SavedStageDataMap.Contains(tdStage->Chapter, tdStage->Stage);
    if (lockFlagGo) lockFlagGo->SetActive(!unlocked);
    if (restartFlagGo) restartFlagGo->SetActive(unlocked);
    if (enterBtn) enterBtn->SetInteractable(unlocked);
}

void StagePreItem::OnClickEnterStage() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
    EnterStage(tdStage, true, "StagePreItem");
}

void StagePreItem::PlayAnim() {
    sequence.Kill();
    const float y = transform()->localPosition().y;
    sequence = Engine::Tweens::NewSequence();
    // From y = 100 the card rises to 115 and returns, 0.6 seconds per round, repeated without end
    // until the sequence is killed.
    sequence.Append(Engine::Tweens::LocalMoveY(transform(), y + kBobHeight, kBobTime))
        .Append(Engine::Tweens::LocalMoveY(transform(), y, kBobTime))
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1);
}

void StagePreItem::Reset() {
    if (sequence) sequence.Kill(true);
    // The empty handle makes a second Reset skip the kill.
    sequence = {};
    if (enterBtn) enterBtn->onClick().RemoveAllListeners();
}
