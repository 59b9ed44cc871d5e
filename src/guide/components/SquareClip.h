// SquareClip: a clip mask that leaves a rectangle around its target open, drawn by "UIClip/Square" on its
// image; with the animation on, the rectangle starts wide enough to clear the whole canvas and shrinks onto
// the target.
#pragma once

#include "engine/render/Material.h"
#include "guide/components/BaseUIClip.h"

class SquareClip : public BaseUIClip {
public:
    // Half the target's width and height (canvas units) around its centre moved by `offset`; the radius is
    // not used. A new material goes on the image.
    void RefreshMask(Engine::RectTransform* target, bool playAnim, float radius,
                     Engine::Vec2 offset) override;

    bool m_PlayAnim = false;
    // The open rectangle's half width and half height around the target, canvas units.
    float _targetOffsetX = 0.0f;
    float _targetOffsetY = 0.0f;
    Engine::MaterialPtr m_Material;
    // The half sizes shown while shrinking, canvas units.
    float _currentOffsetX = 0.0f;
    float _currentOffsetY = 0.0f;
    // Smoothing time of the shrinking, seconds.
    float _shrinkTime = 0.2f;
    // Of the shrinking, canvas units per second.
    float _shrinkVelocityX = 0.0f;
    float _shrinkVelocityY = 0.0f;

protected:
    // Moves the shown half sizes towards the target ones while the animation is on.
    void Update() override;
};
