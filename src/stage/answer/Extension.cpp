/*
 * Runs the star flight and the image carousel as chains of callbacks, and rebuilds layouts on the
 * spot. The star goes from PlayStarAnim to Fly when its first animation completes, then to Arrive
 * when the move ends; the callbacks share the spine unit, and the last stage reached recycles it.
 * The carousel schedules one delayed step at a time and shares a State with its handle, through
 * which Kill can stop it between steps.
 */
#include "stage/answer/Extension.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/audio/SpineDefine.h"
#include "services/audio/SpineMgr.h"
#include "stage/panels/GamingPanel.h"
#include "stage/runtime/GameMgr.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kFlightScale = 1.5f;
constexpr float kFlightChildY = -30.0f;

// The flight goes on only while a stage is being played (or paused).
bool StagePlaying() {
    const GameState state = GameMgr::S().GameState();
    return state == GameState::Gaming || state == GameState::Pause;
}

void PlaceFirstChild(Engine::GameObject* go, const Engine::Vec3& local) {
    if (Engine::Transform* child = go->transform()->GetChild(0)) child->SetLocalPosition(local);
}

// Degrees that turn the up direction onto dir, positive when dir leans to the left.
float AngleFromUp(const Engine::Vec3& dir) {
    const float length = dir.magnitude();
    // A zero direction has no angle, and dividing by its length would give no usable cosine.
    if (length <= 0.0f) return 0.0f;
    const Engine::Vec3 up{0, 1, 0};
    // Rounding can push the quotient just past 1, where acos returns NaN.
    const float cosine = std::clamp(Engine::Vec3::Dot(up, dir) / length, -1.0f, 1.0f);
    const float degrees = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
    // The cross product gives the side: (-1, 0, 0) has z = 1 and yields 90, (1, 0, 0) yields -90.
    // Straight down has z = 0 and yields -180.
    return Engine::Vec3::Cross(up, dir).z > 0.0f ? degrees : -degrees;
}

void Arrive(const std::shared_ptr<Vantrel::SpineUnit>& unit, const std::function<void()>& callback) {
    Engine::GameObject* go = unit->SpineGo();
    // The stage may have ended during the flight; the star is then recycled and the callback does
    // not run.
    if (go == nullptr || !StagePlaying()) {
        unit->Recycle2Cache();
        return;
    }
    PlaceFirstChild(go, Engine::Vec3{});
    std::shared_ptr<Engine::TrackEntry> burst = unit->SetAnimation(0, "a_3", false);
    // No blending, so the burst replaces the looping flight animation at once.
    if (burst) burst->SetMixDuration(0.0f);
    go->transform()->SetLocalScale(Engine::Vec3::one());
    // Runs as the burst starts, so the slot changes while the star is still bursting over it.
    if (callback) callback();
    if (burst)
        burst->Complete.Add([unit](Engine::TrackEntry&) { unit->Recycle2Cache(); });
    else
        unit->Recycle2Cache();
}

void Fly(const std::shared_ptr<Vantrel::SpineUnit>& unit, const Engine::Vec3& start, Engine::Vec3 target,
         const std::function<void()>& callback) {
    Engine::GameObject* go = unit->SpineGo();
    // The game state may have changed while the first animation played, so it is checked again
    // before the move.
    if (go == nullptr || !StagePlaying()) {
        unit->Recycle2Cache();
        return;
    }
    if (std::shared_ptr<Engine::TrackEntry> loop = unit->SetAnimation(0, "a_7", true))
        loop->SetMixDuration(0.0f);
    // The start has this depth too, so angle and distance are measured in the plane of the screen.
    target.z = Extension::kStarDepth;
    Engine::Transform* t = go->transform();
    Engine::Vec3 euler = t->localEulerAngles();
    // Adds to the rotation the star already has, so that its up side points along the flight.
    euler.z += AngleFromUp(target - start);
    t->SetLocalEulerAngles(euler);
    t->SetLocalScale({kFlightScale, kFlightScale, kFlightScale});
    PlaceFirstChild(go, {0, kFlightChildY, 0});
    // Constant speed, so time grows with distance: 300 units take 2 seconds.
    const float duration = Engine::Vec3::Distance(start, target) / Extension::kStarSpeed;
    Engine::Tweens::Move(t, target, duration).SetEase(Engine::Ease::Linear).OnComplete([unit, callback] {
        Arrive(unit, callback);
    });
}

} // namespace

void CarouselHandle::Kill() {
    if (!m_State) return;
    // Set before the tween is killed, so a step that still gets to run returns without showing
    // another image.
    m_State->stopped = true;
    if (std::shared_ptr<Engine::TweenCore> pending = m_State->pending.lock()) Engine::Tween(pending).Kill();
}

bool CarouselHandle::IsActive() const {
    if (!m_State || m_State->stopped) return false;
    // The tween may already be gone; an expired pointer counts as inactive.
    const std::shared_ptr<Engine::TweenCore> pending = m_State->pending.lock();
    return pending && pending->active();
}

