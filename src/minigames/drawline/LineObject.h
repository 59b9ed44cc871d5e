#pragma once
// LineObject: the one line the player draws on the draw-line map. Each stroke lays it between its two screen
// points (its length and place in the map's canvas units); a cat that touches it bounces off its normal.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/physics/ContactReceiver2D.h"

class LineObject : public Engine::Behaviour, public Engine::ContactReceiver2D {
public:
    // Thickness of the picture and of the box collider, canvas units.
    static constexpr float kPictureThickness = 26.0f;
    static constexpr float kColliderThickness = 30.0f;
    // The starting line's ends, in pixels of the 750 x 1334 reference frame (on other frames the same place
    // of the canvas).
    static constexpr Engine::Vec2 kStartFrom{200.0f, 260.0f};
    static constexpr Engine::Vec2 kStartTo{550.0f, 260.0f};

    // Lays the starting line.
    void Init();
    // Lays the line between two screen points, the first and the second argument, and takes its normal.
    void BuildLine(const Engine::Vec3& clickUpPos, const Engine::Vec3& clickDownPos);

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

    // The unit normal of the line, zero for a line without length.
    Engine::Vec3 vec;
    // The screen points of the last layout, as passed.
    Engine::Vec3 clickUpPos;
    Engine::Vec3 clickDownPos;
};

// The screen point of a point of the 750 x 1334 reference frame, kept at the same place of the canvas
// relative to its centre.
Engine::Vec3 ReferenceToScreen(Engine::Vec2 reference);
