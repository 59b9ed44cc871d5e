#pragma once
// WallRunObject: the wall-run cat. It climbs at a constant speed, leaps across to the other wall at a tap
// that falls on no blocking UI element, spins while in the air and lands on the wall it reaches; it may be
// invincible for a while and blinks when hurt. Positions are local to the map (canvas units), speeds in
// units per second, +y up.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "minigames/frame/IDrawLineBase.h"

#include <memory>

namespace Engine {
class Collider2D;
class Image;
class PrefabFields;
} // namespace Engine
namespace Vantrel {
class ResLoader;
}

class WallRunObject : public Engine::Behaviour, public IDrawLineBase {
public:
    static constexpr const char* kAtlas = "RunCat1Atlas";
    static constexpr Engine::Vec2 kStartPos{-286.0f, -210.0f};
    // Degrees the picture turns per frame of a jump (and its first angle).
    static constexpr float kSpinStep = 20.0f;
    // The hurt blink: seconds between its flips, and their number.
    static constexpr float kBlinkStep = 0.1f;
    static constexpr int kBlinkFlips = 10;

    // The runner a collider belongs to (on its object or above it), or null.
    static WallRunObject* Of(const Engine::Collider2D& collider);

    void LayoutFields(Engine::PrefabFields& fields);

    // The starting state: at kStartPos climbing with initSpeed, "Cat_Run1" upright and opaque, neither
    // jumping nor invincible; a pending end of invincibility and a blink are cancelled.
    void Init() override;
    // Speed zero, scale one.
    void Reset() override;

    // One motion step of `deltaTime` seconds: the tap check, then the climb (and the leap while jumping).
    void UpdatePos(float deltaTime);
    // A press this frame off the blocking UI, while not jumping, starts a leap to the other side.
    void Bounce();
    // Landing on a wall of the left side (upright) or the right side (mirrored).
    void EndJump(bool bLeft);
    // Obstacles do no harm for `time` seconds of real time from now; the overlay shows meanwhile.
    void SetInvincible(float time);
    // Alternates the two climbing pictures every changeTime seconds of scaled time.
    void UpdateSprite();
    // The hurt blink: from opaque, half transparent and back every kBlinkStep seconds of real time,
    // kBlinkFlips times; a blink under way starts over.
    void PlaySubHP();
    Engine::Vec2 CurrentSpeed() const { return currentSpeed; }
    bool Invincible() const { return invincible; }

    Engine::Vec2 initPos = kStartPos;
    // The speed of a new game: sideways for a leap (its sign flips at each one) and the climb.
    Engine::Vec2 initSpeed{-1200.0f, 900.0f};
    Engine::Vec2 currentSpeed;
    // The invincibility overlay and the runner's picture.
    Engine::Ref<Engine::Image> wudiImage;
    Engine::Ref<Engine::Image> showImage;
    Engine::SpritePtr run1Sprite;
    Engine::SpritePtr run2Sprite;
    Engine::SpritePtr rotateSprite;
    std::shared_ptr<Vantrel::ResLoader> resLoader;
    Engine::SpriteAtlasPtr catAtlas;
    // False: no motion, no landing.
    bool bUpdate = true;
    bool jumping = false;
    bool invincible = false;
    // Timer ids of the pending end of invincibility and of the blink under way, -1 for none.
    int invincibleIndex = -1;
    int subHPIndex = -1;
    // Seconds between the climbing pictures, and since the last change.
    float changeTime = 0.1f;
    float curTime = 0.0f;
    // The movement of the last step.
    Engine::Vec3 currentMove;
    // The picture's angle at the next step of a jump, degrees.
    float rotZ = kSpinStep;

protected:
    void OnDestroy() override;

private:
    void LoadPictures();
    void SetShowSprite(const Engine::SpritePtr& sprite);
    void SetPictureAngles(const Engine::Vec3& degrees);
};
