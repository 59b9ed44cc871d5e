// Frame hitches of the real game at full size (750 x 1334, GL offscreen): a long play run through the demo
// chapter from a first start and a long idle in a stage scene. Each reports the mean, the 99th percentile
// and the worst frame in milliseconds of wall time, the same of the main thread's own processor time (what
// the game's logic and draw walk cost, without the rasteriser's threads or other programs on the machine),
// the whole process's processor time per frame, and the renderer's per-frame counters. The play run
// reports the frames drawn behind the loading and transition screens (a stage loading) on their own.
#include "support/PlaySession.h"

#include "engine/App.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kIdleFrames = 60 * 90; // a minute and a half
constexpr int kPlayRounds = 160;
// Rounds allowed for the first start (title, introduction, first stage) before the idle run.
constexpr int kReachStageRounds = 200;

using Clock = std::chrono::steady_clock;

double CpuMs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Times of frames in milliseconds.
class FrameTimes {
public:
    void Add(double ms) { m_Times.push_back(ms); }
    // Sets "<prefix>mean_ms", "<prefix>p99_ms" and "<prefix>worst_ms"; with `count`, "<prefix>frames" too.
    void Report(benchmark::State& state, const std::string& prefix, bool count) const {
        std::vector<double> sorted = m_Times;
        std::sort(sorted.begin(), sorted.end());
        double sum = 0;
        for (double t : sorted)
            sum += t;
        const double n = static_cast<double>(sorted.size());
        state.counters[prefix + "mean_ms"] = sorted.empty() ? 0.0 : sum / n;
        state.counters[prefix + "p99_ms"] =
            sorted.empty() ? 0.0 : sorted[static_cast<std::size_t>(0.99 * (n - 1))];
        state.counters[prefix + "worst_ms"] = sorted.empty() ? 0.0 : sorted.back();
        if (count) state.counters[prefix + "frames"] = n;
    }

private:
    std::vector<double> m_Times;
};

// Times every frame of the app from its frame callback to the next one. Each callback first waits for the
// GPU to finish the frame before, so a time is one whole frame (logic, drawing and the GPU's part) with no
// work carried over from frames the benchmark stepped faster than the GPU drew them. A frame during which
// the loading screen or the stage-to-stage transition was up counts as loading.
class FrameTimer {
public:
    explicit FrameTimer(BenchSupport::PlaySession& session) : m_Session(session) {
        m_Token = session.app().AddFrameCallback([this] { Tick(); });
    }
    ~FrameTimer() { m_Session.app().RemoveFrameCallback(m_Token); }
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    // The next interval is not a frame (the benchmark did work of its own between frames).
    void Skip() { m_Timed = false; }

    void Report(benchmark::State& state) const {
        m_Wall.Report(state, "", true);
        m_Cpu.Report(state, "cpu_", false);
        m_LoadingWall.Report(state, "loading_", true);
        const double frames = m_Frames > 0 ? static_cast<double>(m_Frames) : 1.0;
        state.counters["process_cpu_ms"] = m_ProcessCpu / frames;
        state.counters["draws"] = static_cast<double>(m_Stats.drawCalls) / frames;
        state.counters["switches"] = static_cast<double>(m_Stats.textureSwitches) / frames;
        state.counters["rasters"] = static_cast<double>(m_Stats.textRasterisations) / frames;
    }

private:
    void Tick() {
        m_Session.app().renderer().Finish();
        const Clock::time_point now = Clock::now();
        const double cpu = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        const double processCpu = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const bool covered = m_Session.Covered();
        if (m_Timed) {
            const double wall = std::chrono::duration<double, std::milli>(now - m_Last).count();
            if (covered || m_WasCovered) {
                m_LoadingWall.Add(wall);
            } else {
                m_Wall.Add(wall);
                m_Cpu.Add(cpu - m_LastCpu);
                m_ProcessCpu += processCpu - m_LastProcessCpu;
                ++m_Frames;
                const Engine::RenderStats& stats = m_Session.app().renderer().stats();
                m_Stats.drawCalls += stats.drawCalls;
                m_Stats.textureSwitches += stats.textureSwitches;
                m_Stats.textRasterisations += stats.textRasterisations;
            }
        }
        m_WasCovered = covered;
        m_Timed = true;
        // The look at the screens is not the frame's.
        m_LastCpu = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        m_LastProcessCpu = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        m_Last = Clock::now();
    }

    BenchSupport::PlaySession& m_Session;
    Engine::CallbackToken m_Token = 0;
    FrameTimes m_Wall, m_Cpu, m_LoadingWall;
    Engine::RenderStats m_Stats; // summed over the timed frames
    Clock::time_point m_Last{};
    double m_LastCpu = 0;        // ms of the main thread's processor time
    double m_LastProcessCpu = 0; // ms of every thread's
    double m_ProcessCpu = 0;     // ms summed over the timed frames
    std::int64_t m_Frames = 0;
    bool m_Timed = false;
    bool m_WasCovered = false;
};

// The play run first: its counters are a superset of the idle run's (one CSV header per program).
void BM_PlayChapter(benchmark::State& state) {
    if (!BenchSupport::PlaySession::PackageBuilt()) {
        state.SkipWithError("the content package is not built");
        return;
    }
    for (auto _ : state) {
        BenchSupport::PlaySession session(750, 1334);
        if (!session.WaitForTitle()) {
            state.SkipWithError("the title did not open");
            return;
        }
        FrameTimer timer(session);
        int stageRounds = 0;
        for (int round = 0; round < kPlayRounds; ++round) {
            stageRounds += session.PlayRound(round) ? 1 : 0;
            timer.Skip(); // the next round looks for what to tap
        }
        timer.Report(state);
        state.counters["stage_rounds"] = stageRounds;
    }
}
BENCHMARK(BM_PlayChapter)->Iterations(1)->Unit(benchmark::kSecond);

void BM_IdleInStage(benchmark::State& state) {
    if (!BenchSupport::PlaySession::PackageBuilt()) {
        state.SkipWithError("the content package is not built");
        return;
    }
    for (auto _ : state) {
        BenchSupport::PlaySession session(750, 1334);
        bool inStage = false;
        if (session.WaitForTitle())
            for (int round = 0; !inStage && round < kReachStageRounds; ++round)
                inStage = session.PlayRound(round) && session.InStage();
        if (!inStage) {
            state.SkipWithError("no stage was reached");
            return;
        }
        session.player().Wait(120);
        FrameTimer timer(session);
        session.player().Wait(kIdleFrames);
        timer.Report(state);
    }
}
BENCHMARK(BM_IdleInStage)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
