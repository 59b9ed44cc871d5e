// AudioMgr and AudioUnit on the manual clock: ids and pooling, one-shot replays, pause and resume timing, the
// two switches and which load a unit acts on.
#include "AudioTestApp.h"

#include "core/pool/ObjectPool.h"
#include "engine/App.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "services/audio/AudioMgr.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Vantrel;
using AudioTest::AudioTestApp;

namespace {

constexpr double kFrame = TestSupport::HeadlessApp::kFrame;
// Ends are noticed on whole frames only, so timings are compared with two and a half frames of
// tolerance.
constexpr double kSlack = 2.5 * kFrame;

const std::string kShort = "Resources/Sounds/Short"; // 0.5 s
const std::string kLong = "Resources/Sounds/Long";   // 3 s

// Each test owns its App, whose destructor disposes the AudioMgr singleton, so units and sources
// do not carry over into the next test.
class AudioMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Units cached by earlier tests would hide how many this one makes.
        ObjectPool<AudioUnit>::S().setMaxCacheCount(0);
        app.WriteResource("Sounds/Short.wav", AudioTest::SilentWav(0.5));
        app.WriteResource("Sounds/Long.wav", AudioTest::SilentWav(3.0));
        // Six tones, one more than the number of released units the pool keeps.
        for (int i = 0; i < 6; ++i)
            app.WriteResource("Sounds/Tone" + std::to_string(i) + ".wav", AudioTest::SilentWav(0.2));
        // A file that exists under a sound's path but holds text, for the load that yields no
        // AudioClip.
        app.WriteResource("Sounds/Note.txt", std::string("not a sound"));
    }

    AudioMgr& mgr() { return AudioMgr::S(); }
    // The sources sit together on the manager's own object, so their number tells how many units,
    // playing or pooled, still hold one.
    std::vector<Engine::AudioSource*> Sources() {
        return mgr().gameObject()->GetComponents<Engine::AudioSource>();
    }
    // Steps until the unit has its clip on its source.
    bool WaitPlaying(int id) {
        // The unit is looked up again on each check because a failed load releases it. A clip on
        // the source does not mean it is heard: with its switch off the source has the clip but
        // stays disabled.
        return app.app().StepUntil([&] {
            AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
            return unit && unit->audioSource() && unit->audioSource()->clip();
        });
    }

    AudioTestApp app;
};

TEST_F(AudioMgrTest, SoundUnitsTakeConsecutiveIdsAndLeaveTheRegistryWhenTheirClipEnds) {
    const int first = mgr().PlaySound(kShort, false);
    const int second = mgr().PlaySound(kLong, false);
    ASSERT_GT(first, 0);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(AudioUnit::GetAudioUnitByID(first), AudioUnit::GetAudioUnitByName(kShort));
    EXPECT_EQ(AudioUnit::GetAudioUnitByID(second)->audioName(), kLong);
    // An empty name is refused with -1.
    EXPECT_EQ(mgr().PlaySound("", false), -1);

    ASSERT_TRUE(WaitPlaying(first));
    // The clip's 0.5 s, then the 0.2 s a unit is held after the end, then the tolerance.
    app.Advance(0.5 + 0.2 + kSlack);
    EXPECT_EQ(AudioUnit::GetAudioUnitByID(first), nullptr) << "released 0.2 s after the clip's end";
    EXPECT_EQ(AudioUnit::GetAudioUnitByName(kShort), nullptr);
    EXPECT_NE(AudioUnit::GetAudioUnitByID(second), nullptr) << "the 3 s clip still plays";
    // SetUp emptied the cache, so the one unit counted is the short sound's.
    EXPECT_EQ(ObjectPool<AudioUnit>::S().CurrentCount(), 1);
}

