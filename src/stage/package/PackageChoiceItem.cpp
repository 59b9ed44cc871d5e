/*
 * Keeps one index into the player's inventory and shows that entry with two images: curShowImage
 * is on view, prepareImage gives the other, and they swap roles when a slide completes. SetData
 * supplies the expected item and the callback, and SetShow(true) restarts the widget at the first
 * item. OnClickChoice compares the shown name with the expected one, then either hides the widget,
 * consumes the item and calls back, or goes to ClickError. The inventory is read anew at each use,
 * so curSprite checks the index against its current size.
 */
#include "stage/package/PackageChoiceItem.h"

#include "core/Format.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/tween/Tweens.h"
#include "stage/data/BehaviourData.h"
#include "stage/data/PlayerData.h"
#include "stage/data/StageData.h"
#include "stage/flow/StageAnalytics.h"
#include "stage/input/BasePackageFlag.h"
#include "stage/package/InventoryText.h"
#include "stage/package/PackageSprites.h"
#include "stage/panels/SceneGroup.h"

namespace {

// Returns a reference to the player's own list, not a copy; the static empty list gives callers
// something valid to refer to when there is no player data.
const std::vector<std::string>& Inventory() {
    static const std::vector<std::string> none;
    return PlayerData::S ? PlayerData::S->PackageData.PackageList : none;
}

void SetScale(Engine::Transform* t, float s) {
    if (t) t->SetLocalScale({s, s, s});
}

void SetActive(Engine::Transform* t, bool active) {
    if (t) t->gameObject()->SetActive(active);
}

} // namespace

void PackageChoiceItem::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("leftBtn", leftBtn);
    fields.Reference("rightBtn", rightBtn);
    fields.Reference("showImage0", showImage0);
    fields.Reference("showImage1", showImage1);
    fields.Reference("insideTrans", insideTrans);
    fields.Reference("outsideTrans", outsideTrans);
    fields.Reference("arrowLeftTrans", arrowLeftTrans);
    fields.Reference("arrowRightTrans", arrowRightTrans);
    fields.Reference("arrowUpTrans", arrowUpTrans);
    fields.Reference("arrowDownTrans", arrowDownTrans);
    fields.Reference("unLockTrans", unLockTrans);
    fields.Reference("lockTrans", lockTrans);
    fields.Field("initDis", initDis);
}

void PackageChoiceItem::Init(SceneGroup* sceneGroup) {
    savePackageListIndex = 0;
    m_SceneGroup = sceneGroup;
    for (BasePackageFlag* flag : gameObject()->GetComponentsInChildren<BasePackageFlag>(true))
        flag->SetSceneGroup(sceneGroup);
}

// Only the pointer to the data is kept, so the data must outlive its use here. A null pointer
// makes OnClickChoice treat any item as wrong.
void PackageChoiceItem::SetData(const TriggerPackageData* data, std::function<void()> action) {
    curTriggerData = data;
    callback = std::move(action);
}

std::optional<std::string> PackageChoiceItem::curSprite() const {
    const auto& list = Inventory();
    if (savePackageListIndex < 0 || savePackageListIndex >= static_cast<int>(list.size()))
        return std::nullopt;
    return list[savePackageListIndex];
}

Engine::Image* PackageChoiceItem::prepareImage() const {
    // While curShowImage is showImage0 this gives showImage1, and the reverse. Before the first
    // show curShowImage is null and the result is showImage0.
    return curShowImage == showImage0 ? showImage1 : showImage0;
}

void PackageChoiceItem::KillAnim() {
    for (Engine::Transform* t :
         {insideTrans, outsideTrans, arrowLeftTrans, arrowRightTrans, arrowUpTrans, arrowDownTrans})
        if (t) Engine::Tweens::Kill(t);
}

// With three items, index 0 shows only the right arrow, index 1 both and index 2 only the left. An
// empty inventory hides both.
void PackageChoiceItem::SuitArrows() {
    SetActive(leftBtn, savePackageListIndex - 1 >= 0);
    SetActive(rightBtn, savePackageListIndex + 1 < static_cast<int>(Inventory().size()));
}

