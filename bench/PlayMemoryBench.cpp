// Peak memory (resident-set high-water mark) of the game played headless on the built package: the title,
// stage 1-1 started from it, then the demo stages played by tapping every scene object and button shown in
// turn, with a drag and a pinch now and then, until the round budget is spent.
#include "support/PlaySession.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

constexpr int kRounds = 60;

// The process's resident-set high-water mark in bytes (0 when it cannot be read).
double PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024.0;
    return 0;
}

void BM_PlayDemoChapterPeakMemory(benchmark::State& state) {
    if (!BenchSupport::PlaySession::PackageBuilt()) {
        state.SkipWithError("the content package is not built");
        return;
    }
    const double before = PeakResidentBytes();
    int stageRounds = 0;
    for (auto _ : state) {
        // Fifth-size frames: the stage logic and the assets are the same.
        BenchSupport::PlaySession session(150, 267);
        if (!session.WaitForTitle()) {
            state.SkipWithError("the title did not open");
            return;
        }
        session.player().Wait(60);
        for (int round = 0; round < kRounds; ++round)
            if (session.PlayRound(round)) ++stageRounds;
    }
    state.counters["peak_rss_MiB"] = PeakResidentBytes() / (1024.0 * 1024.0);
    state.counters["rss_before_MiB"] = before / (1024.0 * 1024.0);
    state.counters["stage_rounds"] = stageRounds;
}
BENCHMARK(BM_PlayDemoChapterPeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