TEST_F(AudioMgrTest, AtMostFiveReleasedUnitsKeepTheirSourcesAndReleasedUnitsAreReused) {
    std::vector<int> ids;
    for (int i = 0; i < 6; ++i)
        ids.push_back(mgr().PlaySound("Resources/Sounds/Tone" + std::to_string(i), false));
    // The sounds were requested together, so waiting for the last one is enough before counting
    // sources.
    ASSERT_TRUE(WaitPlaying(ids.back()));
    EXPECT_EQ(Sources().size(), 6u);

    // A tone lasts 0.2 s and its unit is held for another 0.2 s, so all six are released within
    // this wait.
    app.Advance(0.2 + 0.2 + kSlack);
    for (int id : ids)
        EXPECT_EQ(AudioUnit::GetAudioUnitByID(id), nullptr);
    EXPECT_EQ(ObjectPool<AudioUnit>::S().CurrentCount(), 5);
    EXPECT_EQ(Sources().size(), 5u) << "the sixth released unit loses its audio source";

    // The new sound takes one of the five pooled units, leaving four, and adds no sixth source.
    const int again = mgr().PlaySound(kShort, false);
    ASSERT_TRUE(WaitPlaying(again));
    EXPECT_EQ(Sources().size(), 5u) << "a pooled unit plays on the source it kept";
    EXPECT_EQ(ObjectPool<AudioUnit>::S().CurrentCount(), 4);
}

TEST_F(AudioMgrTest, PlaySoundShotReplaysOnOneUnitAndReleasesItAfterTheLastPlay) {
    const int id = mgr().PlaySoundShot(kShort);
    ASSERT_TRUE(WaitPlaying(id));
    AudioUnit* unit = mgr().GetAudioUnit(kShort);
    ASSERT_NE(unit, nullptr);
    // The source is kept so that the checks after the replay look at the very one the first play
    // began on.
    Engine::AudioSource* source = unit->audioSource();

    // At 0.3 s the first play still has 0.2 s to run, so the replay overlaps it.
    app.Advance(0.3);
    EXPECT_EQ(mgr().PlaySoundShot(kShort), id) << "the kept unit plays the name again";
    EXPECT_EQ(mgr().GetAudioUnit(kShort), unit);
    EXPECT_TRUE(source->isPlaying()) << "the first play goes on";
    EXPECT_EQ(source->oneShotCount(), 1) << "the replay is a one-shot over it";
    const double secondStart = app.Now();

    // The second play holds the unit for its own 0.5 + 0.2 s. Had the end stayed timed from the
    // first play, the unit would go only 0.4 s after the second start (0.7 - 0.3).
    ASSERT_TRUE(app.app().StepUntil([&] { return mgr().GetAudioUnit(kShort) == nullptr; }, 120));
    EXPECT_NEAR(app.Now() - secondStart, 0.5 + 0.2, kSlack) << "timed from the second play";
    EXPECT_EQ(AudioUnit::GetAudioUnitByID(id), nullptr);

    // Ids go on rising even when the pool hands out a used unit, so an old id cannot name the new
    // play.
    const int next = mgr().PlaySoundShot(kShort);
    EXPECT_GT(next, id) << "a new unit once the kept one is gone";
}

TEST_F(AudioMgrTest, PauseKeepsTheTimeLeftAndResumeTimesTheEndFromThere) {
    // Empty until the listener runs, which keeps "not ended yet" apart from an end at some time.
    std::optional<double> finished;
    const int id = mgr().PlaySound(kLong, false, [&](int) { finished = app.Now(); });
    ASSERT_TRUE(WaitPlaying(id));
    app.Advance(1.0);
    ASSERT_TRUE(mgr().Pause(kLong));
    EXPECT_TRUE(AudioUnit::GetAudioUnitByID(id)->isPause());
    EXPECT_TRUE(AudioUnit::GetAudioUnitByID(id)->audioSource()->isPaused());
    // Ten seconds is far more than the clip has left, so an end timer that ran on through the
    // pause would have fired.
    app.Advance(10.0);
    EXPECT_FALSE(finished) << "no end while paused";

    ASSERT_TRUE(mgr().Resume(kLong));
    const double resumed = app.Now();
    ASSERT_TRUE(app.app().StepUntil([&] { return finished.has_value(); }, 300));
    // Of the 3 s clip 1 s was played, which leaves 2 s plus the 0.2 s hold. Starting over on
    // resume would give 3.2 s.
    EXPECT_NEAR(*finished - resumed, 2.2, kSlack);
    EXPECT_EQ(AudioUnit::GetAudioUnitByID(id), nullptr);
}

