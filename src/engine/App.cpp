/*
 * Owns the engine's services and runs its main loop. The constructor starts SDL, then builds
 * paths, preferences, renderer, scene and workers; the destructor takes them down in an order that
 * lets late work finish against live services. StepFrame is the fixed sequence of one frame:
 * input, scene scripts, routines, callbacks, posted work, drawing, then freeing. Quit requests
 * made inside a frame wait until its end. Frame callbacks and listeners are walked by token, so
 * they may add or remove one another while running.
 */
#include "engine/App.h"

#include "engine/Console.h"
#include "engine/Dispatcher.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"
#include "engine/RoutineRunner.h"
#include "engine/SceneGraph.h"
#include "engine/SceneManager.h"
#include "engine/WorkerPool.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace Engine {
namespace {

// Set as the constructor's last step and cleared in the destructor, so a constructor that throws
// leaves it null.
App* g_Instance = nullptr;

// Judges by environment variables alone. A named SDL driver decides first; an empty
// SDL_VIDEODRIVER is treated as unset, and then a non-empty X11 or Wayland display is needed.
bool DisplayAvailable() {
    if (const char* driver = std::getenv("SDL_VIDEODRIVER")) {
        const std::string_view d(driver);
        if (d == "dummy" || d == "offscreen") return false;
        if (!d.empty()) return true;
    }
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Headless runs use SDL's offscreen video driver, which makes GL contexts without a display; when it cannot
// start, the dummy driver still serves the software renderer.
bool StartSdl(bool headless) {
    constexpr Uint32 systems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;
    // Override priority is needed to win over an SDL_VIDEODRIVER set in the environment.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(systems) == 0) return true;
    if (headless) {
        ConsoleWrite(ConsoleLevel::Warning, std::string("No offscreen video: ") + SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (SDL_Init(systems) == 0) return true;
    }
    // Failure is returned, not thrown: the App goes on without SDL events, and the destructor
    // skips SDL_Quit.
    ConsoleWrite(ConsoleLevel::Error, std::string("SDL could not start: ") + SDL_GetError());
    return false;
}

int DefaultWorkers() {
    const unsigned hw = std::thread::hardware_concurrency();
    // Half the hardware threads, held between 2 and 4: 6 threads give 3, 16 give 4, and an unknown
    // count, reported as 0, gives 2.
    return std::clamp(static_cast<int>(hw / 2), 2, 4);
}

// Keeps one throwing callback from ending the frame or stopping the callbacks after it; the
// exception goes to the console under the given name.
template <class F> void Guard(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        ConsoleWrite(ConsoleLevel::Error, std::string("Exception in ") + what + ": " + e.what());
    } catch (...) {
        ConsoleWrite(ConsoleLevel::Error, std::string("Exception in ") + what);
    }
}

} // namespace

App* App::Instance() {
    return g_Instance;
}

App& App::Get() {
    if (!g_Instance) throw std::logic_error("no Engine::App is running");
    return *g_Instance;
}

App::App(AppOptions options) : m_Options(std::move(options)) {
    // Checked before SDL is touched, so a refused second App leaves the running one undisturbed.
    if (g_Instance) throw std::logic_error("an Engine::App already exists");
    m_Options.frameWidth = std::max(1, m_Options.frameWidth);
    m_Options.frameHeight = std::max(1, m_Options.frameHeight);
    // A window is used only when it was not declined and a display seems present. The renderer has
    // the last word, so the flag is read back from it below.
    m_Headless = m_Options.headless || !DisplayAvailable();
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    m_SdlStarted = StartSdl(m_Headless);
    if (TTF_Init() != 0)
        ConsoleWrite(ConsoleLevel::Error, std::string("Fonts unavailable: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);

    std::string persistent =
        m_Options.persistentDataPath.empty() ? Paths::DefaultPersistentPath() : m_Options.persistentDataPath;
    std::error_code ec;
    // The error_code form reports a failure instead of throwing, and start-up continues after the
    // message.
    std::filesystem::create_directories(persistent, ec);
    if (ec) ConsoleWrite(ConsoleLevel::Error, "Persistent folder could not be made: " + persistent);
    // An explicit path wins. Otherwise a package folder "pkg" gives "pkg/StreamingAssets", and
    // with neither the path stays empty.
    std::string streaming = m_Options.streamingAssetsPath.empty() && !m_Options.packageDir.empty()
                                ? m_Options.packageDir + "/StreamingAssets"
                                : m_Options.streamingAssetsPath;
    std::string data = m_Options.dataPath.empty() ? m_Options.packageDir : m_Options.dataPath;
    // persistent is copied, not moved like the other two, because the preferences path on the next
    // line still needs it.
    m_Paths = std::make_unique<Paths>(persistent, std::move(streaming), std::move(data));
    m_Prefs = std::make_unique<Prefs>(std::filesystem::path(persistent) / "prefs.json");

    m_Clock = std::make_unique<Clock>(m_Options.manualClock);
    m_Input = std::make_unique<InputState>();
    RendererOptions ro;
    ro.headless = m_Headless;
    ro.software = m_Options.softwareRendering;
    ro.title = m_Options.title;
    ro.windowWidth = m_Options.windowWidth;
    ro.windowHeight = m_Options.windowHeight;
    ro.frameWidth = m_Options.frameWidth;
    ro.frameHeight = m_Options.frameHeight;
    m_Renderer = std::make_unique<Renderer>(ro);
    m_Headless = m_Renderer->headless();
    m_Renderer->SetVSync(m_VSyncCount);
    m_Dispatcher = std::make_unique<Dispatcher>();
    m_Scene = std::make_unique<SceneGraph>();
    m_Scenes = std::make_unique<SceneManagerState>();
    m_Routines = std::make_unique<RoutineRunner>();
    m_Workers = std::make_unique<WorkerPool>(m_Options.workerThreads > 0 ? m_Options.workerThreads
                                                                         : DefaultWorkers());
    g_Instance = this;
}

App::~App() {
    // Workers go first, while the dispatcher and the other services their jobs may use still
    // exist.
    m_Workers.reset();
    // Unfinished operations are completed here, while routines and scene are alive to receive the
    // result.
    CancelPendingAsync();
    m_Routines->Clear();
    m_Scene->DestroyAll();
    // Cleared again because destroying the scene's objects can run code that starts new routines.
    m_Routines->Clear();
    m_Listeners.clear();
    m_FrameCallbacks.clear();
    m_Dispatcher.reset();
    m_Scene.reset();
    // The renderer must go before SDL_Quit, since its window belongs to SDL's video system.
    m_Renderer.reset();
    g_Instance = nullptr;
    // The driver override would otherwise outlast this App and force a later one in the same
    // process off screen.
    if (m_Headless) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    IMG_Quit();
    if (TTF_WasInit()) TTF_Quit();
    if (m_SdlStarted) SDL_Quit();
}

void App::StepFrame(double dt) {
    // A nested call, for instance from a callback, would run the scene inside its own update, so
    // it is refused with a message.
    if (m_InFrame) {
        ConsoleWrite(ConsoleLevel::Error, "StepFrame called from inside a frame");
        return;
    }
    m_InFrame = true;
    m_Clock->BeginFrame(dt);
    PollInput();
    // Read after BeginFrame, so Start and the routines get the number of the frame now running.
    const std::int64_t frame = m_Clock->frameCount();
    m_Scene->RunStart(frame);
    m_Scene->RunUpdate();
    m_Routines->Tick(frame);
    m_Scene->RunLateUpdate();
    RunFrameCallbacks();
    // Posted work is drained before drawing, so its changes show in this frame.
    m_Dispatcher->Drain();
    m_Renderer->Render(*m_Scene);
    // Destroyed objects are freed after the last step that may still touch them.
    m_Scene->FreeGraveyard();
    m_InFrame = false;
    // m_InFrame is already false, so quit listeners run outside the frame.
    if (m_QuitRequested) DeliverQuit();
}

void App::Run(int maxFrames) {
    int frames = 0;
    m_NextFrameTime = std::chrono::steady_clock::now();
    while (!m_Stopped) {
        // A negative limit means no limit. With 3, three frames run and the fourth pass quits;
        // with 0, the quit comes before any frame.
        if (maxFrames >= 0 && frames >= maxFrames) {
            InjectQuit();
            break;
        }
        StepFrame(1.0 / 60.0);
        ++frames;
        if (!m_Stopped) Pace();
    }
}

// Sleeps until the next frame is due, unless the clock is manual, vsync already paces a window, or
// no target rate is set.
void App::Pace() {
    if (m_Options.manualClock) return;
    if (m_VSyncCount > 0 && !m_Headless) return;
    if (m_TargetFrameRate <= 0) return;
    using namespace std::chrono;
    const auto period = duration_cast<steady_clock::duration>(duration<double>(1.0 / m_TargetFrameRate));
    // Adding to the planned time instead of to now keeps small delays from piling up. At 60 frames
    // a second the period is about 16.7 ms.
    m_NextFrameTime += period;
    const auto now = steady_clock::now();
    // After a delay of more than one period the schedule restarts at now, so the loop does not
    // rush through frames to catch up.
    if (m_NextFrameTime < now - period) m_NextFrameTime = now;
    std::this_thread::sleep_until(m_NextFrameTime);
}

void App::Quit() {
    m_QuitRequested = true;
    // Inside a frame the request waits for the end of StepFrame; outside it is delivered at once.
    if (!m_InFrame) DeliverQuit();
}

void App::DeliverQuit() {
    if (m_QuitDelivered) return;
    // Set before notifying, so a listener that calls Quit does not start a second round.
    m_QuitDelivered = true;
    Notify(2, true);
    m_Stopped = true;
}

CallbackToken App::AddFrameCallback(std::function<void()> callback) {
    // Callbacks and listeners draw tokens from the same counter, so a token from one list matches
    // nothing in the other.
    const CallbackToken token = m_NextToken++;
    m_FrameCallbacks.push_back({token, std::make_shared<std::function<void()>>(std::move(callback))});
    return token;
}

bool App::RemoveFrameCallback(CallbackToken token) {
    auto it = std::find_if(m_FrameCallbacks.begin(), m_FrameCallbacks.end(),
                           [&](const FrameCallback& c) { return c.token == token; });
    if (it == m_FrameCallbacks.end()) return false;
    m_FrameCallbacks.erase(it);
    return true;
}

void App::RunFrameCallbacks() {
    // Walks a snapshot of tokens: a callback added during the walk waits for the next frame, and
    // one removed before its turn is skipped.
    m_FrameWalk.clear();
    for (const auto& c : m_FrameCallbacks)
        m_FrameWalk.push_back(c.token);
    for (CallbackToken token : m_FrameWalk) {
        auto it = std::find_if(m_FrameCallbacks.begin(), m_FrameCallbacks.end(),
                               [&](const FrameCallback& c) { return c.token == token; });
        if (it == m_FrameCallbacks.end() || !it->call || !*it->call) continue;
        // The shared pointer keeps the function alive while it runs, even if it removes itself
        // from the list.
        const std::shared_ptr<std::function<void()>> call = it->call;
        Guard("frame callback", *call);
    }
}

void App::Post(std::function<void()> work) {
    m_Dispatcher->Post(std::move(work));
}

void App::TrackAsync(std::weak_ptr<AsyncOperationBase> operation) {
    std::lock_guard lock(m_PendingAsyncMutex);
    // Finished and vanished operations are dropped on each addition, which keeps the list from
    // growing with old entries. The references are weak, so tracking does not prolong an
    // operation's life.
    std::erase_if(m_PendingAsync, [](const std::weak_ptr<AsyncOperationBase>& pending) {
        const auto live = pending.lock();
        return !live || live->isDone();
    });
    m_PendingAsync.push_back(std::move(operation));
}

void App::CancelPendingAsync() {
    std::vector<std::weak_ptr<AsyncOperationBase>> pending;
    {
        std::lock_guard lock(m_PendingAsyncMutex);
        // The list is taken under the lock but completed outside it, because a completion may call
        // TrackAsync, which takes the same mutex.
        pending.swap(m_PendingAsync);
    }
    for (const auto& weak : pending) {
        const auto operation = weak.lock();
        if (!operation || operation->isDone()) continue;
        // The error is stored before Complete, so whoever is told of the completion finds
        // AsyncCancelled there.
        operation->SetError(std::make_exception_ptr(AsyncCancelled()));
        operation->Complete();
    }
}

std::future<void> App::RunOnWorker(std::function<void()> work) {
    return m_Workers->Run(std::move(work));
}

void App::WaitForWorkers() {
    m_Workers->WaitIdle();
}

int App::workerCount() const {
    return m_Workers->size();
}

CallbackToken App::AddFocusListener(std::function<void(bool)> listener) {
    const CallbackToken token = m_NextToken++;
    // The kinds are 0 for focus, 1 for pause and 2 for quit; Notify uses the same numbers to index
    // its names.
    m_Listeners.push_back({token, 0, std::move(listener)});
    return token;
}

CallbackToken App::AddPauseListener(std::function<void(bool)> listener) {
    const CallbackToken token = m_NextToken++;
    m_Listeners.push_back({token, 1, std::move(listener)});
    return token;
}

CallbackToken App::AddQuitListener(std::function<void()> listener) {
    const CallbackToken token = m_NextToken++;
    // The wrapper itself is never empty, so the test in Notify cannot catch an empty quit
    // listener; it is tested inside instead.
    m_Listeners.push_back({token, 2, [listener = std::move(listener)](bool) {
                               if (listener) listener();
                           }});
    return token;
}

bool App::RemoveListener(CallbackToken token) {
    auto it = std::find_if(m_Listeners.begin(), m_Listeners.end(),
                           [&](const Listener& l) { return l.token == token; });
    if (it == m_Listeners.end()) return false;
    m_Listeners.erase(it);
    return true;
}

// Follows the rule of the frame callbacks: listeners added during the round are left out, and
// those removed before their turn are skipped.
void App::Notify(int kind, bool flag) {
    std::vector<CallbackToken> tokens;
    for (const auto& l : m_Listeners)
        if (l.kind == kind) tokens.push_back(l.token);
    static constexpr const char* names[] = {"focus listener", "pause listener", "quit listener"};
    for (CallbackToken token : tokens) {
        auto it = std::find_if(m_Listeners.begin(), m_Listeners.end(),
                               [&](const Listener& l) { return l.token == token; });
        if (it == m_Listeners.end() || !it->call) continue;
        // A copy is called, since the listener may remove its own entry and with it the stored
        // function.
        std::function<void(bool)> call = it->call;
        Guard(names[kind], [&] { call(flag); });
    }
}

void App::InjectFocus(bool focused) {
    // Listeners hear changes, not repeats.
    if (focused == m_Focused) return;
    m_Focused = focused;
    Notify(0, focused);
}

void App::InjectPause(bool paused) {
    // Minimising and entering the background both arrive here; if they come together, listeners
    // are told once.
    if (paused == m_Paused) return;
    m_Paused = paused;
    Notify(1, paused);
}

void App::InjectQuit() {
    Quit();
}

void App::SetVSyncCount(int count) {
    m_VSyncCount = std::max(0, count);
    m_Renderer->SetVSync(m_VSyncCount);
}

void App::SetSleepTimeout(int timeout) {
    // Remembered even without SDL, where there is no screen saver to switch.
    m_SleepTimeout = timeout;
    if (!m_SdlStarted) return;
    if (timeout == SleepTimeout::NeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void App::SetOrientation(ScreenOrientation orientation) {
    m_Orientation = orientation;
    // Indexed by the enum's value, so the order must match ScreenOrientation; the fifth entry
    // allows all four directions.
    static constexpr const char* hints[] = {"Portrait", "PortraitUpsideDown", "LandscapeLeft",
                                            "LandscapeRight",
                                            "Portrait PortraitUpsideDown LandscapeLeft LandscapeRight"};
    SDL_SetHint(SDL_HINT_ORIENTATIONS, hints[static_cast<int>(orientation)]);
}

FramePixels App::CaptureFrame() {
    // Before the first frame there is nothing to read back, so the scene is drawn once.
    if (m_Renderer->framesRendered() == 0) m_Renderer->Render(*m_Scene);
    return m_Renderer->Capture();
}

bool App::SaveScreenshot(const std::string& path) {
    FramePixels frame = CaptureFrame();
    if (frame.empty()) {
        ConsoleWrite(ConsoleLevel::Error, "Screenshot could not be taken: " + path);
        return false;
    }
    std::error_code ec;
    const std::filesystem::path file(path);
    // A folder error is not reported here; the write below then fails and logs it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // The surface borrows the pixels of frame, which must outlive it. A row takes 4 bytes a pixel,
    // so a width of 1080 gives a pitch of 4320.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame.rgba.data(), frame.width, frame.height,
                                                              32, frame.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok)
        ConsoleWrite(ConsoleLevel::Error,
                     "Screenshot could not be written: " + path + " (" + IMG_GetError() + ")");
    SDL_FreeSurface(surface);
    return ok;
}

void App::PollInput() {
    // Events are queued before BeginFrame, so they are in place when the input state starts this
    // frame.
    if (m_SdlStarted) HandleWindowEvents();
    m_Input->BeginFrame();
}

void App::HandleWindowEvents() {
    const float frameH = static_cast<float>(m_Options.frameHeight);
    auto toScreen = [&](int wx, int wy) {
        float fx = 0.0f, fy = 0.0f;
        m_Renderer->WindowToFrame(wx, wy, fx, fy);
        // Flips y, as window coordinates grow downwards and screen positions upwards: at a frame
        // height of 1920, a y of 100 becomes 1820.
        return Vec2(fx, frameH - fy);
    };
    auto fingerToScreen = [&](float nx, float ny) {
        // SDL gives finger positions as fractions of the window, so they are scaled to its size
        // first. Without a window the frame size stands in: 0.5 of 1080 is 540.
        int ww = m_Options.frameWidth, wh = m_Options.frameHeight;
        if (m_Renderer->window()) SDL_GetWindowSize(m_Renderer->window(), &ww, &wh);
        return toScreen(static_cast<int>(nx * ww), static_cast<int>(ny * wh));
    };
    auto button = [](Uint8 b) {
        // Other buttons give -1 and are dropped by the press and release case.
        return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1;
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        InputEvent in;
        switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            Quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            InjectPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            InjectPause(false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                InjectFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                InjectFocus(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                InjectPause(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                InjectPause(false);
                break;
            default:
                break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports touches as mouse events; those are skipped, since the finger events
            // below already deliver them.
            if (e.button.which == SDL_TOUCH_MOUSEID || button(e.button.button) < 0) break;
            in.kind =
                e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
            in.button = button(e.button.button);
            in.position = toScreen(e.button.x, e.button.y);
            m_Input->Queue(std::move(in));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            in.kind = InputEvent::Kind::PointerMove;
            in.position = toScreen(e.motion.x, e.motion.y);
            m_Input->Queue(std::move(in));
            break;
        case SDL_MOUSEWHEEL:
            in.kind = InputEvent::Kind::Scroll;
            // For a scroll, position carries the wheel steps, not a place on the screen, so it is
            // not converted.
            in.position = Vec2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y));
            m_Input->Queue(std::move(in));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            in.kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::TouchDown
                      : e.type == SDL_FINGERUP ? InputEvent::Kind::TouchUp
                                               : InputEvent::Kind::TouchMove;
            in.fingerId = static_cast<int>(e.tfinger.fingerId);
            in.position = fingerToScreen(e.tfinger.x, e.tfinger.y);
            m_Input->Queue(std::move(in));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Key repeats are dropped, so a held key gives one KeyDown until it is released.
            if (e.key.repeat) break;
            in.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            in.key = KeyCodeFromSdl(e.key.keysym.sym);
            // Keys without a KeyCode are not queued.
            if (in.key != KeyCode::None) m_Input->Queue(std::move(in));
            break;
        case SDL_TEXTINPUT:
            in.kind = InputEvent::Kind::Text;
            in.text = e.text.text;
            m_Input->Queue(std::move(in));
            break;
        default:
            break;
        }
    }
}

} // namespace Engine
