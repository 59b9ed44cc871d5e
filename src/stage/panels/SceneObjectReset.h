#pragma once
// SceneObjectReset: carried by the scene-object template of the in-stage scene panel and by each of its
// pooled copies; when a copy goes back to the pool it is put back into the template's look and placement, so
// a scene object taken later never shows what the controllers of an earlier scene left on it.
#include "core/pool/PoolObjectReset.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

#include <string>
#include <typeindex>
#include <vector>

class SceneObjectReset : public Vantrel::PoolObjectReset {
public:
    // Records the object's current state as the one to return to; called on the template.
    void Record();
    // Ends every tween on the object and its components, drops components the controllers add, and restores
    // the recorded name, layer, placement and image.
    void OnReset2Cache() override;

private:
    // Component classes of the template, in attach order.
    std::vector<std::type_index> m_Components;
    std::string m_Name;
    int m_Layer = 0;
    Engine::Vec3 m_Position;
    Engine::Vec3 m_Euler;
    Engine::Vec3 m_Scale = Engine::Vec3::one();
    Engine::Vec2 m_SizeDelta;
    bool m_HasImage = false;
    Engine::Color m_Color = Engine::Color::white();
    Engine::SpritePtr m_Sprite;
    bool m_RaycastTarget = true;
    float m_FillAmount = 1.0f;
};