TEST_F(AudioMgrTest, EndDetectionRunsOnRealTimeWhileTheGameIsPaused) {
    std::optional<double> finished;
    const int id = mgr().PlaySound(kShort, false, [&](int) { finished = app.Now(); });
    ASSERT_TRUE(WaitPlaying(id));
    const double started = app.Now();
    // Scale zero stops game time, while app.Now() and the end timer follow the unscaled clock.
    Engine::Time::setTimeScale(0.0f);
    const bool ended = app.app().StepUntil([&] { return finished.has_value(); }, 120);
    // Put back before the assertion, because a failing ASSERT leaves the test at once and would
    // take the zero scale with it.
    Engine::Time::setTimeScale(1.0f);
    ASSERT_TRUE(ended);
    EXPECT_NEAR(*finished - started, 0.7, kSlack);
}

TEST_F(AudioMgrTest, LoopingMusicCountsEveryPlayAndKeepsItsUnit) {
    int finishes = 0;
    const int id = mgr().PlayBg(kShort, true, [&](int) { ++finishes; });
    ASSERT_TRUE(WaitPlaying(id));
    // A looping play is counted every 0.5 + 0.2 s: at 0.7, 1.4 and 2.1 s. The fourth count would
    // come at 2.8 s.
    app.Advance(2.4);
    EXPECT_EQ(finishes, 3);
    EXPECT_EQ(mgr().GetMainAudioUnit()->id(), id);
    EXPECT_EQ(mgr().GetMainAudioUnit()->playCount(), 3);
    EXPECT_TRUE(mgr().Stop(kShort));
    // Stopping the music clears the unit's name but leaves the unit with the manager, where a
    // stopped sound's unit is released.
    EXPECT_EQ(mgr().GetMainAudioUnit()->audioName(), "");
    EXPECT_FALSE(mgr().GetMainAudioUnit()->audioSource()->isPlaying());
}

TEST_F(AudioMgrTest, PlayBgWithTheCurrentNameKeepsTheMusicAndTakesTheNewListener) {
    int firstCalls = 0;
    int secondCalls = 0;
    const int id = mgr().PlayBg(kShort, false, [&](int) { ++firstCalls; });
    ASSERT_TRUE(WaitPlaying(id));
    app.Advance(0.25);
    Engine::AudioSource* music = mgr().GetMainAudioUnit()->audioSource();
    const float position = music->time();
    EXPECT_EQ(mgr().PlayBg(kShort, false, [&](int) { ++secondCalls; }), id);
    // One frame moves the position on; a restart would have thrown it back to the beginning.
    app.Step();
    EXPECT_GT(music->time(), position) << "not restarted";
    // About 0.75 s have now passed since the start, beyond the end at 0.7 s. Music restarted at
    // 0.25 s would end only at 0.95 s, and the second listener would not have been called yet.
    app.Advance(0.5);
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(secondCalls, 1);
}

TEST_F(AudioMgrTest, AUnitActsOnlyOnTheLoadOfItsLatestClip) {
    // Both listeners raise the same counter, so an end reported to either of them is seen.
    int finishes = 0;
    mgr().PlayBg(kShort, true, [&](int) { ++finishes; });
    // No frame is stepped between the three calls, so the first load has not been answered when
    // its name comes back.
    mgr().PlayBg(kLong, true);
    // Back to the first name while its first load still runs: that load answers both requests.
    const int id = mgr().PlayBg(kShort, true, [&](int) { ++finishes; });
    ASSERT_TRUE(WaitPlaying(id));
    // One timer fires at 0.7 and 1.4 s, giving two; a second timer from the doubled answer would
    // make it four.
    app.Advance(1.5);
    EXPECT_EQ(finishes, 2) << "one end timer, not one per answer";
}

