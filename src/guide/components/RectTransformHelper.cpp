/*
 * Projects opposite corners 0 and 2 of the target through GuideCamera; each call overwrites the
 * shared s_Corners.
 */
#include "guide/components/RectTransformHelper.h"

#include "engine/RectTransform.h"
#include "guide/components/GuideCamera.h"

std::pair<Engine::Vec2, Engine::Vec2>
RectTransformHelper::GetRectTransformViewPort(const Engine::RectTransform& target) {
    s_Corners = target.GetWorldCorners();
    return {GuideCamera::WorldToViewport(s_Corners[0]), GuideCamera::WorldToViewport(s_Corners[2])};
}