void PackageChoiceItem::SetShow(bool active) {
    if (active) {
        KillAnim();
        // Completing the shake puts the widget back at its resting x; stopping it midway would
        // leave it offset.
        if (errorSequence.IsActive()) errorSequence.Kill(true);
        // A slide from the previous showing would go on moving the images after their positions
        // are reset below.
        for (Engine::Image* image : {showImage0, showImage1})
            if (image) Engine::Tweens::Kill(image->transform());
        savePackageListIndex = 0;
        const std::optional<std::string> sprite = curSprite();
        // An empty inventory shows the lock and leaves the images and rings alone. The two symbols
        // are switched by scale, not by activation.
        if (!sprite) {
            SetScale(lockTrans, 1);
            SetScale(unLockTrans, 0);
        } else {
            curShowImage = showImage0;
            if (curShowImage) {
                curShowImage->SetSprite(PackageSprites::Get(*sprite));
                curShowImage->transform()->SetLocalPosition(Engine::Vec3::zero());
            }
            if (Engine::Image* prepare = prepareImage()) {
                // The spare image waits one slide distance to the right, out of the centre, until
                // a page turn needs it.
                prepare->transform()->SetLocalPosition({kSlideDis, 0, 0});
                prepare->transform()->SetLocalScale(Engine::Vec3::one());
            }
            SetScale(lockTrans, 0);
            SetScale(unLockTrans, 1);
            SetAnim();
        }
        SuitArrows();
    }
    // Hiding does nothing but deactivate the object; leftover animation is cleared by the next
    // SetShow(true).
    gameObject()->SetActive(active);
}

void PackageChoiceItem::SetAnim() {
    for (Engine::Transform* ring : {insideTrans, outsideTrans})
        if (ring) ring->SetLocalEulerAngles(Engine::Vec3::zero());
    // The rings turn in opposite directions, one full turn in 3 s. FastBeyond360 keeps 360 degrees
    // as a real turn instead of the shortest way, which would be none, and the linear ease avoids
    // a slowdown where the loop restarts.
    if (insideTrans)
        Engine::Tweens::LocalRotate(insideTrans, {0, 0, 360}, kRingTime, Engine::RotateMode::FastBeyond360)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1);
    if (outsideTrans)
        Engine::Tweens::LocalRotate(outsideTrans, {0, 0, -360}, kRingTime, Engine::RotateMode::FastBeyond360)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1);
    // The arrows are only placed, not animated: with initDis at 70 the left one sits at (-70, 0)
    // and the upper one at (0, 70).
    const std::pair<Engine::Transform*, Engine::Vec3> arrows[] = {{arrowLeftTrans, {-initDis, 0, 0}},
                                                                  {arrowRightTrans, {initDis, 0, 0}},
                                                                  {arrowUpTrans, {0, initDis, 0}},
                                                                  {arrowDownTrans, {0, -initDis, 0}}};
    for (const auto& [arrow, at] : arrows) {
        if (!arrow) continue;
        Engine::Tweens::Kill(arrow);
        arrow->SetLocalPosition(at);
    }
}

void PackageChoiceItem::OnClickChangePackage(bool bLeft) {
    InventoryText::ClickSound();
    // At index 0 a left click gives -1 and returns here, after the sound but before anything
    // moves.
    const int next = savePackageListIndex + (bLeft ? -1 : 1);
    if (next < 0 || next >= static_cast<int>(Inventory().size())) return;
    // A slide still running ends first, so the two images have their roles before the next one.
    for (Engine::Image* image : {showImage0, showImage1})
        if (image) Engine::Tweens::Kill(image->transform(), true);
    Engine::Image* prepare = prepareImage();
    // Going left, the new image enters from -130 while the current one leaves toward +130; going
    // right mirrors this.
    if (prepare) prepare->transform()->SetLocalPosition({bLeft ? -kSlideDis : kSlideDis, 0, 0});
    // The index must change before curSprite is read, since the incoming image shows the item at
    // the new index.
    savePackageListIndex = next;
    if (prepare) prepare->SetSprite(PackageSprites::Get(curSprite().value_or("")));
    if (curShowImage)
        Engine::Tweens::LocalMoveX(curShowImage->transform(), bLeft ? kSlideDis : -kSlideDis, kSlideTime);
    if (prepare)
        Engine::Tweens::LocalMoveX(prepare->transform(), 0.0f, kSlideTime).OnComplete([this, prepare] {
            // Until the slide ends, curShowImage stays the outgoing image; swapping earlier would
            // make prepareImage return the wrong one.
            curShowImage = prepare;
        });
    SuitArrows();
}

