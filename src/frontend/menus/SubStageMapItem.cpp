/*
 * Binds one mission row to a marker and keeps the marker's look in step with the save. Init stores
 * the row and callback that UpdateData and the click handler read, so it has to run first. Reset,
 * also reached through the cache hook, stops the pulse and unbinds the button, so a later Init and
 * UpdateData can set the marker up again.
 */
#include "frontend/menus/SubStageMapItem.h"

#include "core/Format.h"
#include "core/utility/UtilityTable.h"
#include "engine/Image.h"
#include "engine/tween/Tweens.h"
#include "stage/data/PlayerData.h"

void SubStageMapItem::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("enterBtn", enterBtn);
    fields.Reference("bNewFlag", bNewFlag);
}

void SubStageMapItem::OnCloned(const Engine::CloneMap& map) {
    // Swaps each reference for its counterpart in the clone, so the copy does not drive the
    // source's button and mark.
    enterBtn = map.Map(enterBtn.get());
    bNewFlag = map.Map(bNewFlag.get());
}

void SubStageMapItem::Init(SubMissionTable::RowPtr data, const Engine::SpriteAtlasPtr& atlas, Action act) {
    tdSubMission = std::move(data);
    onClickAction = std::move(act);
    if (!tdSubMission) return;
    // The picture is the first image below the marker; the marker's own image only takes taps.
    for (Engine::Image* image : gameObject()->GetComponentsInChildren<Engine::Image>(true)) {
        if (image->gameObject() == gameObject()) continue;
        // Chapter 2, stage 5 asks for the sprite "2_5". A null atlas clears the picture.
        image->SetSprite(
            atlas ? atlas->GetSprite(Vantrel::Format("{0}_{1}", tdSubMission->Chapter, tdSubMission->StageID))
                  : nullptr);
        break;
    }
    // A Position of "120|-40" puts the marker at x 120, y -40, with z fixed at 0.
    const Engine::Vec2 position =
        Vantrel::Utility::UtilityTable::String2Vector2(tdSubMission->Position.value_or(""), '|');
    transform()->SetLocalPosition({position.x, position.y, 0.0f});
    if (enterBtn) {
        // Clearing first keeps one listener after repeated Init calls, so a tap runs the callback
        // once.
        enterBtn->onClick().RemoveAllListeners();
        enterBtn->onClick().AddListener([this] { OnClickEnterStage(); });
    }
}

void SubStageMapItem::UpdateData() {
    PlayAnim();
    const PlayerData* player = PlayerData::S;
    const SubmissionSingleData* record = nullptr;
    if (player && tdSubMission)
        if (const auto* chapter = player->submissionData.submissionDataMap[tdSubMission->Chapter])
            if (const auto found = chapter->find(tdSubMission->StageID); found != chapter->end())
                record = &found->second;
    // The mark needs an existing record with IsNew set; no save, no row or no record hides it.
    if (bNewFlag) bNewFlag->SetActive(record && record->IsNew);
}

void SubStageMapItem::PlayAnim() {
    // UpdateData calls this on every refresh, and a running pulse must not be restarted or
    // doubled.
    if (sequence) return;
    Engine::Transform* t = transform();
    t->SetLocalScale(Engine::Vec3::one());
    sequence = Engine::Tweens::NewSequence();
    // One cycle takes 0.2 + 0.2 + 2.0 = 2.4 s and repeats without end until Reset kills it.
    sequence.Append(Engine::Tweens::Scale(t, kPulseScale, kPulseTime))
        .Append(Engine::Tweens::Scale(t, 1.0f, kPulseTime))
        .AppendInterval(kPulseRest)
        .SetLoops(-1);
}

void SubStageMapItem::OnClickEnterStage() {
    if (onClickAction) onClickAction(tdSubMission);
}

void SubStageMapItem::Reset() {
    if (sequence) sequence.Kill(true);
    // PlayAnim tests this handle, so it is emptied to let the next UpdateData start a new pulse.
    sequence = {};
    if (enterBtn) enterBtn->onClick().RemoveAllListeners();
}