TEST_F(AudioMgrTest, ALoadAnsweringForAnEarlierClipIsIgnored) {
    // The looping sound keeps the short clip loaded, so that the later request for it needs no
    // wait.
    const int holder = mgr().PlaySound(kShort, true);
    ASSERT_TRUE(WaitPlaying(holder));
    mgr().PlayBg(kLong, false);
    // Already loaded, the second clip answers at once; the first one's load answers later.
    const int id = mgr().PlayBg(kShort, false);
    AudioUnit* music = mgr().GetMainAudioUnit();
    ASSERT_EQ(music->id(), id);
    // The clip is there before any frame has been stepped, which proves the immediate answer.
    ASSERT_TRUE(music->audioSource()->clip());
    // Frames for the long clip's load to answer. If the unit took it, the length below would be 3
    // s under the short clip's name.
    app.Step(5);
    EXPECT_EQ(music->audioName(), kShort);
    EXPECT_FLOAT_EQ(music->audioSource()->clip()->length(), 0.5f) << "still the clip of its own name";
}

TEST_F(AudioMgrTest, ClipsThatDoNotLoadReleaseTheirUnit) {
    const int invalid = mgr().PlaySound("Resources/Sounds/Note", false);
    const int missing = mgr().PlaySound("Resources/Sounds/Missing", false);
    // The result is not checked here; the two expectations that follow tell which unit stayed
    // behind.
    app.app().StepUntil([&] {
        return AudioUnit::GetAudioUnitByID(invalid) == nullptr &&
               AudioUnit::GetAudioUnitByID(missing) == nullptr;
    });
    EXPECT_EQ(AudioUnit::GetAudioUnitByID(invalid), nullptr);
    EXPECT_EQ(AudioUnit::GetAudioUnitByID(missing), nullptr);
    EXPECT_TRUE(app.console().Contains(Engine::ConsoleLevel::Info,
                                       "Asset Is Invalid AudioClip:Resources/Sounds/Note"));
    // With its unit released, the name no longer finds anything to stop.
    EXPECT_FALSE(mgr().Stop("Resources/Sounds/Note"));
}

TEST_F(AudioMgrTest, ANameNothingCanLoadLeavesNoUnitActive) {
    // Neither in the asset table nor a built-in resource: no load can even start.
    const std::string unknown = "NoSuchClip";
    // The second round would find a unit that the first had wrongly kept under the name.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_LT(mgr().PlaySoundShot(unknown), 0);
        app.Step(3);
        EXPECT_EQ(AudioUnit::GetAudioUnitByName(unknown), nullptr);
        EXPECT_EQ(mgr().GetAudioUnit(unknown), nullptr) << "no unit is kept for the name";
    }
    EXPECT_LT(mgr().PlaySound(unknown, false), 0);
    EXPECT_LT(mgr().PlayBg(unknown, false), 0);
    EXPECT_EQ(AudioUnit::GetAudioUnitByName(unknown), nullptr);
    // The units went back to the pool and serve the next sound.
    const int id = mgr().PlaySoundShot(kShort);
    EXPECT_TRUE(WaitPlaying(id));
}

