#pragma once
// A headless Engine::App on the manual clock with its persistent folder in a fresh temporary directory, for
// tests that boot the engine. Frames advance only when the test steps them.
#include "engine/App.h"
#include "support/TempDir.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace TestSupport {

class HeadlessApp {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // options: headless, the manual clock and the persistent folder are set here; the rest is kept.
    explicit HeadlessApp(Engine::AppOptions options = {});
    // Uses an existing folder as the persistent folder (to test a restart on the same data). windowed: a real
    // window where a display exists, still on the manual clock.
    HeadlessApp(const std::filesystem::path& persistentDir, Engine::AppOptions options,
                bool windowed = false);

    Engine::App& app() { return *m_App; }
    Engine::App* operator->() { return m_App.get(); }
    const std::filesystem::path& dataDir() const { return m_DataDir; }

    void Step(int frames = 1, double dt = kFrame);
    // Steps until pred() holds (checked before each frame); false after maxFrames frames without it.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600, double dt = kFrame);

private:
    std::unique_ptr<TempDir> m_Temp;
    std::filesystem::path m_DataDir;
    std::unique_ptr<Engine::App> m_App;
};

} // namespace TestSupport
