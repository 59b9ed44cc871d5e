/*
 * Takes a snapshot of one object in Record and writes it back in OnReset2Cache. The two walk the
 * same fields, so a value added to one belongs in the other too. Record has to come first: with an
 * empty type list the reset would remove every component except this one.
 */
#include "stage/panels/SceneObjectReset.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

void SceneObjectReset::Record() {
    Engine::GameObject* go = gameObject();
    m_Components.clear();
    for (const Engine::Component* component : go->GetAllComponents())
        m_Components.emplace_back(typeid(*component));
    m_Name = go->name();
    m_Layer = go->layer();
    Engine::Transform* t = transform();
    m_Position = t->localPosition();
    m_Euler = t->localEulerAngles();
    m_Scale = t->localScale();
    if (const Engine::RectTransform* rect = go->rectTransform()) m_SizeDelta = rect->sizeDelta();
    const auto* image = go->GetComponent<Engine::Image>();
    m_HasImage = image != nullptr;
    // Without an image the fields below keep their defaults, and m_HasImage stops the reset from
    // applying them.
    if (!image) return;
    m_Color = image->color();
    m_Sprite = image->sprite();
    m_RaycastTarget = image->raycastTarget();
    m_FillAmount = image->fillAmount();
}

void SceneObjectReset::OnReset2Cache() {
    Engine::GameObject* go = gameObject();
    for (Engine::Component* component : go->GetAllComponents()) {
        // Tweens end before any value is restored, since one still running would write over it;
        // this component's own are included, hence the order before the skip.
        Engine::Tweens::Kill(component);
        if (component == this) continue;
        // Types are compared exactly and not counted: a second component of a recorded type stays,
        // while a subclass of one goes.
        const std::type_index type(typeid(*component));
        if (std::find(m_Components.begin(), m_Components.end(), type) == m_Components.end())
            go->RemoveComponent(component);
    }
    go->SetName(m_Name);
    go->SetLayer(m_Layer);
    Engine::Transform* t = transform();
    t->SetLocalPosition(m_Position);
    t->SetLocalEulerAngles(m_Euler);
    t->SetLocalScale(m_Scale);
    if (Engine::RectTransform* rect = go->rectTransform()) rect->SetSizeDelta(m_SizeDelta);
    auto* image = go->GetComponent<Engine::Image>();
    if (!m_HasImage || !image) return;
    image->SetColor(m_Color);
    image->SetSprite(m_Sprite);
    image->SetRaycastTarget(m_RaycastTarget);
    image->SetFillAmount(m_FillAmount);
}
