/*
 * Opens a rectangle around a target by writing its half sizes to the clip material. RefreshMask
 * measures the target, makes the material and sets the starting size; while m_PlayAnim is set,
 * Update then eases the current half sizes towards the target ones. A null target leaves the
 * earlier mask and its animation untouched.
 */
#include "guide/components/SquareClip.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

#include <algorithm>
#include <limits>

void SquareClip::RefreshMask(Engine::RectTransform* target, bool playAnim, float radius,
                             Engine::Vec2 offset) {
    if (target == nullptr) return;
    m_PlayAnim = playAnim;
    const std::array<Engine::Vec2, 4> corners = CanvasCorners(*target);
    const Engine::Vec2 centre = Centre(corners);
    // Half sizes, since the opening is measured from its centre: a target of 200 by 80 gives 100
    // and 40.
    _targetOffsetX = Engine::Vec2::Distance(corners[0], corners[3]) * 0.5f;
    _targetOffsetY = Engine::Vec2::Distance(corners[0], corners[1]) * 0.5f;
    m_Material = CentredMaterial("UIClip/Square", centre, offset);
    if (!m_Material) return;
    if (!playAnim) {
        m_Material->SetFloat("_SliderX", _targetOffsetX);
        m_Material->SetFloat("_SliderY", _targetOffsetY);
        return;
    }
    if (const Engine::Canvas* canvas = ParentCanvas()) {
        const std::array<Engine::Vec2, 4> canvasCorners = CanvasCorners(*canvas->rectTransform());
        // Corners 0 and 2 feed X, 1 and 3 feed Y, and the larger value wins; from zero, a target
        // in the middle of a 600 by 800 canvas starts both at 500.
        for (std::size_t i = 0; i < canvasCorners.size(); ++i) {
            const float distance = Engine::Vec2::Distance(centre, canvasCorners[i]);
            float& current = i % 2 == 0 ? _currentOffsetX : _currentOffsetY;
            current = std::max(current, distance);
        }
    }
    m_Material->SetFloat("_SliderX", _currentOffsetX);
    m_Material->SetFloat("_SliderY", _currentOffsetY);
}

void SquareClip::Update() {
    if (!m_PlayAnim) return;
    constexpr float kNoLimit = std::numeric_limits<float>::infinity();
    const float delta = Engine::Time::deltaTime();
    const float beforeX = _currentOffsetX, beforeY = _currentOffsetY;
    _currentOffsetX =
        Engine::SmoothDamp(_currentOffsetX, _targetOffsetX, _shrinkVelocityX, _shrinkTime, kNoLimit, delta);
    _currentOffsetY =
        Engine::SmoothDamp(_currentOffsetY, _targetOffsetY, _shrinkVelocityY, _shrinkTime, kNoLimit, delta);
    if (!m_Material) return;
    // Once a step no longer changes a size noticeably, the material is left alone.
    if (!Engine::Approximately(beforeX, _currentOffsetX)) m_Material->SetFloat("_SliderX", _currentOffsetX);
    if (!Engine::Approximately(beforeY, _currentOffsetY)) m_Material->SetFloat("_SliderY", _currentOffsetY);
}
