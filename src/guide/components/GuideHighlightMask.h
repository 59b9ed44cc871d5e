// GuideHighlightMask: a full-screen image drawn by a highlight material that leaves its target's shape open;
// it feeds the target's extent in viewport units to the material every frame and, when the target sits in a
// scroll view, keeps the open shape inside that view.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/render/Material.h"

class GuideHighlightMask : public Engine::Behaviour {
public:
    enum class Shape { NONE = 0, Square = 1, Circle = 2, CircleSquare = 3 };

    // "shape", "target", "material" (the highlight shader's name), "rawImage" and "radiumRadio".
    void LayoutFields(Engine::PrefabFields& fields);

    Shape shape() const { return m_Shape; }
    void setShape(Shape shape) { m_Shape = shape; }
    float radiumRadio() const { return m_RadiumRadio; }
    void setRadiumRadio(float radio) { m_RadiumRadio = radio; }
    Engine::RectTransform* target() const { return m_Target.get(); }
    // A new target: the enclosing scroll view is looked up again.
    void setTarget(Engine::RectTransform* target) {
        m_Target = target;
        m_IsDirty = true;
    }
    const Engine::MaterialPtr& material() const { return m_Material; }
    void setMaterial(Engine::MaterialPtr material) { m_Material = std::move(material); }

    // A copy shares the material and follows the copies of its target and image.
    void OnCloned(const Engine::CloneMap& map) override {
        m_Target = map.Map(m_Target.get());
        m_RawImage = map.Map(m_RawImage.get());
    }

protected:
    // The screen's height over its width; the image, by default the one on this object, takes the material
    // in opaque black.
    void Awake() override;
    void Update() override;

private:
    Shape m_Shape = Shape::Square;
    Engine::Ref<Engine::RectTransform> m_Target;
    Engine::MaterialPtr m_Material;
    Engine::Ref<Engine::Image> m_RawImage;
    // The screen's height over its width.
    float m_Radio = 1.0f;
    // The round corners of CircleSquare, as a share of the smaller half size.
    float m_RadiumRadio = 1.0f;
    // The scroll view is looked up at the next update.
    bool m_IsDirty = true;
    // The enclosing scroll view's extent in viewport units (x min, y min, x max, y max).
    Engine::Vec4 m_Edge;
    bool m_NeedCheckEdge = false;
};
