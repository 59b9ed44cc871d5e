// HoleMgr: the hole mask of UIClipPanel: its image is drawn dark by the hole shader except over up to four
// holes, the rectangles of other images, and a touch inside a drawn hole passes through to what lies below.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/render/Material.h"
#include "engine/ui/EventInterfaces.h"

#include <vector>

class HoleMgr : public Engine::Behaviour, public Engine::IRaycastFilter {
public:
    static constexpr bool kNeedsRectTransform = true;
    // The hole slots the hole shader draws.
    static constexpr int kShaderHoleSlots = 4;

    // "maxHoleCount".
    void LayoutFields(Engine::PrefabFields& fields) { fields.Field("maxHoleCount", maxHoleCount); }

    // A new hole material on the image, keeping the images as the holes (the previous list is dropped).
    void SetHoles(const std::vector<Engine::Image*>& holes);
    // Sets the hole slots 1 to maxHoleCount from the holes; nothing without holes or slots.
    void RefreshHole();
    // Hit everywhere without holes; otherwise not inside a drawn hole's world rectangle (left and bottom
    // edges in, right and top edges out).
    bool IsRaycastLocationValid(Engine::Vec2 screenPoint, const Engine::Camera* eventCamera) const override;

    const Engine::MaterialPtr& holeMaterial() const { return material; }
    // The holes that are still there, in order.
    std::vector<Engine::Image*> holes() const;

    Engine::RectTransform* _rectTransform = nullptr;
    Engine::MaterialPtr material;
    std::vector<Engine::Ref<Engine::Image>> holeImageList;
    // Hole slots set by RefreshHole; only the shader's four are drawn.
    int maxHoleCount = kShaderHoleSlots;

protected:
    // Caches its rectangle and puts a new hole material on its image.
    void Awake() override;

private:
    void NewMaterial();
    // The holes that are drawn: the first of the holes, up to the slots.
    std::vector<Engine::Image*> DrawnHoles() const;
};
