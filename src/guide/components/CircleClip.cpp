/*
 * Sizes a circular opening to its target and, when animated, shrinks it there from a radius that
 * covers the canvas. RefreshMask sets the goal and the starting radius; Update then eases the
 * shown radius and writes it to the same material.
 */
#include "guide/components/CircleClip.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

#include <algorithm>
#include <limits>

void CircleClip::RefreshMask(Engine::RectTransform* target, bool playAnim, float radius,
                             Engine::Vec2 offset) {
    if (target == nullptr) return;
    m_PlayAnim = playAnim;
    const std::array<Engine::Vec2, 4> corners = CanvasCorners(*target);
    const Engine::Vec2 centre = Centre(corners);
    // Half the diagonal reaches the corners, so the whole target fits: a 60 by 80 target has
    // diagonal 100, and a requested radius of 40 becomes 50.
    m_Radius = std::max(radius, Engine::Vec2::Distance(corners[0], corners[2]) * 0.5f);
    m_Material = CentredMaterial("UIClip/Circle", centre, offset);
    if (!m_Material) return;
    if (!playAnim) {
        m_Material->SetFloat("_Slider", m_Radius);
        return;
    }
    // Grows the starting radius to the farthest canvas corner; a larger radius still held from
    // before is kept.
    if (const Engine::Canvas* canvas = ParentCanvas())
        for (const Engine::Vec2 corner : CanvasCorners(*canvas->rectTransform()))
            m_CurrentRadius = std::max(m_CurrentRadius, Engine::Vec2::Distance(centre, corner));
    m_Material->SetFloat("_Slider", m_CurrentRadius);
}

void CircleClip::Update() {
    if (!m_PlayAnim) return;
    const float before = m_CurrentRadius;
    // _shrinkVelocity carries the speed from one frame to the next, and the infinite limit leaves
    // that speed uncapped.
    m_CurrentRadius = Engine::SmoothDamp(m_CurrentRadius, m_Radius, _shrinkVelocity, _shrinkTime,
                                         std::numeric_limits<float>::infinity(), Engine::Time::deltaTime());
    // Once the radius has settled the material is no longer written.
    if (m_Material && !Engine::Approximately(before, m_CurrentRadius))
        m_Material->SetFloat("_Slider", m_CurrentRadius);
}
