#pragma once
// Engine::App: the one application object. It owns the clock, scene, input, renderer, preferences, paths,
// routines, per-frame callbacks, the main-thread dispatcher and the worker pool, and runs the frame:
// input poll -> start + update pass -> routines -> late-update pass -> frame callbacks -> dispatcher drain
// -> render -> end-of-frame frees.
#include "engine/AsyncOperation.h"
#include "engine/Clock.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class SceneGraph;
class InputState;
class Renderer;
class Prefs;
class Paths;
class RoutineRunner;
class WorkerPool;
class Dispatcher;
class SceneManagerState;
struct FramePixels;

struct AppOptions {
    // No window: the frame is drawn offscreen (GL through SDL's offscreen video driver, or the software
    // renderer where no GL context can be made); also chosen automatically when no display is available.
    bool headless = false;
    // Draw with the software renderer even where a GL context can be made (to compare the two).
    bool softwareRendering = false;
    // Frames advance only through StepFrame(dt) by exactly dt (deterministic tests).
    bool manualClock = false;
    std::string title = "Quorvane";
    // Window size in pixels; 0: the largest size of the frame's shape that fits the display.
    int windowWidth = 0;
    int windowHeight = 0;
    // Size of the rendered frame in pixels (the screen the game sees).
    int frameWidth = 750;
    int frameHeight = 1334;
    // Persistent data folder (created when missing). Empty: the user's data folder.
    std::string persistentDataPath;
    // The built content package; streaming assets and application data default to places inside it.
    std::string packageDir;
    std::string streamingAssetsPath; // empty: packageDir + "/StreamingAssets"
    std::string dataPath;            // empty: packageDir
    // Worker threads; 0 picks a small count from the hardware.
    int workerThreads = 0;
};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

using CallbackToken = std::uint64_t;