TEST_F(AudioMgrTest, OperationsByNameOrIdReportWhetherAUnitAnswered) {
    const int id = mgr().PlaySound(kLong, false);
    ASSERT_TRUE(WaitPlaying(id));
    struct Case {
        const char* what;
        // Lambdas without captures convert to plain function pointers, so the manager and the id
        // are handed in as arguments.
        bool (*call)(AudioMgr&, int id);
        bool expected;
    } cases[] = {
        {"Pause(unknown name)", [](AudioMgr& m, int) { return m.Pause("Resources/Sounds/None"); }, false},
        {"Resume(unknown name)", [](AudioMgr& m, int) { return m.Resume("Resources/Sounds/None"); }, false},
        {"Stop(empty name)", [](AudioMgr& m, int) { return m.Stop(""); }, false},
        {"Pause(unknown id)", [](AudioMgr& m, int) { return m.Pause(-5); }, false},
        {"SetVolume(id)", [](AudioMgr& m, int i) { return m.SetVolume(i, 0.25f); }, true},
        {"SetPitch(id)", [](AudioMgr& m, int i) { return m.SetPitch(i, 2.0f); }, true},
        {"Pause(id)", [](AudioMgr& m, int i) { return m.Pause(i); }, true},
        {"Resume(id)", [](AudioMgr& m, int i) { return m.Resume(i); }, true},
        {"Stop(id)", [](AudioMgr& m, int i) { return m.Stop(i); }, true},
        {"Stop(id) again", [](AudioMgr& m, int i) { return m.Stop(i); }, false},
    };
    // Fetched before the table runs, because after Stop the id finds no unit. The pooled unit
    // keeps its source, so the pointer can still be read after the loop.
    Engine::AudioSource* source = AudioUnit::GetAudioUnitByID(id)->audioSource();
    // The rows work on one unit in order: Resume needs the Pause before it, and the second Stop
    // fails only because the first released the unit.
    for (const Case& c : cases) {
        EXPECT_EQ(c.call(mgr(), id), c.expected) << c.what;
        // Volume and pitch are both set by this row and must be read before Stop resets them.
        if (std::string(c.what) == "SetPitch(id)") {
            EXPECT_FLOAT_EQ(source->volume(), 0.25f);
            EXPECT_FLOAT_EQ(source->pitch(), 2.0f);
        }
    }
    EXPECT_FLOAT_EQ(source->volume(), 1.0f) << "a released unit's source is reset";
    EXPECT_FLOAT_EQ(source->pitch(), 1.0f);
}

TEST_F(AudioMgrTest, PlaySoundSingletonRefusesOrRestartsAKeptName) {
    const int id = mgr().PlaySoundSingleton(kLong, false);
    ASSERT_GT(id, 0);
    // With false, a name that is already kept is refused and its unit goes on.
    EXPECT_EQ(mgr().PlaySoundSingleton(kLong, false), -1);
    // With true, the kept unit is released and the name starts again under a higher id.
    const int replaced = mgr().PlaySoundSingleton(kLong, true);
    EXPECT_GT(replaced, id);
    EXPECT_EQ(AudioUnit::GetAudioUnitByID(id), nullptr);
    EXPECT_EQ(mgr().GetAudioUnit(kLong)->id(), replaced);
}

// Neither switch is stored at the start of a test, and both then count as on.
class AudioSwitchTest : public AudioMgrTest {
protected:
    Engine::Prefs& prefs() { return Engine::App::Get().prefs(); }
};

TEST_F(AudioSwitchTest, StoredZeroStartsWithSoundsOffYetTheirEndsStillCome) {
    // Stored before the test's first mgr() call, because the value is the state the manager starts
    // with.
    prefs().SetInt(AudioMgr::SOUND_STATE_RECORD_KEY, 0);
    EXPECT_FALSE(mgr().IsSoundEnable());
    EXPECT_TRUE(mgr().IsMusicEnable());
    std::optional<double> finished;
    const int id = mgr().PlaySound(kShort, false, [&](int) { finished = app.Now(); });
    ASSERT_TRUE(WaitPlaying(id));
    const double started = app.Now();
    Engine::AudioSource* source = AudioUnit::GetAudioUnitByID(id)->audioSource();
    EXPECT_FALSE(source->enabled());
    EXPECT_FALSE(source->isPlaying()) << "nothing is heard";
    // A disabled source plays nothing, so the end comes from the unit's timer and takes the same
    // 0.7 s as an audible sound.
    ASSERT_TRUE(app.app().StepUntil([&] { return finished.has_value(); }, 120));
    EXPECT_NEAR(*finished - started, 0.7, kSlack);
}

