/*
 * Moves the wall-run cat and animates its picture. UpdatePos drives each step: Bounce may start a
 * leap, then the cat either leaps and spins or climbs and alternates its pictures. A leap lasts
 * until a wall calls EndJump. Invincibility and the hurt blink run beside this on timers whose ids
 * are kept, so that a restart can cancel them.
 */
#include "minigames/wallrun/WallRunObject.h"

#include "core/log/Log.h"
#include "core/timer/Timer.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/tween/Tweens.h"
#include "minigames/frame/CharacterAtlas.h"
#include "minigames/frame/TimerIds.h"
#include "minigames/frame/TouchBlock.h"
#include "services/resources/ResLoader.h"

WallRunObject* WallRunObject::Of(const Engine::Collider2D& collider) {
    const Engine::GameObject* object = collider.gameObject();
    return object ? object->GetComponentInParent<WallRunObject>() : nullptr;
}

void WallRunObject::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("wudiImage", wudiImage);
    fields.Reference("showImage", showImage);
}

void WallRunObject::LoadPictures() {
    catAtlas = LoadCharacterAtlas(resLoader, kAtlas, "WallRunObject");
    if (!showImage) Vantrel::Log::E("WallRunObject: the runner \"{0}\" has no picture", name());
    run1Sprite = SpriteOf(catAtlas, "Cat_Run1");
    run2Sprite = SpriteOf(catAtlas, "Cat_Run2");
    rotateSprite = SpriteOf(catAtlas, "Cat_Rotate");
}

void WallRunObject::Init() {
    // Tweens are ended before the position and scale are set, so that none can overwrite the
    // starting state.
    Engine::Tweens::Kill(transform(), true);
    if (!resLoader) LoadPictures();
    SetPictureAngles(Engine::Vec3::zero());
    SetShowSprite(run1Sprite);
    if (wudiImage) wudiImage->gameObject()->SetActive(false);
    curTime = 0.0f;
    transform()->SetLocalScale(Engine::Vec3::one());
    initPos = kStartPos;
    transform()->SetLocalPosition({kStartPos.x, kStartPos.y, 0.0f});
    jumping = false;
    invincible = false;
    // Restores the sideways sign too, which every leap flips.
    currentSpeed = initSpeed;
    CancelTimer(invincibleIndex);
    CancelTimer(subHPIndex);
    if (showImage) showImage->SetColor(Engine::Color::white());
    bUpdate = true;
}

void WallRunObject::Reset() {
    // With zero speed UpdatePos moves nothing, even though bUpdate stays as it was.
    currentSpeed = {};
    transform()->SetLocalScale(Engine::Vec3::one());
}

void WallRunObject::OnDestroy() {
    if (resLoader) resLoader->Recycle2Cache();
    resLoader.reset();
}

void WallRunObject::UpdatePos(float deltaTime) {
    if (!bUpdate) return;
    // Checked before the move, so a tap already leaps in the same step.
    Bounce();
    if (jumping) {
        // With the starting speeds, a step of 0.02 seconds moves the cat 24 units sideways and 18
        // up.
        currentMove = {currentSpeed.x * deltaTime, currentSpeed.y * deltaTime, 0.0f};
        SetPictureAngles({0.0f, 0.0f, rotZ});
        rotZ += kSpinStep;
    } else {
        currentMove = {0.0f, currentSpeed.y * deltaTime, 0.0f};
        UpdateSprite();
    }
    transform()->SetLocalPosition(transform()->localPosition() + currentMove);
}

void WallRunObject::Bounce() {
    if (jumping || !Engine::Input::GetMouseButtonDown(0)) return;
    if (TouchBlock::Blocked(Engine::Input::mousePosition().xy())) return;
    jumping = true;
    // The starting -1200 becomes 1200, so the first leap goes right from the left wall, and the
    // next one goes back.
    currentSpeed.x = -currentSpeed.x;
    SetShowSprite(rotateSprite);
}

void WallRunObject::EndJump(bool bLeft) {
    if (!bUpdate) return;
    jumping = false;
    // The next leap starts its spin at 20 degrees again and goes on to 40, 60 and so forth.
    rotZ = kSpinStep;
    SetPictureAngles(bLeft ? Engine::Vec3::zero() : Engine::Vec3{0.0f, 180.0f, 0.0f});
}

void WallRunObject::SetInvincible(float time) {
    // Otherwise the older timer would end the new time early: with 5 seconds taken at 0 and again
    // at 3, protection lasts until 8, not 5.
    CancelTimer(invincibleIndex);
    if (wudiImage) wudiImage->gameObject()->SetActive(true);
    invincible = true;
    invincibleIndex = Vantrel::Timer::S().Post2Really(
        this,
        [self = Engine::Ref<WallRunObject>(this)](int) {
            if (!self) return;
            if (self->wudiImage) self->wudiImage->gameObject()->SetActive(false);
            self->invincible = false;
            self->invincibleIndex = -1;
        },
        time);
}

void WallRunObject::UpdateSprite() {
    curTime += Engine::Time::deltaTime();
    // At 0.04 seconds a frame the picture changes on the third frame, at 0.12; the excess is
    // dropped.
    if (changeTime > curTime) return;
    // Any other picture, such as the leap's after a landing, is followed by the first climbing
    // one.
    const bool first = showImage && run1Sprite && showImage->sprite() == run1Sprite;
    SetShowSprite(first ? run2Sprite : run1Sprite);
    curTime = 0.0f;
}

void WallRunObject::PlaySubHP() {
    CancelTimer(subHPIndex);
    if (!showImage) return;
    showImage->SetColor(Engine::Color::white());
    subHPIndex = Vantrel::Timer::S().Post2Really(
        this,
        [self = Engine::Ref<WallRunObject>(this)](int count) {
            if (!self || !self->showImage) return;
            Engine::Color colour = self->showImage->color();
            // Starting opaque, the ten flips end opaque again because their number is even; the
            // whole blink takes one second.
            colour.a = colour.a != 1.0f ? 1.0f : 0.5f;
            self->showImage->SetColor(colour);
            if (count >= kBlinkFlips) self->subHPIndex = -1;
        },
        kBlinkStep, kBlinkFlips);
}

void WallRunObject::SetShowSprite(const Engine::SpritePtr& sprite) {
    // A picture that failed to load leaves the current one showing.
    if (showImage && sprite) showImage->SetSprite(sprite);
}

void WallRunObject::SetPictureAngles(const Engine::Vec3& degrees) {
    if (showImage) showImage->transform()->SetLocalEulerAngles(degrees);
}
