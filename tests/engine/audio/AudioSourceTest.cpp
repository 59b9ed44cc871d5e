/*
 * Follows AudioSource through play, pause, seek, loop and copy by stepping a headless app and
 * comparing positions with the time that has passed. The clips are silent, so position and state
 * come from the frame clock and not from decoded sound. One test swaps in a backend that counts
 * calls, to see what the source passes on.
 */
#include "engine/audio/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioDevice.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Counts what the sources ask of the backend.
class RecordingBackend final : public AudioBackend {
public:
    // Kept apart from the backend, because the device takes ownership of the backend while the
    // test goes on reading the counts.
    struct Log {
        int plays = 0, pauses = 0, resumes = 0, stops = 0;
        // -1 marks that no offset or volume has arrived yet, since neither is negative in use.
        double lastOffset = -1.0;
        float lastVolume = -1.0f;
    };
    explicit RecordingBackend(Log& log) : m_Log(log) {}
    bool audible() const override { return false; }
    VoiceId Play(AudioClip&, double offset, bool, float volume) override {
        ++m_Log.plays;
        m_Log.lastOffset = offset;
        m_Log.lastVolume = volume;
        // Ids run 1, 2, 3 and so on, never 0, which the mixer backend returns when nothing plays.
        return m_Log.plays;
    }
    void Pause(VoiceId) override { ++m_Log.pauses; }
    void Resume(VoiceId) override { ++m_Log.resumes; }
    void Stop(VoiceId) override { ++m_Log.stops; }
    void SetVolume(VoiceId, float volume) override { m_Log.lastVolume = volume; }

private:
    Log& m_Log;
};

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        // Playback then starts only where a test asks for it.
        source->SetPlayOnAwake(false);
        source->SetClip(clip);
    }
    // Seconds of frames at 60 per second.
    void Run(double seconds) { app.Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    TestSupport::HeadlessApp app;
    // The 3 s length is what the expected positions below wrap, clamp and end against.
    AudioClipPtr clip = AudioClip::Silent("Click", 3.0f);
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PositionHoldsThroughPauseAndGoesOnAfterResume) {
    source->Play();
    Run(1.0);
    EXPECT_NEAR(source->time(), 1.0f, 1e-4);
    EXPECT_TRUE(source->isPlaying());

    source->Pause();
    Run(10.0);
    EXPECT_NEAR(source->time(), 1.0f, 1e-4);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());

    source->Resume();
    Run(1.5);
    EXPECT_NEAR(source->time(), 2.5f, 1e-4);
    // 2.5 + 0.5 reaches the end at 3 s, where the position falls back to 0.
    Run(0.5);
    EXPECT_FALSE(source->isPlaying()) << "a single play ends with the clip";
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

// The position is seconds times pitch, wrapped at 3 s when looping: 2 s at pitch 2 gives 4, which
// wraps to 1. Without the loop the same run passes the end, so the clip stops at 0. The row with
// time scale 0 still reaches 2.0, as audio ignores the time scale.
TEST_F(AudioSourceTest, PositionFollowsPitchLoopAndUnscaledTime) {
    struct Case {
        bool loop;
        float pitch;
        float timeScale;
        double seconds;
        float expectedTime;
        bool playing;
    } cases[] = {
        {false, 1.0f, 1.0f, 2.0, 2.0f, true},  {false, 2.0f, 1.0f, 1.0, 2.0f, true},
        {false, 0.5f, 1.0f, 2.0, 1.0f, true},  {false, 1.0f, 0.0f, 2.0, 2.0f, true},
        {true, 1.0f, 1.0f, 4.0, 1.0f, true},   {true, 2.0f, 1.0f, 2.0, 1.0f, true},
        {false, 2.0f, 1.0f, 2.0, 0.0f, false},
    };
    for (const Case& c : cases) {
        // Clears the position left by the previous row, because Play on a stopped source starts
        // from where it was set.
        source->Stop();
        source->SetLoop(c.loop);
        source->SetPitch(c.pitch);
        Time::setTimeScale(c.timeScale);
        source->Play();
        Run(c.seconds);
        EXPECT_NEAR(source->time(), c.expectedTime, 1e-3) << c.loop << " " << c.pitch << " " << c.timeScale;
        EXPECT_EQ(source->isPlaying(), c.playing) << c.loop << " " << c.pitch;
    }
    // The time scale is global, so it is put back.
    Time::setTimeScale(1.0f);
}

