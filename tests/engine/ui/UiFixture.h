#pragma once
// A headless App with a root canvas, and helpers to build UI objects at canvas points and read the frame
// (canvas units: origin at the centre, y up; the 750 x 1334 frame maps one unit to one pixel).
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/render/Renderer.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace UiTest {

inline bool Near(const Engine::Color& a, const Engine::Color& b, float tolerance = 0.03f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

// PNG bytes of a width x height image filled by rows of colours: fills[i] covers columns
// [i * width / n, (i + 1) * width / n).
std::vector<std::uint8_t> MakePng(int width, int height, const std::vector<Engine::Color>& fills);

class UiFixture : public ::testing::Test {
public:
    void SetUp() override;

    Engine::GameObject* MakeRect(const std::string& name, Engine::Transform* parent, Engine::Vec2 centre,
                                 Engine::Vec2 size);
    Engine::Image* MakeImage(const std::string& name, Engine::Transform* parent, Engine::Vec2 centre,
                             Engine::Vec2 size, Engine::Color color);
    // Screen point (pixels, origin bottom-left) of a canvas point.
    static Engine::Vec2 Screen(Engine::Vec2 canvasPoint) {
        return {375.0f + canvasPoint.x, 667.0f + canvasPoint.y};
    }
    // The centre of an object's rectangle in canvas units.
    static Engine::Vec2 CentreOf(const Engine::GameObject* object);
    Engine::FramePixels Frame();
    static Engine::Color At(const Engine::FramePixels& frame, Engine::Vec2 canvasPoint) {
        return frame.At(static_cast<int>(std::floor(375.0f + canvasPoint.x)),
                        static_cast<int>(std::floor(667.0f - canvasPoint.y)));
    }
    void Step(int frames = 1) { app.Step(frames); }

    TestSupport::HeadlessApp app;
    Engine::GameObject* canvas = nullptr;
};

} // namespace UiTest
