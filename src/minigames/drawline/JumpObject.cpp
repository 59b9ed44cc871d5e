/*
 * Moves the cat by its own integration of speed and gravity, and switches its picture to match
 * what happens to it. UpdatePos does the steps and looks for a line to bounce on; Bounce, Grow,
 * SetRise, SetLaugh and EnterUp change the speed, size or picture that later steps use. Two flags
 * tie these together: bUpdate stops the motion during a squash or the goal's lift, and lockImg
 * keeps other pictures out during a rise. Tween and timer callbacks hold a Ref to the cat and test
 * it first, since they may run after it is gone.
 */
#include "minigames/drawline/JumpObject.h"

#include "core/log/Log.h"
#include "core/timer/Timer.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "minigames/drawline/LineObject.h"
#include "minigames/frame/CharacterAtlas.h"
#include "minigames/frame/MiniGameEnd.h"
#include "minigames/frame/TimerIds.h"
#include "services/resources/ResLoader.h"

#include <cmath>

namespace {

bool IsUnitScale(const Engine::Vec3& scale) {
    // Compares the squared distance, so a scale within about 1e-5 of one counts as unit scale.
    const Engine::Vec3 d = scale - Engine::Vec3::one();
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

} // namespace

JumpObject* JumpObject::Of(const Engine::Collider2D& collider) {
    const Engine::GameObject* object = collider.gameObject();
    return object ? object->GetComponentInParent<JumpObject>() : nullptr;
}

void JumpObject::LoadPictures() {
    catAtlas = LoadCharacterAtlas(resLoader, kAtlas, "JumpObject");
    // The picture is a child of its own, so the squash in Bounce and the growth in Grow scale
    // different transforms and do not overwrite each other.
    Engine::Transform* picture = transform()->GetChild(0);
    showImage = picture ? picture->gameObject()->GetComponent<Engine::Image>() : nullptr;
    if (!showImage) Vantrel::Log::E("JumpObject: the cat \"{0}\" has no picture as its first child", name());
    formalSprite = SpriteOf(catAtlas, "Cat_Formal");
    bounceSprite = SpriteOf(catAtlas, "Cat_Bounce");
    laughtSprite = SpriteOf(catAtlas, "Cat_Laugh");
    upSprite = SpriteOf(catAtlas, "Cat_Up");
    riseSprite = SpriteOf(catAtlas, "Cat_Rise");
}

void JumpObject::Init() {
    // Must come before the Kill below: completing a running lift calls its callback, which finds
    // the changed count and so starts no drift and no win.
    ++m_Game;
    Engine::Tweens::Kill(transform(), true);
    if (!resLoader) LoadPictures();
    // Cleared before the sprite is set, since SetShowSprite would refuse "Cat_Formal" while a rise
    // holds the picture.
    lockImg = false;
    initPos = kStartPos;
    SetShowSprite(formalSprite);
    multiply = 1;
    transform()->SetLocalScale(Engine::Vec3::one());
    transform()->SetLocalPosition({kStartPos.x, kStartPos.y, 0.0f});
    rayCheckDis = 2.0f;
    CancelTimers();
    addMultiply = 1.0f;
    bUpdate = true;
    m_InGoal = false;
}

void JumpObject::Reset() {
    currentSpeed = {};
    transform()->SetLocalScale(Engine::Vec3::one());
    CancelTimers();
}

void JumpObject::CancelTimers() {
    CancelTimer(riseIndex);
    CancelTimer(laughIndex);
    CancelTimer(m_WinIndex);
}

void JumpObject::OnDestroy() {
    if (resLoader) resLoader->Recycle2Cache();
    resLoader.reset();
}

void JumpObject::UpdatePos(float deltaTime) {
    if (!bUpdate) return;
    const float m = addMultiply;
    // Runs before the speed is read, so a bounce found here already drives this step. The step is
    // finished even though the bounce has just cleared bUpdate.
    RaycastCheck();
    const Engine::Vec2 v = currentSpeed;
    currentSpeed.y = v.y - g * deltaTime * m;
    // Uses the speed from before gravity plus the half-square term: at 900 up, m = 1 and 0.02 s
    // the cat rises 18 - 0.3 = 17.7, and its speed drops to 870.
    transform()->SetLocalPosition({initPos.x + v.x * deltaTime,
                                   initPos.y + v.y * deltaTime - m * 0.5f * g * deltaTime * deltaTime, 0.0f});
    const Engine::Vec3 at = transform()->localPosition();
    // The next step starts from initPos, not from the transform, so while the cat moves, a
    // position set on the transform alone is overwritten.
    initPos = {at.x, at.y};
}

void JumpObject::RaycastCheck() {
    const Engine::Vec3 at = transform()->position();
    // The radius grows with the size level: 2 at level 1, 4 at level 2.
    for (Engine::Collider2D* hit :
         Engine::Physics2D::Current().OverlapCircleAll(at.xy(), rayCheckDis * multiply))
        if (const auto* line = hit->gameObject()->GetComponent<LineObject>()) {
            Bounce(line->vec);
            return;
        }
}

void JumpObject::Bounce(const Engine::Vec3& vec) {
    Engine::Transform* picture = showImage ? showImage->transform() : nullptr;
    // A picture still squashed or being released is left alone; only the speed change below then
    // applies.
    if (picture && IsUnitScale(picture->localScale())) {
        Engine::Tweens::Kill(picture, true);
        SetShowSprite(bounceSprite);
        // Holds the cat in place while it is squashed. The speed set below is used once the squash
        // is complete.
        bUpdate = false;
        Engine::Tweens::Scale(picture, {1.5f, 0.8f, 1.0f}, kSquashTime)
            .SetEase(Engine::Ease::Linear)
            .OnComplete(
                [self = Engine::Ref<JumpObject>(this), picture = Engine::Ref<Engine::Transform>(picture)] {
                    if (!self || !picture) return;
                    Engine::Tweens::Kill(picture.get(), true);
                    // Motion resumes as the release starts, so the picture regains its shape while
                    // the cat is already moving.
                    Engine::Tweens::Scale(picture.get(), 1.0f, kSquashTime).SetEase(Engine::Ease::Linear);
                    self->SetShowSprite(self->formalSprite);
                    // The goal keeps the cat where its lift takes it.
                    if (!self->m_InGoal) self->bUpdate = true;
                });
    }
    const Engine::Vec2 v = currentSpeed;
    // Horizontal part of the reflection v - 2(n·v)n. With normal (0.6, 0.8) and speed (0, -500)
    // the dot product is -400 and rx is 480.
    const float rx = v.x - 2.0f * (vec.x * v.x + vec.y * v.y) * vec.x;
    // The sign comes from the normal, not from the reflection. The product is the same for (0.6,
    // 0.8) and (-0.6, -0.8), so the order in which the line's ends were given does not matter;
    // both send the cat right at 480.
    currentSpeed.x = vec.x * vec.y > 0.0f ? std::fabs(rx) : -std::fabs(rx);
    currentSpeed.y = BounceYSpeed * addMultiply;
}

void JumpObject::Grow(int num) {
    multiply += num;
    const float size = static_cast<float>(multiply);
    Engine::Tweens::Scale(transform(), {size, size, size}, kGrowTime).SetEase(Engine::Ease::Linear);
    // Computed from the level rather than multiplied up, so repeated changes do not accumulate
    // rounding. Going from level 1 to 2 gives 1.21.
    addMultiply = static_cast<float>(std::pow(1.1, static_cast<double>(multiply)));
}

void JumpObject::SetLaugh() {
    // Without this, the end of an earlier laugh would cut the new one short. During a rise the
    // laugh picture is refused, but the timer still runs.
    CancelTimer(laughIndex);
    SetShowSprite(laughtSprite);
    laughIndex = Vantrel::Timer::S().Post2Really(
        this,
        [self = Engine::Ref<JumpObject>(this)](int) {
            if (!self) return;
            self->laughIndex = -1;
            self->SetShowSprite(self->formalSprite);
        },
        kLaughTime);
}

void JumpObject::SetRise(float during) {
    CancelTimer(riseIndex);
    // The picture is set before the lock, which would otherwise refuse it.
    SetShowSprite(riseSprite);
    lockImg = true;
    riseIndex = Vantrel::Timer::S().Post2Really(
        this,
        [self = Engine::Ref<JumpObject>(this)](int) {
            if (!self) return;
            self->riseIndex = -1;
            // Unlocked first, or the return to "Cat_Formal" would be refused and the rise picture
            // would stay.
            self->lockImg = false;
            self->SetShowSprite(self->formalSprite);
        },
        during);
}

void JumpObject::EnterUp(float distance) {
    SetShowSprite(laughtSprite);
    // With motion off, UpdatePos does not overwrite the position that the lift tween sets.
    // m_InGoal stops a squash still under way from turning motion on again.
    bUpdate = false;
    m_InGoal = true;
    Engine::Transform* cat = transform();
    Engine::Vec3 at = cat->localPosition();
    // Centres the cat across the map at once; only the height is animated.
    at.x = 0.0f;
    cat->SetLocalPosition(at);
    Engine::Tweens::LocalMoveY(cat, at.y + distance, kGoalLiftTime)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([self = Engine::Ref<JumpObject>(this), game = m_Game] {
            // A restart completes the lift at once; that game is over and ends nothing.
            if (!self || self->m_Game != game) return;
            Engine::Transform* lifted = self->transform();
            // The drift outlasts the wait for the win: at normal time scale, 500 units in 30 s is
            // about 25 units in the 1.5 s before the game ends.
            Engine::Tweens::LocalMoveY(lifted, lifted->localPosition().y + kDriftHeight, kDriftTime)
                .SetEase(Engine::Ease::Linear);
            // The id is kept so that Init or Reset can cancel a win that is still pending.
            self->m_WinIndex = MiniGameEnd::Win(kWinDelay);
        });
}

void JumpObject::SetShowSprite(const Engine::SpritePtr& sprite) {
    if (lockImg || !showImage || !sprite) return;
    showImage->SetSprite(sprite);
}

void JumpObject::CheckY() {
    const Engine::SpritePtr shown = showImage ? showImage->sprite() : nullptr;
    // Comparing with the shown sprite avoids setting the same one again; at speed zero the picture
    // stays as it is.
    if (currentSpeed.y > 0.0f && shown != upSprite)
        SetShowSprite(upSprite);
    else if (currentSpeed.y < 0.0f && shown != formalSprite)
        SetShowSprite(formalSprite);
}
