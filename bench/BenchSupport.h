#pragma once
// Set-up shared by the frame benchmarks: an app on the manual clock with its persistent folder in a fresh
// temporary directory, and the frame-rate counter every one of them reports.
#include "engine/App.h"

#include <benchmark/benchmark.h>

#include <chrono>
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

} // namespace BenchSupport