TEST_F(AudioSwitchTest, SoundSwitchReachesEverySourceButTheMusics) {
    const int music = mgr().PlayBg(kLong, true);
    const int sound = mgr().PlaySound(kLong, true);
    ASSERT_TRUE(WaitPlaying(music));
    ASSERT_TRUE(WaitPlaying(sound));
    Engine::AudioSource* musicSource = mgr().GetMainAudioUnit()->audioSource();
    Engine::AudioSource* soundSource = AudioUnit::GetAudioUnitByID(sound)->audioSource();

    // The repeated false checks that setting the same value again changes neither the stored
    // number nor the sources.
    struct Step {
        bool value;
        int stored;
        bool soundEnabled;
    } steps[] = {{false, 0, false}, {false, 0, false}, {true, 1, true}};
    for (const Step& step : steps) {
        mgr().SetIsSoundEnable(step.value);
        EXPECT_EQ(mgr().IsSoundEnable(), step.value);
        // The default of -1 tells a key that was not written from a stored 0.
        EXPECT_EQ(prefs().GetInt(AudioMgr::SOUND_STATE_RECORD_KEY, -1), step.stored);
        EXPECT_EQ(soundSource->enabled(), step.soundEnabled);
        EXPECT_TRUE(musicSource->enabled());
        EXPECT_TRUE(musicSource->isPlaying());
    }
    // Both clips loop, so the sound cannot have run out while it was off.
    EXPECT_TRUE(soundSource->isPlaying()) << "switched on again, the sound is audible";
}

TEST_F(AudioSwitchTest, MusicSwitchReachesOnlyTheMusicSource) {
    const int music = mgr().PlayBg(kLong, true);
    const int sound = mgr().PlaySound(kLong, true);
    ASSERT_TRUE(WaitPlaying(music));
    ASSERT_TRUE(WaitPlaying(sound));
    Engine::AudioSource* musicSource = mgr().GetMainAudioUnit()->audioSource();
    Engine::AudioSource* soundSource = AudioUnit::GetAudioUnitByID(sound)->audioSource();

    mgr().SetIsMusicEnable(false);
    EXPECT_EQ(prefs().GetInt(AudioMgr::MUSIC_STATE_RECORD_KEY, -1), 0);
    EXPECT_FALSE(musicSource->enabled());
    EXPECT_FALSE(musicSource->isPlaying());
    // The sound's source plays on, the mirror of the sound switch leaving the music alone.
    EXPECT_TRUE(soundSource->isPlaying());
    mgr().SetIsMusicEnable(true);
    EXPECT_EQ(prefs().GetInt(AudioMgr::MUSIC_STATE_RECORD_KEY, -1), 1);
    EXPECT_TRUE(musicSource->enabled());
    EXPECT_TRUE(musicSource->isPlaying()) << "audible again";
}

TEST_F(AudioSwitchTest, SettingTheCurrentValueWritesNothing) {
    mgr().SetIsSoundEnable(true);
    mgr().SetIsMusicEnable(true);
    // Both switches were on already, so a key present here would mean a needless write.
    EXPECT_FALSE(prefs().HasKey(AudioMgr::SOUND_STATE_RECORD_KEY));
    EXPECT_FALSE(prefs().HasKey(AudioMgr::MUSIC_STATE_RECORD_KEY));
}

TEST_F(AudioSwitchTest, MusicStartedWhileMutedHasADisabledSource) {
    prefs().SetInt(AudioMgr::MUSIC_STATE_RECORD_KEY, 0);
    const int music = mgr().PlayBg(kLong, true);
    // This succeeds though the music is muted, since it waits for the clip and not for playback.
    ASSERT_TRUE(WaitPlaying(music));
    EXPECT_FALSE(mgr().GetMainAudioUnit()->audioSource()->enabled());
    EXPECT_FALSE(mgr().GetMainAudioUnit()->audioSource()->isPlaying());
}

} // namespace
