#pragma once
// JumpObject: the draw-line cat. It falls under gravity, bounces off the drawn line and the springs, is
// turned around by walls and barriers, grows and shrinks, laughs at coins, rises off trampolines and is
// lifted away by the goal. Positions are local to the map (canvas units), speeds in units per second, +y up.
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
} // namespace Engine
namespace Vantrel {
class ResLoader;
}

class JumpObject : public Engine::Behaviour, public IDrawLineBase {
public:
    static constexpr const char* kAtlas = "JumpCat1Atlas";
    static constexpr Engine::Vec2 kStartPos{0.0f, 260.0f};
    // Seconds of the squash and of its release, of a growth, of the laugh picture.
    static constexpr float kSquashTime = 0.2f;
    static constexpr float kGrowTime = 0.2f;
    static constexpr float kLaughTime = 0.8f;
    // The goal: the lift's seconds, then the slow drift's height and seconds, and the seconds of real time
    // from the end of the lift to the end of the game.
    static constexpr float kGoalLiftTime = 1.5f;
    static constexpr float kDriftHeight = 500.0f;
    static constexpr float kDriftTime = 30.0f;
    static constexpr float kWinDelay = 1.5f;

    // The cat a collider belongs to (on its object or above it), or null.
    static JumpObject* Of(const Engine::Collider2D& collider);

    // The starting state: at kStartPos, size level 1, "Cat_Formal", moving; the speed is left as it is.
    // Pending pictures and a pending end of the game are cancelled.
    void Init() override;
    // Speed zero, scale one; pending pictures and a pending end of the game are cancelled.
    void Reset() override;

    // One motion step of `deltaTime` seconds: the line check, then gravity.
    void UpdatePos(float deltaTime);
    // Bounces on the first line within rayCheckDis x multiply of the cat's centre (world units).
    void RaycastCheck();
    // Bounce on a surface of normal `vec`: up at BounceYSpeed x addMultiply, sideways the way the surface
    // leans; the picture squashes unless it is squashed already.
    void Bounce(const Engine::Vec3& vec);
    // The size level changes by `num`; the cat scales to it and gravity and bounces grow by 1.1 per level.
    void Grow(int num);
    // "Cat_Rise", held for `during` seconds of real time.
    void SetRise(float during);
    // "Cat_Laugh" for kLaughTime seconds of real time.
    void SetLaugh();
    // The goal: frozen, laughing, lifted by `distance`, then the game is won.
    void EnterUp(float distance);
    // Shows the sprite unless a rise holds the picture (or the sprite is missing).
    void SetShowSprite(const Engine::SpritePtr& sprite);
    // Horizontal speed x -0.5 (a wall).
    void ChangeXDir() { currentSpeed.x *= -0.5f; }
    // Vertical speed reversed (a barrier).
    void ChangeYDir() { currentSpeed.y = -currentSpeed.y; }
    void ChangeCurrentSpeed(Engine::Vec2 speed) { currentSpeed = speed; }
    Engine::Vec2 CurrentSpeed() const { return currentSpeed; }
    // "Cat_Up" while rising, "Cat_Formal" while falling.
    void CheckY();
    // The goal was reached in this game.
    bool InGoal() const { return m_InGoal; }

    // The local position as of the last motion step.
    Engine::Vec2 initPos = kStartPos;
    Engine::Vec2 currentSpeed;
    // Gravity, units per second squared.
    float g = 1500.0f;
    float BounceYSpeed = 900.0f;
    // Factor on gravity and bounces: 1.1 to the power of the size level (1 at the start).
    float addMultiply = 1.0f;
    Engine::Ref<Engine::Image> showImage;
    Engine::SpritePtr formalSprite;
    Engine::SpritePtr bounceSprite;
    Engine::SpritePtr laughtSprite;
    Engine::SpritePtr upSprite;
    Engine::SpritePtr riseSprite;
    std::shared_ptr<Vantrel::ResLoader> resLoader;
    Engine::SpriteAtlasPtr catAtlas;
    // While true the picture does not change.
    bool lockImg = false;
    // Radius of the line check at size level 1, world units.
    float rayCheckDis = 2.0f;
    // False during a squash and after the goal: no motion.
    bool bUpdate = true;
    // Size level; the cat's scale equals it.
    int multiply = 1;
    // Timer ids of the pending end of a rise and of a laugh, -1 for none.
    int riseIndex = -1;
    int laughIndex = -1;

protected:
    void OnDestroy() override;

private:
    void LoadPictures();
    void CancelTimers();

    // Timer id of the pending end of the game after the goal, -1 for none.
    int m_WinIndex = -1;
    // Counts the games started; a tween of an earlier game finds it changed.
    int m_Game = 0;
    bool m_InGoal = false;
};
