/*
 * Bounces the cat with vec, which the layout can supply and BuildLine replaces when the spring is
 * laid between two points.
 */
#include "minigames/drawline/DrawLineSpring.h"

#include "engine/prefab/PrefabFields.h"
#include "minigames/drawline/JumpObject.h"
#include "minigames/drawline/StrokeLayout.h"

void DrawLineSpring::LayoutFields(Engine::PrefabFields& fields) {
    fields.Field("vec", vec);
}

void DrawLineSpring::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (JumpObject* cat = JumpObject::Of(other)) cat->Bounce(vec);
}

void DrawLineSpring::BuildLine(const Engine::Vec3& first, const Engine::Vec3& second) {
    // kThickness is passed for both sizes, and only the returned direction goes into vec.
    const Engine::Vec2 d = PlaceStroke(*transform(), first, second, kThickness, kThickness).direction;
    vec = d.y < 0.0f ? Engine::Vec3{d.x, -d.y, 0.0f} : Engine::Vec3{-d.x, d.y, 0.0f};
}