TEST_F(AudioSourceTest, PlayRestartsAndSeekingMovesThePosition) {
    source->Play();
    Run(1.0);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f) << "Play restarts a playing clip";
    source->SetTime(2.5f);
    Run(0.25);
    EXPECT_NEAR(source->time(), 2.75f, 1e-4);
    // Seeking past the end clamps to the clip's length.
    source->SetTime(99.0f);
    EXPECT_FLOAT_EQ(source->time(), 3.0f);
    source->Stop();
    source->SetTime(1.0f);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 1.0f) << "a stopped source starts where it was set";
}

TEST_F(AudioSourceTest, DisabledSourceIsSilentAndPlayOnAwakeStartsItAgain) {
    source->Play();
    Run(1.0);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    {
        TestSupport::ConsoleCapture console;
        source->Play();
        EXPECT_FALSE(source->isPlaying());
        EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "disabled"));
    }
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying()) << "playOnAwake is off";
    source->SetEnabled(false);
    // Set while disabled, so it is the enabling that starts playback.
    source->SetPlayOnAwake(true);
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAndEndOnTheirOwn) {
    auto shot = AudioClip::Silent("Shot", 0.5f);
    source->Play();
    source->PlayOneShot(shot);
    source->PlayOneShot(shot);
    EXPECT_EQ(source->oneShotCount(), 2);
    EXPECT_FLOAT_EQ(source->time(), 0.0f) << "one-shots leave the position alone";
    source->Pause();
    // Two seconds are four times the shot's length, so unpaused shots would have ended.
    Run(2.0);
    EXPECT_EQ(source->oneShotCount(), 2) << "paused with the source";
    source->Resume();
    Run(0.5);
    EXPECT_EQ(source->oneShotCount(), 0);
    EXPECT_TRUE(source->isPlaying());
    source->PlayOneShot(shot);
    source->Stop();
    EXPECT_EQ(source->oneShotCount(), 0);
}

TEST_F(AudioSourceTest, BackendHearsPlayPauseResumeStopAndVolume) {
    RecordingBackend::Log log;
    AudioDevice::Current()->SetBackend(std::make_unique<RecordingBackend>(log));
    source->SetVolume(0.5f);
    source->Play();
    EXPECT_EQ(log.plays, 1);
    EXPECT_FLOAT_EQ(log.lastVolume, 0.5f);
    source->Pause();
    // The second Pause and the second Resume change nothing, so the backend must not hear of them.
    source->Pause();
    source->Resume();
    source->Resume();
    EXPECT_EQ(log.pauses, 1);
    EXPECT_EQ(log.resumes, 1);
    // Muting sends volume 0 and leaves the voice playing.
    source->SetMute(true);
    EXPECT_FLOAT_EQ(log.lastVolume, 0.0f);
    // Seeking while playing starts a new voice at the offset and ends the old one, so with the
    // final Stop at least two stops are counted.
    source->SetTime(1.5f);
    EXPECT_EQ(log.plays, 2);
    EXPECT_DOUBLE_EQ(log.lastOffset, 1.5);
    source->Stop();
    EXPECT_GE(log.stops, 2);
    // Remembered so that destroying an already stopped source can be shown to add no further stop.
    int stops = log.stops;
    Destroy(source->gameObject());
    EXPECT_EQ(log.stops, stops) << "nothing left to stop";
}

TEST_F(AudioSourceTest, CopiesTakeTheSettingsButNotThePlayback) {
    source->SetLoop(true);
    source->SetVolume(0.25f);
    source->Play();
    Run(1.0);
    GameObject* copy = Instantiate(*source->gameObject());
    auto* other = copy->GetComponent<AudioSource>();
    ASSERT_TRUE(other);
    // The copy refers to the same clip object, not to a duplicate of it.
    EXPECT_EQ(other->clip(), clip);
    EXPECT_TRUE(other->loop());
    EXPECT_FLOAT_EQ(other->volume(), 0.25f);
    EXPECT_FALSE(other->isPlaying());
    EXPECT_FLOAT_EQ(other->time(), 0.0f);
}

} // namespace
