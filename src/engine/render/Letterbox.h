#pragma once
// Where the fixed-size frame sits in a window of another size: scaled uniformly to fit, centred, with bars
// on the two other sides; and the largest window of the frame's shape that fits a display.
#include "engine/Math.h"

namespace Engine {

struct Letterbox {
    float x = 0.0f;     // window pixels from the left to the frame's left edge
    float y = 0.0f;     // window pixels from the top to the frame's top edge
    float scale = 1.0f; // window pixels per frame pixel

    // The fit of a frameWidth x frameHeight frame into a windowWidth x windowHeight window; a window without
    // area gives the identity.
    static Letterbox Fit(int windowWidth, int windowHeight, int frameWidth, int frameHeight);

    // Window pixel -> frame pixel (both origin top-left); points on the bars lie outside the frame.
    Vec2 WindowToFrame(Vec2 window) const { return {(window.x - x) / scale, (window.y - y) / scale}; }
    // The frame's rectangle in window pixels.
    Rect Destination(int frameWidth, int frameHeight) const {
        return {x, y, frameWidth * scale, frameHeight * scale};
    }
};

// Width and height of the largest window with the frame's aspect that fits in an area of the given size
// (each at least 1).
Vec2 FitWindowSize(int areaWidth, int areaHeight, int frameWidth, int frameHeight);

} // namespace Engine
