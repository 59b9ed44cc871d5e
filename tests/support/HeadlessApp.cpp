/*
 * Both constructors overwrite the clock, window and persistent folder settings in the caller's
 * options before building the app. Only the first creates a temporary folder; the second leaves
 * the given folder to its owner, so another app can open it later.
 */
#include "support/HeadlessApp.h"

namespace TestSupport {

HeadlessApp::HeadlessApp(Engine::AppOptions options) : m_Temp(std::make_unique<TempDir>()) {
    m_DataDir = m_Temp->Path() / "persistent";
    options.headless = true;
    options.manualClock = true;
    options.persistentDataPath = m_DataDir.string();
    m_App = std::make_unique<Engine::App>(std::move(options));
}

HeadlessApp::HeadlessApp(const std::filesystem::path& persistentDir, Engine::AppOptions options,
                         bool windowed)
    : m_DataDir(persistentDir) {
    options.headless = !windowed;
    options.manualClock = true;
    options.persistentDataPath = m_DataDir.string();
    m_App = std::make_unique<Engine::App>(std::move(options));
}

void HeadlessApp::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i)
        m_App->StepFrame(dt);
}

bool HeadlessApp::StepUntil(const std::function<bool()>& pred, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        m_App->StepFrame(dt);
    }
    // Checks once more, as the last frame may have fulfilled the condition.
    return pred();
}

} // namespace TestSupport
