#pragma once
// ObtainExhibitItem: a result-screen row of an exhibit: its picture, and a marker while it is not found.
#include "engine/Behaviour.h"
#include "engine/Sprite.h"

namespace Engine {
class Image;
class PrefabFields;
} // namespace Engine

class ObtainExhibitItem : public Engine::Behaviour {
public:
    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    // Shows the sprite at its native size and hides the not-found marker.
    void Init(const Engine::SpritePtr& sprite);

    Engine::GameObject* noFindGo = nullptr;
    Engine::Image* showImg = nullptr;
};
