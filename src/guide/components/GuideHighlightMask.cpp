/*
 * Drives a highlight material from the target's position. Awake puts the material on the image and
 * fixes the screen ratio; Update then measures the target anew each frame, so the opening follows
 * it as it moves. The search for an enclosing scroll view is costlier and runs only after the
 * dirty flag is set.
 */
#include "guide/components/GuideHighlightMask.h"

#include "engine/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "guide/components/GuideCamera.h"
#include "guide/components/RectTransformHelper.h"

#include <algorithm>
#include <string>

void GuideHighlightMask::LayoutFields(Engine::PrefabFields& fields) {
    fields.Property<Shape>(
        "shape", [this] { return m_Shape; }, [this](Shape shape) { m_Shape = shape; });
    fields.Reference("target", m_Target);
    // The field is stored as a shader name; reading it in creates a new material, so layouts do
    // not share one through this field.
    fields.Property<std::string>(
        "material", [this] { return m_Material ? m_Material->shaderName() : std::string(); },
        [this](const std::string& shader) { m_Material = Engine::Material::Create(shader); });
    fields.Reference("rawImage", m_RawImage);
    fields.Field("radiumRadio", m_RadiumRadio);
}

void GuideHighlightMask::Awake() {
    const float aspect = GuideCamera::Aspect();
    // The inverse of the aspect: 1920 by 1080 gives 0.5625. A zero aspect falls back to 1.
    m_Radio = aspect != 0.0f ? 1.0f / aspect : 1.0f;
    if (!m_RawImage) m_RawImage = GetComponent<Engine::Image>();
    if (Engine::Image* image = m_RawImage.get()) {
        image->SetMaterial(m_Material);
        image->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    }
}

void GuideHighlightMask::Update() {
    Engine::RectTransform* target = m_Target.get();
    // Returning here leaves m_IsDirty set, so the scroll view search waits until there is a target
    // and a material.
    if (target == nullptr || !m_Material) return;
    if (m_IsDirty) {
        const auto* scroll = target->gameObject()->GetComponentInParent<Engine::ScrollRect>();
        m_NeedCheckEdge = scroll != nullptr && scroll->gameObject()->rectTransform() != nullptr;
        if (m_NeedCheckEdge) {
            const auto [min, max] =
                RectTransformHelper::GetRectTransformViewPort(*scroll->gameObject()->rectTransform());
            // Measured once per target; a scroll view that moves or resizes later keeps this edge
            // until setTarget is called again.
            m_Edge = {min.x, min.y, max.x, max.y};
        }
        m_IsDirty = false;
    }
    const auto [min, max] = RectTransformHelper::GetRectTransformViewPort(*target);
    // 0.49 makes the opening slightly smaller than the target: an extent from 0.2 to 0.6 gives
    // 0.196 rather than 0.2.
    const float halfWidth = (max.x - min.x) * 0.49f, halfHeight = (max.y - min.y) * 0.49f;
    m_Material->SetFloat("_CenterX", (min.x + max.x) * 0.5f);
    m_Material->SetFloat("_CenterY", (min.y + max.y) * 0.5f);
    m_Material->SetFloat("_Width", halfWidth);
    m_Material->SetFloat("_Height", halfHeight);
    m_Material->SetFloat("_Radio", m_Radio);
    m_Material->SetInt("_Shape", static_cast<int>(m_Shape));
    // Based on the smaller half size so the corners fit both ways: halves 0.196 and 0.1 with a
    // share of 0.5 give 0.05.
    if (m_Shape == Shape::CircleSquare)
        m_Material->SetFloat("_Radium", std::min(halfWidth, halfHeight) * m_RadiumRadio);
    if (m_NeedCheckEdge) {
        m_Material->SetFloat("_CheckEdge", 1.0f);
        m_Material->SetVector("_Edge", m_Edge);
    } else {
        // Written explicitly because the material keeps its values: after a target in a scroll
        // view, the next one would still be cut at the old edge.
        m_Material->SetFloat("_CheckEdge", -1.0f);
    }
}
