#pragma once
// Set-up shared by the frame benchmarks: an app on the manual clock with its persistent folder in a fresh
// temporary directory, the frame-rate counter every one of them reports, and the renderer's per-frame
// counters.
#include "engine/App.h"
#include "engine/render/Renderer.h"
#include "support/CountedAllocations.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace BenchSupport {

class BenchApp {
public:
    // options: the manual clock and the persistent folder (below a new folder named from `prefix`) are set
    // here; the rest is kept.
    BenchApp(const std::string& prefix, Engine::AppOptions options) {
        m_Dir = std::filesystem::temp_directory_path() /
                (prefix + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        options.manualClock = true;
        options.persistentDataPath = (m_Dir / "persistent").string();
        m_App = std::make_unique<Engine::App>(options);
        // As the game sets it at start-up: frames are paced by the frame rate, not by the display.
        m_App->SetVSyncCount(0);
    }
    // The app closes before its folder is removed.
    ~BenchApp() {
        m_App.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_Dir, ec);
    }
    BenchApp(const BenchApp&) = delete;
    BenchApp& operator=(const BenchApp&) = delete;

    Engine::App& app() { return *m_App; }

private:
    std::filesystem::path m_Dir;
    std::unique_ptr<Engine::App> m_App;
};

// Frames per second of the timed loop, as the "fps" counter.
inline void CountRate(benchmark::State& state) {
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Sums the renderer's counters over the timed frames and reports their per-frame means as "draws" (geometry
// calls), "switches" (texture changes between calls), "rasters" (text runs rasterised) and "allocs" (heap
// allocations on the main thread during the frame).
class RenderCounters {
public:
    void Add(const Engine::RenderStats& stats, std::int64_t allocations) {
        m_Draws += stats.drawCalls;
        m_Switches += stats.textureSwitches;
        m_Rasters += stats.textRasterisations;
        m_Allocations += allocations;
        ++m_Frames;
    }
    void Report(benchmark::State& state) const {
        const double frames = m_Frames > 0 ? static_cast<double>(m_Frames) : 1.0;
        state.counters["draws"] = static_cast<double>(m_Draws) / frames;
        state.counters["switches"] = static_cast<double>(m_Switches) / frames;
        state.counters["rasters"] = static_cast<double>(m_Rasters) / frames;
        state.counters["allocs"] = static_cast<double>(m_Allocations) / frames;
    }

private:
    std::int64_t m_Draws = 0;
    std::int64_t m_Switches = 0;
    std::int64_t m_Rasters = 0;
    std::int64_t m_Allocations = 0;
    std::int64_t m_Frames = 0;
};

// Runs `frame` (one frame of the app, or its render alone) and adds its counters.
template <class F> void CountFrame(Engine::App& app, RenderCounters& counters, F&& frame) {
    std::int64_t allocations = 0;
    {
        CountedAllocations count;
        frame();
        allocations = count.count();
    }
    counters.Add(app.renderer().stats(), allocations);
}

} // namespace BenchSupport
