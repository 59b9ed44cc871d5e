#pragma once
// The real game played headless on a copy of the built package through injected input: the program boots on
// the manual clock into scene "Main", the title opens, and each round taps every scene object and button on
// screen, with a drag and a pinch now and then.
#include "engine/Console.h"
#include "engine/Math.h"
#include "support/HeadlessApp.h"
#include "support/StagePlayer.h"
#include "support/TempDir.h"

#include <memory>
#include <string>

namespace BenchSupport {

class PlaySession {
public:
    static constexpr int kTitleFrames = 1200;

    // The frame size in pixels; the stage logic and the assets do not depend on it.
    PlaySession(int frameWidth, int frameHeight);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Whether the built package is there to play.
    static bool PackageBuilt();

    // Steps until the title is open; false when it does not open within kTitleFrames.
    bool WaitForTitle();
    // Taps everything shown once (drags and pinches on some rounds) and waits half a second; true when a
    // stage was on screen.
    bool PlayRound(int round);
    // A stage is on screen with no loading or transition screen over it.
    bool InStage() const;
    // The loading screen or the stage-to-stage transition is up.
    bool Covered() const;

    TestSupport::StagePlayer& player() { return *m_Player; }
    Engine::App& app() { return m_App->app(); }

private:
    float Width() const;
    float Height() const;

    TestSupport::TempDir m_Package;
    TestSupport::TempDir m_Data;
    std::string m_Url;
    Engine::ConsoleSink m_Sink;
    std::unique_ptr<TestSupport::HeadlessApp> m_App;
    std::unique_ptr<TestSupport::StagePlayer> m_Player;
};

} // namespace BenchSupport
