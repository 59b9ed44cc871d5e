#pragma once
// Canvas: the root of a drawn UI tree. A root canvas is laid out as the 750 x 1334 reference canvas fitted
// into the frame (canvas units: y up, origin at the centre); canvases draw in sortingOrder, ties in hierarchy
// order. A nested canvas with overrideSorting draws as a layer of its own.
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace Engine {

class RectTransform;

class Canvas : public Behaviour {
public:
    static constexpr bool kNeedsRectTransform = true;
    static constexpr float kReferenceWidth = 750.0f;
    static constexpr float kReferenceHeight = 1334.0f;

    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    bool overrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool value) { m_OverrideSorting = value; }

    // No canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Draws as its own layer: a root canvas, or a nested one with overrideSorting.
    bool isLayer() const { return isRootCanvas() || m_OverrideSorting; }
    RectTransform* rectTransform() const;

    // Frame pixels per canvas unit, and the canvas size in canvas units, for a frame of the given size.
    static float ScaleFactorFor(int frameWidth, int frameHeight);
    static Vec2 CanvasSizeFor(int frameWidth, int frameHeight);
    // For the running App's frame.
    static float scaleFactor();
    static Vec2 canvasSize();
    // Screen pixels (origin bottom-left) <-> canvas world units (origin centre).
    static Vec2 ScreenToWorld(Vec2 screen);
    static Vec2 WorldToScreen(const Vec3& world);

    // Places a root canvas's RectTransform over the whole canvas; done on awake and before each render.
    void FitToScreen();

protected:
    void Awake() override { FitToScreen(); }

private:
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
};

} // namespace Engine
