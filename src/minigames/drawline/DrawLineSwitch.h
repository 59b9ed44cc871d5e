#pragma once
// DrawLineSwitch: a switch that slides its barrier off to the right at every entry; its picture goes off. A
// new game, or a reset, stops the slide, and a new game puts the barrier back.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "minigames/drawline/DrawLineElement.h"

namespace Engine {
class PrefabFields;
class Transform;
} // namespace Engine

class DrawLineSwitch : public DrawLineElement {
public:
    // Where the barrier slides to (local x) and in how many seconds.
    static constexpr float kSlideTo = 750.0f;
    static constexpr float kSlideTime = 2.0f;

    void LayoutFields(Engine::PrefabFields& fields);
    void Init() override;
    void Reset() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    // The switch's effect without a contact.
    void Work();

    Engine::Ref<Engine::Transform> barrier;
    // The barrier's starting local position.
    Engine::Vec2 barrierInitPos;
};