void PackageChoiceItem::OnClickChoice() {
    InventoryText::ClickSound();
    const std::optional<std::string> sprite = curSprite();
    if (!curTriggerData || !sprite || *sprite != curTriggerData->packageItemName) {
        ClickError();
        return;
    }
    // Local copies keep the data pointer and the callable usable even if the callback replaces
    // them through SetData or destroys the widget while it runs.
    const TriggerPackageData* data = curTriggerData;
    const std::function<void()> action = callback;
    SetShow(false);
    // The item is removed before the callback runs, so the callback meets the inventory without
    // it. The name passed is curSprite's own copy, not a reference into the list being changed.
    if (data->Consume && PlayerData::S) PlayerData::S->PackageData.RemoveData(*sprite);
    // The callback may destroy this widget: nothing of it is touched afterwards.
    if (action) action();
}

void PackageChoiceItem::ClickError() {
    const StageData* stage = m_SceneGroup ? m_SceneGroup->stageData.get() : nullptr;
    // In chapter 2, stage 3, offering "lamp" where "key" is expected gives
    // ClickExhibitError_2_3_key-lamp. Missing stage data counts as 0 and missing names as empty
    // text.
    StageAnalytics::Send(Vantrel::Format(
        "{0}_{1}_{2}_{3}-{4}", "ClickExhibitError", stage ? stage->Chapter : 0, stage ? stage->StageID : 0,
        curTriggerData ? curTriggerData->packageItemName : std::string(), curSprite().value_or("")));
    // Finishing a running shake comes before x0 is read; otherwise quick repeated errors would
    // take an offset position as the resting one and the widget would drift.
    if (errorSequence.IsActive()) errorSequence.Kill(true);
    Engine::Transform* t = transform();
    const float x0 = t->localPosition().x;
    errorSequence = Engine::Tweens::NewSequence();
    // From x0 = 100 the widget goes to 104, 92 and back to 100. One pass takes 0.04 + 0.08 + 0.04
    // = 0.16 s, so three loops last 0.48 s.
    errorSequence.Append(Engine::Tweens::LocalMoveX(t, x0 + kShakeNear, kShakeStep))
        .Append(Engine::Tweens::LocalMoveX(t, x0 - kShakeFar, kShakeStep * 2))
        .Append(Engine::Tweens::LocalMoveX(t, x0, kShakeStep))
        .SetEase(Engine::Ease::Linear)
        .SetLoops(kShakeLoops)
        .SetTarget(t);
}

void PackageChoiceItem::OnDestroy() {
    KillAnim();
    errorSequence.Kill();
}

void PackageChoiceItem::OnCloned(const Engine::CloneMap& map) {
    leftBtn = map.Map(leftBtn);
    rightBtn = map.Map(rightBtn);
    showImage0 = map.Map(showImage0);
    showImage1 = map.Map(showImage1);
    insideTrans = map.Map(insideTrans);
    outsideTrans = map.Map(outsideTrans);
    arrowLeftTrans = map.Map(arrowLeftTrans);
    arrowRightTrans = map.Map(arrowRightTrans);
    arrowUpTrans = map.Map(arrowUpTrans);
    arrowDownTrans = map.Map(arrowDownTrans);
    unLockTrans = map.Map(unLockTrans);
    lockTrans = map.Map(lockTrans);
    // This is runtime state rather than a layout field, but it can point at one of the template's
    // two images and so needs mapping too.
    curShowImage = map.Map(curShowImage);
}