class App {
public:
    explicit App(AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The running App, or nullptr.
    static App* Instance();
    // The running App; throws std::logic_error when there is none.
    static App& Get();

    const AppOptions& options() const { return m_Options; }
    bool headless() const { return m_Headless; }

    // Runs one frame. With the manual clock it advances by exactly dt seconds; otherwise dt is ignored and
    // the real time since the last frame is used.
    void StepFrame(double dt = 1.0 / 60.0);
    // Runs frames until quit, paced to targetFrameRate. With maxFrames >= 0, after that many frames it quits
    // exactly as when the window is closed.
    void Run(int maxFrames = -1);
    // Ends the application: the quit notification is delivered (at the end of the current frame, or at once
    // between frames) and the loop stops. Delivered once.
    void Quit();
    bool quitting() const { return m_QuitRequested; }
    bool stopped() const { return m_Stopped; }
    bool inFrame() const { return m_InFrame; }

    // Callbacks run every frame after the late-update pass, in registration order. Safe to add or remove
    // from inside a callback; a callback added during the walk first runs next frame.
    CallbackToken AddFrameCallback(std::function<void()> callback);
    bool RemoveFrameCallback(CallbackToken token);

    // Queues work for the main thread; callable from any thread. Drained once per frame; work posted while
    // draining runs next frame.
    void Post(std::function<void()> work);
    // Runs work on the worker pool.
    std::future<void> RunOnWorker(std::function<void()> work);
    // Runs fn on a worker; the operation completes on the main thread with fn's value or exception.
    template <class F> auto Async(F fn) -> std::shared_ptr<AsyncOperation<std::invoke_result_t<F>>>;
    // Blocks until the worker pool has no queued or running work.
    void WaitForWorkers();
    int workerCount() const;

    // Notifications: focus(gained), pause(paused), quit. Listeners run in registration order.
    CallbackToken AddFocusListener(std::function<void(bool)> listener);
    CallbackToken AddPauseListener(std::function<void(bool)> listener);
    CallbackToken AddQuitListener(std::function<void()> listener);
    bool RemoveListener(CallbackToken token);
    // Test entries that act like the window events: delivered at once; repeated states are ignored.
    void InjectFocus(bool focused);
    void InjectPause(bool paused);
    // Like closing the window.
    void InjectQuit();
    bool focused() const { return m_Focused; }
    bool paused() const { return m_Paused; }

    // Settings, stored and applied where the platform layer can.
    int targetFrameRate() const { return m_TargetFrameRate; }
    void SetTargetFrameRate(int fps) { m_TargetFrameRate = fps; }
    int vSyncCount() const { return m_VSyncCount; }
    void SetVSyncCount(int count);
    int sleepTimeout() const { return m_SleepTimeout; }
    void SetSleepTimeout(int timeout);
    ScreenOrientation orientation() const { return m_Orientation; }
    void SetOrientation(ScreenOrientation orientation);

    // Frame size in pixels (the game's screen).
    int screenWidth() const { return m_Options.frameWidth; }
    int screenHeight() const { return m_Options.frameHeight; }

    // The last rendered frame, RGBA8, rows top to bottom.
    FramePixels CaptureFrame();
    // Renders when no frame has been rendered yet, then writes the last frame as PNG; false (logged) on
    // failure.
    bool SaveScreenshot(const std::string& path);

    Clock& clock() { return *m_Clock; }
    SceneGraph& scene() { return *m_Scene; }
    InputState& input() { return *m_Input; }
    Renderer& renderer() { return *m_Renderer; }
    Prefs& prefs() { return *m_Prefs; }
    Paths& paths() { return *m_Paths; }
    RoutineRunner& routines() { return *m_Routines; }
    SceneManagerState& scenes() { return *m_Scenes; }

private:
    struct Listener {
        CallbackToken token;
        int kind; // 0 focus, 1 pause, 2 quit
        std::function<void(bool)> call;
    };
    struct FrameCallback {
        CallbackToken token;
        // Shared so the walk can hold a callback that removes itself while it runs.
        std::shared_ptr<std::function<void()>> call;
    };

    void PollInput();
    void HandleWindowEvents();
    void Notify(int kind, bool flag);
    void DeliverQuit();
    void RunFrameCallbacks();
    void Pace();

    AppOptions m_Options;
    bool m_Headless = false;
    bool m_SdlStarted = false;
    bool m_InFrame = false;
    bool m_QuitRequested = false;
    bool m_QuitDelivered = false;
    bool m_Stopped = false;
    bool m_Focused = true;
    bool m_Paused = false;
    int m_TargetFrameRate = -1;
    int m_VSyncCount = 1;
    int m_SleepTimeout = SleepTimeout::SystemSetting;
    ScreenOrientation m_Orientation = ScreenOrientation::Portrait;
    CallbackToken m_NextToken = 1;
    std::chrono::steady_clock::time_point m_NextFrameTime{};
    std::vector<Listener> m_Listeners;
    // Async operations not yet completed; at shutdown each is completed with AsyncCancelled so whatever
    // awaits it finishes instead of waiting for ever.
    void TrackAsync(std::weak_ptr<AsyncOperationBase> operation);
    void CancelPendingAsync();
    std::mutex m_PendingAsyncMutex;
    std::vector<std::weak_ptr<AsyncOperationBase>> m_PendingAsync;
    std::vector<FrameCallback> m_FrameCallbacks;
    std::vector<CallbackToken> m_FrameWalk; // tokens of the callbacks this frame's walk visits

    std::unique_ptr<Clock> m_Clock;
    std::unique_ptr<Paths> m_Paths;
    std::unique_ptr<Prefs> m_Prefs;
    std::unique_ptr<InputState> m_Input;
    std::unique_ptr<Renderer> m_Renderer;
    std::unique_ptr<Dispatcher> m_Dispatcher;
    std::unique_ptr<SceneGraph> m_Scene;
    std::unique_ptr<SceneManagerState> m_Scenes;
    std::unique_ptr<RoutineRunner> m_Routines;
    std::unique_ptr<WorkerPool> m_Workers;
};

template <class F> auto App::Async(F fn) -> std::shared_ptr<AsyncOperation<std::invoke_result_t<F>>> {
    using R = std::invoke_result_t<F>;
    auto op = std::make_shared<AsyncOperation<R>>();
    auto work = std::make_shared<F>(std::move(fn));
    TrackAsync(op);
    RunOnWorker([this, op, work] {
        try {
            if constexpr (std::is_void_v<R>)
                (*work)();
            else
                op->SetValue((*work)());
        } catch (...) {
            op->SetError(std::current_exception());
        }
        Post([op] { op->Complete(); });
    });
    return op;
}

} // namespace Engine
