// Frame time of a full 750 x 1334 UI frame: 300 rotated, blended sprite images and 50 lines of text (one of
// them rich text), drawn offscreen and into a window's render target when a display is there; each beside
// the same frame drawn by a plain SDL program.
#include "BenchSupport.h"
#include "PlainSdlFrame.h"

#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

using namespace Engine;

namespace {

class Scene {
public:
    // The window is the reference program's size.
    explicit Scene(bool headless)
        : m_App("quorvane-render-bench-",
                AppOptions{.headless = headless,
                           .windowWidth = BenchSupport::PlainSdlFrame::kWindowWidth,
                           .windowHeight = BenchSupport::PlainSdlFrame::kWindowHeight}) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto sprite = Sprite::Create(Texture::Solid(64, 64, Color(0.9f, 0.6f, 0.2f, 1.0f), "quad"));
        for (int i = 0; i < 300; ++i) {
            GameObject* go = GameObject::Create("Image" + std::to_string(i), canvas->transform());
            go->rectTransform()->SetAnchoredPosition(
                {-330.0f + (i % 15) * 47.0f, -640.0f + (i / 15) * 64.0f});
            go->rectTransform()->SetSizeDelta({60.0f, 60.0f});
            go->transform()->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(i * 7 % 360)});
            Image* image = go->AddComponent<Image>();
            image->SetSprite(sprite);
            image->SetColor(Color(1.0f, 1.0f, 1.0f, 0.7f));
        }
        for (int i = 0; i < 50; ++i) {
            GameObject* go = GameObject::Create("Line" + std::to_string(i), canvas->transform());
            go->rectTransform()->SetAnchoredPosition({0.0f, 640.0f - i * 26.0f});
            go->rectTransform()->SetSizeDelta({740.0f, 26.0f});
            Text* text = go->AddComponent<Text>();
            text->SetFontSize(22);
            text->SetText(i == 0
                              ? "<color=#ff4040>Chapter 1</color> The lighthouse keeper's logbook"
                              : "Line " + std::to_string(i) + ": the tide came in before the lamp was lit");
        }
    }

    App& app() { return m_App.app(); }

private:
    BenchSupport::BenchApp m_App;
};

// Offscreen, each frame is also read back, as a test or a screenshot does; the reference does the same.
void RunFrames(benchmark::State& state, Scene& scene, bool readBack) {
    scene.app().StepFrame(1.0 / 60.0); // first frame rasterises the text runs
    BenchSupport::RenderCounters counters;
    FramePixels pixels;
    for (auto _ : state) {
        BenchSupport::CountFrame(scene.app(), counters, [&] { scene.app().StepFrame(1.0 / 60.0); });
        if (readBack) scene.app().renderer().Capture(pixels);
    }
    BenchSupport::CountRate(state);
    counters.Report(state);
    state.SetLabel(scene.app().renderer().driverName());
}

void BM_FrameOffscreen(benchmark::State& state) {
    Scene scene(true);
    RunFrames(state, scene, true);
}
BENCHMARK(BM_FrameOffscreen)->Unit(benchmark::kMillisecond);

void BM_FrameWindowed(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display");
        return;
    }
    Scene scene(false);
    if (scene.app().headless()) {
        state.SkipWithError("no window renderer");
        return;
    }
    RunFrames(state, scene, false);
}
BENCHMARK(BM_FrameWindowed)->Unit(benchmark::kMillisecond);

void RunReference(benchmark::State& state, bool offscreen) {
    BenchSupport::PlainSdlFrame reference(offscreen);
    if (!reference.ready()) {
        state.SkipWithError(reference.error());
        return;
    }
    reference.Frame();
    for (auto _ : state)
        reference.Frame();
    BenchSupport::CountRate(state);
}

void BM_ReferenceOffscreen(benchmark::State& state) {
    RunReference(state, true);
}
BENCHMARK(BM_ReferenceOffscreen)->Unit(benchmark::kMillisecond);

void BM_ReferenceWindowed(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display");
        return;
    }
    RunReference(state, false);
}
BENCHMARK(BM_ReferenceWindowed)->Unit(benchmark::kMillisecond);

} // namespace
