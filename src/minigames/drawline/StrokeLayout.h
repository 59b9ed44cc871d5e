#pragma once
// StrokeLayout: the placement of a straight stroke between two points (first minus second): its length, its z
// rotation, its unit normal and its centre; PlaceStroke lays an object out on a stroke between two screen
// points, measured in the object's parent's units (canvas units for the map).
#include "engine/Math.h"

namespace Engine {
class Transform;
}

struct StrokeLayout {
    float length = 0.0f;
    // Degrees about z: the angle between the stroke and +x, negated when the stroke points down.
    float rotation = 0.0f;
    // (dy, -dx) / length; zero for a stroke of 1e-5 or shorter.
    Engine::Vec3 normal;
    // Unit (dx, dy); zero for a stroke of length 0.
    Engine::Vec2 direction;
    Engine::Vec2 centre;

    static StrokeLayout Between(Engine::Vec2 first, Engine::Vec2 second);
};

// Converts both screen points into the parent's space, centres the object on the stroke, turns it along it,
// and sizes its rectangle (length x pictureThickness) and its box collider (length x colliderThickness).
StrokeLayout PlaceStroke(Engine::Transform& stroke, const Engine::Vec3& firstScreen,
                         const Engine::Vec3& secondScreen, float pictureThickness, float colliderThickness);