void Extension::PlayStarAnim(const Engine::Vec3& initPos, const Engine::Vec3& targetPos, const std::string&,
                             std::function<void()> callback) {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::FindedItem));
    // Only x and y of the tapped position are used; the depth is fixed for the whole flight.
    const Engine::Vec3 start{initPos.x, initPos.y, kStarDepth};
    std::shared_ptr<Vantrel::SpineUnit> unit =
        Vantrel::SpineMgr::S().PlaySpine(std::string(SpineDefine::FindedSpine), start);
    Engine::GameObject* go = unit->SpineGo();
    std::shared_ptr<Engine::TrackEntry> appear;
    if (go != nullptr) {
        // Drawn with the stage's panels, above the scene and the bar.
        if (GamingPanel* panel = GamingPanel::S()) {
            go->transform()->SetParent(panel->transform(), false);
            go->transform()->SetAsLastSibling();
        }
        // Set after the change of parent, which can move the object in the world.
        go->transform()->SetPosition(start);
        PlaceFirstChild(go, Engine::Vec3{});
        go->transform()->SetLocalScale(Engine::Vec3::one());
        go->SetActive(true);
        appear = unit->SetAnimation(0, "a_1", false);
    }
    if (!appear) {
        // Without the star the find still shows on its slot.
        Vantrel::Log::W("Extension: no \"{0}\" star to fly; the found item shows at once",
                        SpineDefine::FindedSpine);
        // This path runs the callback whatever the game state, unlike a flight that is cut short.
        unit->Recycle2Cache();
        if (callback) callback();
        return;
    }
    appear->Complete.Add(
        [unit, start, targetPos, callback](Engine::TrackEntry&) { Fly(unit, start, targetPos, callback); });
}

namespace {

void CarouselStep(const std::shared_ptr<CarouselHandle::State>& state,
                  const std::shared_ptr<const std::vector<Engine::Ref<Engine::Transform>>>& images,
                  float interval, int index, int count,
                  const std::shared_ptr<const std::function<void()>>& callback) {
    // Each round that begins at the first image starts with all of them hidden.
    if (index == 0)
        for (const auto& image : *images)
            if (Engine::Transform* t = image.get()) t->gameObject()->SetActive(false);
    // Checked before any image is read, so a count of 0 works even with an empty list or an index
    // outside it. The pending step is cleared first, so the handle is already inactive when the
    // callback runs.
    if (count <= 0) {
        state->pending.reset();
        if (*callback) (*callback)();
        return;
    }
    if (Engine::Transform* t = (*images)[index].get()) t->gameObject()->SetActive(true);
    Engine::Tween step = Engine::Tweens::DelayedCall(
        interval,
        [state, images, interval, index, count, callback] {
            if (state->stopped) return;
            if (Engine::Transform* t = (*images)[index].get()) t->gameObject()->SetActive(false);
            const int size = static_cast<int>(images->size());
            // A round ends at the last image, wherever the carousel started: three images from
            // index 1 with playCount 2 show 1, 2, 0, 1, 2.
            const int left = index + 1 == size ? count - 1 : count;
            CarouselStep(state, images, interval, (index + 1) % size, left, callback);
        },
        true);
    // Held weakly because the step's function holds the state; a strong pointer here would tie the
    // two together in a cycle.
    state->pending = step.core();
}

} // namespace

CarouselHandle Extension::ImageCarousel(std::vector<Engine::Ref<Engine::Transform>> imageList,
                                        float imageInterval, int imageIndex, int playCount,
                                        std::function<void()> callback) {
    const int size = static_cast<int>(imageList.size());
    // Also catches an empty list, for which no index is valid, so the steps never divide by a size
    // of 0.
    if (playCount > 0 && (imageIndex < 0 || imageIndex >= size)) {
        Vantrel::Log::W("Extension: carousel of {0} images cannot start at image {1}; it ends at once", size,
                        imageIndex);
        if (callback) callback();
        return {};
    }
    auto state = std::make_shared<CarouselHandle::State>();
    // Shared by the steps, so each one copies a pointer and not the whole list.
    auto images = std::make_shared<const std::vector<Engine::Ref<Engine::Transform>>>(std::move(imageList));
    auto done = std::make_shared<const std::function<void()>>(std::move(callback));
    CarouselStep(state, images, imageInterval, imageIndex, playCount, done);
    // Nothing is pending when the first step ended at once, as with a playCount of 0.
    if (state->pending.expired()) return {};
    return CarouselHandle(state);
}

void Extension::ForceRebuildLayout(Engine::Transform* trans) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(trans);
    if (rect == nullptr) return;
    // Works from the inside out, since an outer layout can depend on the sizes inside it.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    for (Engine::Transform* up = rect->parent(); up != nullptr; up = up->parent())
        if (auto* ancestor = dynamic_cast<Engine::RectTransform*>(up))
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(ancestor);
}
