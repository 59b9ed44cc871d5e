// Sound entries on the manual clock with clips in a built-in resources folder: the trigger time on the
// playback position, the music entry, stop/pause/resume by name, and a pooled unit reused for another clip.
#include "stage/runtime/AudioController.h"
#include "core/entity/Scene.h"
#include "core/id/IdGenerator.h"
#include "core/pool/GameObjectPool.h"
#include "core/pool/ObjectPool.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "services/audio/AudioMgr.h"
#include "services/audio/AudioUnit.h"
#include "services/file/FileMgr.h"
#include "services/hotfix/HotFixTypes.h"
#include "services/resources/ResComponent.h"
#include "stage/data/PackagedApp.h"
#include "stage/data/StageData.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/GameExension.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Steps of the manual clock that add up to one second.
constexpr int kSecond = 60;
// Clips are named by path without the extension; SetUp writes the matching .wav files.
const std::string kLong = "Resources/Sounds/Long";   // 3 s
const std::string kShort = "Resources/Sounds/Short"; // 0.5 s
const std::string kOther = "Resources/Sounds/Other"; // 3 s

// A mono 8-bit WAV of silence at 8000 Hz.
std::vector<char> SilentWav(double seconds) {
    // One byte per sample, so this count is also the size of the data chunk: 0.5 s gives 4000.
    const auto samples = static_cast<std::uint32_t>(std::lround(seconds * 8000));
    std::vector<char> out;
    auto text = [&](const char* s) { out.insert(out.end(), s, s + 4); };
    // Writes the low byte first, as WAV requires on any host: put(8000, 4) gives 40 1F 00 00.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>(v >> (8 * i)));
    };
    text("RIFF");
    // The RIFF size leaves out the first eight bytes, so it is the 36 remaining header bytes plus
    // the samples: 4036 for the short clip.
    put(36 + samples, 4);
    text("WAVE");
    text("fmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(8000, 4);
    put(8000, 4);
    put(1, 2);
    put(8, 2);
    text("data");
    put(samples, 4);
    // 8-bit WAV samples are unsigned, so silence is the midpoint 128 and not 0.
    out.insert(out.end(), samples, static_cast<char>(128));
    return out;
}

Engine::AppOptions PackageOptions(const TestSupport::TempDir& dir) {
    Engine::AppOptions options;
    options.packageDir = dir.Str();
    options.dataPath = dir.Str();
    return options;
}

class AudioControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path sounds = data.Path() / "Resources" / "Sounds";
        std::filesystem::create_directories(sounds);
        // Built from single characters because the content holds zero bytes, at which a string
        // literal would be cut off.
        const std::string emptyZip{'P', 'K', 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        std::ofstream(data.Path() / "Quorvane.pkg", std::ios::binary) << emptyZip;
        for (const auto& [name, seconds] : {std::pair{"Long", 3.0}, {"Short", 0.5}, {"Other", 3.0}}) {
            const std::vector<char> wav = SilentWav(seconds);
            std::ofstream(sounds / (std::string(name) + ".wav"), std::ios::binary)
                .write(wav.data(), static_cast<std::streamsize>(wav.size()));
        }
        // The clips and the package must be on disk before this, since the app is given their
        // folder as its package and data path.
        app = std::make_unique<TestSupport::HeadlessApp>(PackageOptions(data));
        scene = StageDataTest::MakeResScene("AudioControllerTests", Vantrel::RegisterHotFixTypes);

        root = Engine::GameObject::CreateUI("Root");
        auto* templ = Engine::GameObject::CreateUI("GamingGo");
        templ->AddComponent<Engine::Image>();
        pool.InitPool("GamingGoPool", templ, nullptr, 300, 2);
        stage = std::make_shared<StageData>();
        stage->BaseDataMap[1].ID = 1;
    }
    void TearDown() override {
        // The group is reset while the app and scene still exist. It is null when a test never
        // built it or has already reset it.
        if (group) group->Reset();
        StageDataTest::ClosePackageApp(app, scene);
    }

    // Adds an entry for object 1 under its own state number. The reference lets a test fill in the
    // trigger fields before Build.
    AudioData& Sound(int state, const std::string& name, AudioType type = AudioType::Play) {
        AudioData& d = stage->AudioDataMap[1].AllAudioDataMap[state];
        d.StateIndex = state;
        d.AudioName = name;
        d.audioType = type;
        return d;
    }
    void Build() {
        group = Engine::GameObject::CreateUI("Scene_Enter", root->transform())->AddComponent<SceneGroup>();
        group->Init(&pool, stage);
    }
    Engine::GameObject* Obj() const { return group->GetChild(1); }
    AudioController* Audio() const { return Obj()->GetComponent<AudioController>(); }
    int Live() const { return Obj()->GetComponent<BaseController>()->CurrentState(); }
    void Turn(int state) { GameExension::Turn2AppointState(Obj(), state); }
    // Steps until the unit of the controller has its clip on its source.
    bool WaitPlaying() {
        // The unit, its source and its clip may each still be missing in the first frames, so all
        // three are tested. Waiting for the clip makes later step counts start near the beginning
        // of playback.
        return app->StepUntil([&] {
            const Vantrel::AudioUnit* unit = Audio()->audioUnit();
            return unit && unit->audioSource() && unit->audioSource()->clip();
        });
    }

    TestSupport::TempDir data;
    std::unique_ptr<TestSupport::HeadlessApp> app;
    std::shared_ptr<Vantrel::Scene> scene;
    Engine::GameObject* root = nullptr;
    Vantrel::GameObjectPool pool;
    std::shared_ptr<StageData> stage;
    SceneGroup* group = nullptr;
};

