/*
 * Fits a frame into another area by the smaller of the two axis ratios, giving either a float
 * placement with bars or whole window dimensions.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight, int frameWidth, int frameHeight) {
    if (windowWidth <= 0 || windowHeight <= 0 || frameWidth <= 0 || frameHeight <= 0) return {};
    // A 400x300 frame in a 1000x600 window has ratios 2.5 and 2, so the scale is 2 and x is (1000
    // - 800) * 0.5 = 100.
    const float scale = std::min(windowWidth / float(frameWidth), windowHeight / float(frameHeight));
    return {(windowWidth - frameWidth * scale) * 0.5f, (windowHeight - frameHeight * scale) * 0.5f, scale};
}

Vec2 FitWindowSize(int areaWidth, int areaHeight, int frameWidth, int frameHeight) {
    if (areaWidth <= 0 || areaHeight <= 0 || frameWidth <= 0 || frameHeight <= 0)
        return {float(std::max(1, frameWidth)), float(std::max(1, frameHeight))};
    const double scale = std::min(areaWidth / double(frameWidth), areaHeight / double(frameHeight));
    // The 1e-6 stops a product just below a whole number from losing a pixel.
    const double w = std::clamp(std::floor(frameWidth * scale + 1e-6), 1.0, double(areaWidth));
    const double h = std::clamp(std::floor(frameHeight * scale + 1e-6), 1.0, double(areaHeight));
    return {float(w), float(h)};
}

} // namespace Engine
