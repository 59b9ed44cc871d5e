/*
 * Animates an object when it enters a state and turns it to another state once the animation ends.
 * A turn starts a tween for each matching entry; on completion the reached placement or visibility
 * may be stored as a new state entry, and then the object is turned to SelfState. Stop and the
 * reset kill the tweens on the transform.
 */
#include "stage/runtime/TweenController.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "stage/data/StageData.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/GameExension.h"

namespace {

// Values 0 to 3 map directly to a mode; anything else, such as 7 or -1, becomes Fast.
Engine::RotateMode ToRotateMode(int mode) {
    return mode >= 0 && mode <= 3 ? static_cast<Engine::RotateMode>(mode) : Engine::RotateMode::Fast;
}

} // namespace

void TweenController::Turn2AppointState(int stateIndex) {
    SetCurrentState(stateIndex);
    if (!Data()) return;
    for (auto& [index, entry] : Data()->AllTweenDataMap)
        if (entry.StateIndex == stateIndex) StartTween(entry);
}

// The entry comes in by non-const reference because the scale case writes to the stored data.
void TweenController::StartTween(TweenData& entry) {
    Engine::Transform* t = transform();
    const float duration = entry.DuringTime;
    Engine::Tween tween;
    switch (entry.tweenType) {
    case TweenType::Position:
        tween = Engine::Tweens::LocalMove(t, entry.EndVec.Arr2Vector3(), duration);
        break;
    case TweenType::Rotate:
        tween = Engine::Tweens::LocalRotate(t, entry.EndVec.Arr2Vector3(), duration,
                                            ToRotateMode(entry.RotateMode));
        break;
    case TweenType::Scale:
        // A target such as (2, 2, 0) becomes (2, 2, 1), so the object is not flattened in depth; a
        // target with X and Y both 0 keeps its Z.
        if (entry.EndVec.X != 0 || entry.EndVec.Y != 0) entry.EndVec.Z = 1;
        tween = Engine::Tweens::Scale(t, entry.EndVec.Arr2Vector3(), duration);
        break;
    case TweenType::DoAlpha:
        // The target alpha is in EndVec.X. Without an image no tween is made, so the completion
        // turn does not happen either.
        if (auto* image = GetComponent<Engine::Image>())
            tween = Engine::Tweens::ColorTo(image, Engine::Color{1, 1, 1, entry.EndVec.X}, duration);
        break;
    }
    if (!tween) return;
    // The callback owns a copy of the entry and a Ref to the controller, so it depends on neither
    // still existing when the tween ends.
    tween.SetEase(Engine::Ease::Linear).OnComplete([self = Engine::Ref<TweenController>(this), done = entry] {
        if (TweenController* controller = self.get()) controller->OnTweenComplete(done);
    });
}

void TweenController::OnTweenComplete(const TweenData& entry) {
    const auto* base = GetComponent<BaseController>();
    StageData* stage = DependSceneGroup ? DependSceneGroup->stageData.get() : nullptr;
    // The entry has to be stored before the final turn, so that SelfState can already have data
    // when the object reaches it.
    if (entry.MakeNewTRS && base && base->Data() && stage) {
        const int id = base->Data()->ID;
        if (entry.tweenType == TweenType::DoAlpha) {
            auto container = stage->ShowDataMap.find(id);
            // An existing entry for SelfState wins; the tween fills in a missing one and never
            // overwrites.
            if (container != stage->ShowDataMap.end() &&
                !container->second.AllShowDataMap.contains(entry.SelfState)) {
                ShowChangeData shown;
                // Counts as shown at full alpha only: an end value of 0.5 stores a hidden state.
                shown.Show = entry.EndVec.X == 1;
                shown.StateIndex = entry.SelfState;
                container->second.AllShowDataMap.emplace(entry.SelfState, shown);
            }
        } else {
            auto container = stage->PosDataMap.find(id);
            if (container != stage->PosDataMap.end() &&
                !container->second.AllPosDataMap.contains(entry.SelfState)) {
                const Engine::Transform* t = transform();
                PosChangeData placed;
                // Reads the actual transform, so the parts this tween did not animate are stored
                // as well.
                placed.Position = ArrVector3(t->localPosition());
                placed.Rotation = ArrVector3(t->localEulerAngles());
                placed.Scale = ArrVector3(t->localScale());
                placed.StateIndex = entry.SelfState;
                container->second.AllPosDataMap.emplace(entry.SelfState, placed);
            }
        }
    }
    GameExension::Turn2AppointState(gameObject(), entry.SelfState);
}

void TweenController::Stop() {
    Engine::Tweens::Kill(transform());
}

void TweenController::OnCacheReset() {
    // Killed first, while the component is still on its object and can reach the transform.
    Engine::Tweens::Kill(transform());
    IController::OnCacheReset();
}
