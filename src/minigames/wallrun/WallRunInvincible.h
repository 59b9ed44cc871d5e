#pragma once
// WallRunInvincible: a pickup that makes the wall-run cat invincible for `time` seconds at every entry
// (taken again, the full time starts over); its picture goes off.
#include "minigames/frame/MapElement.h"

namespace Engine {
class PrefabFields;
}

class WallRunInvincible : public MapElement {
public:
    void LayoutFields(Engine::PrefabFields& fields);
    // Its picture on.
    void Init() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    // Seconds of real time the cat stays invincible.
    float time = 0.0f;
};
