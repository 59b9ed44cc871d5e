#pragma once
// MapSwitch: the base of the mini-game switches: working slides its barrier off to the right and turns the
// switch's picture off; a new game stops a slide under way and puts the barrier back.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "minigames/frame/MapElement.h"

namespace Engine {
class PrefabFields;
class Transform;
} // namespace Engine

class MapSwitch : public MapElement {
public:
    // Where the barrier slides to (local x) and in how many seconds.
    static constexpr float kSlideTo = 750.0f;
    static constexpr float kSlideTime = 2.0f;

    void LayoutFields(Engine::PrefabFields& fields);
    // The picture on; the barrier's slide stopped and the barrier at barrierInitPos.
    void Init() override;
    // The switch's effect.
    void Work();

    Engine::Ref<Engine::Transform> barrier;
    // The barrier's starting local position.
    Engine::Vec2 barrierInitPos;
};
