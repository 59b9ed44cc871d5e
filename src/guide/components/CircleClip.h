// CircleClip: a clip mask that leaves a circle around its target open, drawn by "UIClip/Circle" on its
// image; with the animation on, the circle starts wide enough to clear the whole canvas and shrinks onto the
// target.
#pragma once

#include "engine/render/Material.h"
#include "guide/components/BaseUIClip.h"

class CircleClip : public BaseUIClip {
public:
    // The radius is the larger of `radius` and half the target's diagonal (canvas units); a new material
    // centred on the target (moved by `offset`) goes on the image.
    void RefreshMask(Engine::RectTransform* target, bool playAnim, float radius,
                     Engine::Vec2 offset) override;

    bool m_PlayAnim = false;
    // The circle's radius around the target, canvas units.
    float m_Radius = 0.0f;
    Engine::MaterialPtr m_Material;
    // The radius shown while shrinking, canvas units.
    float m_CurrentRadius = 0.0f;
    // Of the shrinking, canvas units per second.
    float _shrinkVelocity = 0.0f;
    // Smoothing time of the shrinking, seconds.
    float _shrinkTime = 0.2f;

protected:
    // Moves the shown radius towards the target one while the animation is on.
    void Update() override;
};