TEST_F(AudioControllerTest, PlaybackPastTheTriggerTimeTurnsTheObjectOnce) {
    AudioData& entry = Sound(1, kLong);
    entry.TriggerTime = 2.5f;
    entry.TargetState = 4;
    Build();
    Turn(1);
    ASSERT_TRUE(WaitPlaying());
    // About 2 s of playback is short of the 2.5 s trigger, so the object must still be in state 1.
    app->Step(kSecond * 2);
    EXPECT_EQ(Live(), 1);
    // One more second at most: the trigger is due about half a second in, before the 3 s clip
    // ends.
    app->StepUntil([&] { return Live() == 4; }, kSecond);
    EXPECT_EQ(Live(), 4);
    EXPECT_GE(Audio()->audioUnit()->audioSource()->time(), 2.5f);
    // The upper bound allows 0.1 s, or six frames, between the trigger time and the turn.
    EXPECT_LT(Audio()->audioUnit()->audioSource()->time(), 2.6f);
    EXPECT_FALSE(Audio()->bPlay);
    EXPECT_EQ(Audio()->CurrentState(), 1) << "state 4 has no entry";
}

TEST_F(AudioControllerTest, UnitReusedForAnotherClipNeverFiresTheTrigger) {
    AudioData& entry = Sound(1, kShort);
    // Later than the end of the 0.5 s clip, so this clip can never reach it.
    entry.TriggerTime = 2.5f;
    entry.TargetState = 4;
    Build();
    Turn(1);
    ASSERT_TRUE(WaitPlaying());
    const Vantrel::AudioUnit* first = Audio()->audioUnit();
    app->Step(kSecond);
    ASSERT_EQ(Audio()->audioUnit(), nullptr) << "the short clip has ended";
    // Plays a 3 s clip on the same pooled unit. A controller that held on to the unit itself would
    // take this clip's position for its own and fire at 2.5 s.
    const int other = Vantrel::AudioMgr::S().PlaySound(kOther, false);
    ASSERT_EQ(Vantrel::AudioUnit::GetAudioUnitByID(other), first) << "the pooled unit is reused";
    app->Step(kSecond * 3);
    EXPECT_EQ(Live(), 1);
    // The watch is still open, so the turn is missing because the controller has no unit and not
    // because the watch was ended.
    EXPECT_TRUE(Audio()->bPlay);
}

TEST_F(AudioControllerTest, MusicEntryAlwaysLoopsAndItsTriggerWatchesTheMusicUnit) {
    AudioData& entry = Sound(1, kLong);
    entry.BGM = true;
    // The entry asks for no loop, yet the music unit must loop.
    entry.Loop = false;
    entry.TriggerTime = 1.0f;
    entry.TargetState = 3;
    Build();
    Turn(1);
    Vantrel::AudioUnit* music = Vantrel::AudioMgr::S().GetMainAudioUnit();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(Audio()->audioUnit(), music);
    EXPECT_TRUE(music->isLoop());
    ASSERT_TRUE(WaitPlaying());
    // The six extra frames leave room for the turn after the 1 s trigger.
    app->Step(kSecond + 6);
    EXPECT_EQ(Live(), 3);
}

TEST_F(AudioControllerTest, StopPauseAndResumeEntriesActByNameAndEndTheWatch) {
    AudioData& play = Sound(1, kLong);
    play.TriggerTime = 1.0f;
    play.TargetState = 7;
    Sound(2, kLong, AudioType::Pause);
    Sound(3, kLong, AudioType::Resume);
    Sound(5, kLong, AudioType::Stop);
    Build();
    Turn(1);
    ASSERT_TRUE(WaitPlaying());
    Vantrel::AudioUnit* unit = Audio()->audioUnit();
    // The id is kept because the last check looks the unit up after it was stopped, when the
    // pointer may no longer be used.
    const int id = unit->id();
    Turn(2);
    EXPECT_TRUE(unit->isPause());
    EXPECT_FALSE(Audio()->bPlay);
    Turn(3);
    EXPECT_FALSE(unit->isPause());
    // Playback resumes and runs past the 1 s trigger. A watch that had survived the pause would
    // turn the object to 7.
    app->Step(kSecond * 2);
    EXPECT_EQ(Live(), 3) << "the watch ended with the pause";
    Turn(5);
    EXPECT_EQ(Vantrel::AudioUnit::GetAudioUnitByID(id), nullptr);
}

TEST_F(AudioControllerTest, StateWithoutAnEntryIsNotTakenAndRemovalStopsTheClip) {
    Sound(1, kLong);
    Build();
    Turn(1);
    ASSERT_TRUE(WaitPlaying());
    const int id = Audio()->audioUnitID;
    Turn(9);
    EXPECT_EQ(Audio()->CurrentState(), 1);
    EXPECT_NE(Vantrel::AudioUnit::GetAudioUnitByID(id), nullptr) << "a sound outlives a state change";
    group->Reset();
    // Keeps TearDown from resetting the group a second time.
    group = nullptr;
    EXPECT_EQ(Vantrel::AudioUnit::GetAudioUnitByID(id), nullptr);
}

TEST_F(AudioControllerTest, MissingClipNeverFiresTheTrigger) {
    AudioData& entry = Sound(1, "Resources/Sounds/Missing");
    // Due after six frames, so the 60 frames below would show a trigger that ran on elapsed time
    // instead of the clip's position.
    entry.TriggerTime = 0.1f;
    entry.TargetState = 4;
    Build();
    Turn(1);
    app->Step(kSecond);
    EXPECT_EQ(Live(), 1);
    EXPECT_EQ(Audio()->audioUnit(), nullptr);
}

} // namespace
