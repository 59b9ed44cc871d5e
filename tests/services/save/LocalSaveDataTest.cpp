/*
 * Drives the save component through whole runs of the game: a start that loads or creates data,
 * changes flagged by SetDirty, pause and quit events that write, and a later start over the same
 * folder. StartRun and StopRun play one run, and the two temporary folders outlive it, so what one
 * run writes the next one finds. The tests look at the files straight after sending an event,
 * which relies on the handlers running inside Send. Two saved classes are registered, so that the
 * handling of one can be told apart from that of the other.
 */
#include "SaveTestSupport.h"

#include "core/entity/Scene.h"
#include "core/event/EventSystem.h"
#include "core/id/IdGenerator.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "engine/App.h"
#include "services/save/Encrypt.h"
#include "services/save/LocalSaveDataAttribute.h"
#include "services/save/LocalSaveDataComponent.h"
#include "services/save/SaveTypes.h"
#include "support/OpensslCommand.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

using Engine::ConsoleLevel;
using SaveTest::LogCapture;
using SaveTest::OtherSave;
using SaveTest::ReadFile;
using SaveTest::SampleSave;
using Vantrel::EngineEventID;
using Vantrel::EventSystem;
using Vantrel::LocalSaveDataComponent;
using Vantrel::LocalSaveDataSystem;

class LocalSaveDataTest : public ::testing::Test {
protected:
    // The settings file is copied into a temporary folder so that a test can delete it without
    // touching the shipped one.
    void SetUp() override {
        std::filesystem::create_directories(data.Path() / "Settings");
        std::filesystem::copy_file(SaveTest::ShippedSettingsFile(),
                                   data.Path() / "Settings" / "SaveSettings.json");
        Engine::AppOptions options;
        options.headless = true;
        options.manualClock = true;
        options.persistentDataPath = persistent.Str();
        options.dataPath = data.Str();
        app = std::make_unique<Engine::App>(options);

        Vantrel::TypeList list("SaveTests");
        Vantrel::RegisterCoreTypes(list);
        Vantrel::RegisterSaveTypes(list);
        // The attribute marks a class as saved, and As makes it reachable as BaseData. Adding a
        // third class here changes the hook count that HookRunsBeforeEachClassFlagIsTested
        // expects.
        list.Add<SampleSave>()
            .With(Vantrel::LocalSaveDataAttribute::Of<SampleSave>())
            .As<Vantrel::BaseData>();
        list.Add<OtherSave>().With(Vantrel::LocalSaveDataAttribute::Of<OtherSave>()).As<Vantrel::BaseData>();
        Vantrel::AssemblySystem::S().Add(list);
        // These switches are static and outlive a test; the failing hooks test ends with one still
        // set.
        SampleSave::throwInInit = false;
        SampleSave::throwInLoadFinish = false;
    }

    // The scene is disposed while the app still exists.
    void TearDown() override {
        StopRun();
        app.reset();
    }

    // Calling this again after StopRun acts as the next start of the game, over the files the
    // previous run left. The returned reference must not be used after StopRun.
    LocalSaveDataComponent& StartRun() {
        scene = Vantrel::Scene::Create(Vantrel::IdGenerator::Instance().GenerateInstanceId(), 0,
                                       Vantrel::SceneType::Process, "Process", nullptr);
        return *scene->AddComponent<LocalSaveDataComponent>();
    }
    // May be called twice, as happens when a test stops its run and TearDown follows.
    void StopRun() {
        if (scene) scene->Dispose();
        scene.reset();
    }

    // Looks the record up through the current component on each call and dereferences the result
    // unchecked, so it needs a started run.
    static SampleSave& Sample() {
        return *LocalSaveDataSystem::GetData<SampleSave>(*LocalSaveDataComponent::S);
    }
    static OtherSave& Other() { return *LocalSaveDataSystem::GetData<OtherSave>(*LocalSaveDataComponent::S); }

    std::filesystem::path SampleFile() const { return persistent.Path() / "SaveTest.SampleSave.json"; }
    std::filesystem::path OtherFile() const { return persistent.Path() / "SaveTest.OtherSave.json"; }

    // Uses the key texts SaveSetting holds at that moment, so a run must have loaded the settings
    // first.
    static std::string Decipher(const std::string& text) {
        return Vantrel::Encrypt::UnAesStr(text, Vantrel::SaveSetting::m_AESKeyValue,
                                          Vantrel::SaveSetting::m_AESIvValue);
    }

    static void Pause(Vantrel::EventParams args) {
        EventSystem::S().Send(EngineEventID::OnApplicationPauseChange, args);
    }
    static void Quit() { EventSystem::S().Send(EngineEventID::OnApplicationQuit, {}); }

    TestSupport::TempDir persistent;
    TestSupport::TempDir data;
    std::unique_ptr<Engine::App> app;
    std::shared_ptr<Vantrel::Scene> scene;
};

TEST_F(LocalSaveDataTest, FirstStartMakesFreshDataSilentlyAndWritesOnlyOnceChanged) {
    LogCapture log;
    LocalSaveDataComponent& component = StartRun();
    EXPECT_EQ(LocalSaveDataComponent::S, &component);
    EXPECT_EQ(component.jsonSaveSetting->SavePath, persistent.Str());
    EXPECT_EQ(Sample().inits, 1);
    EXPECT_EQ(Sample().loadFinishes, 1);
    EXPECT_EQ(Sample().Coins, 100);
    EXPECT_FALSE(Sample().GetDirty()) << "a change before the recorder is set is not flagged";
    for (const SaveTest::LogLine& line : log.Lines())
        EXPECT_EQ(line.text.find("Save"), std::string::npos)
            << "the save logs nothing on a first start: " << line.text;

    // Nothing is flagged yet, so this pause must leave no file behind.
    Pause({true});
    EXPECT_FALSE(std::filesystem::exists(SampleFile()));
    Sample().Coins = 120;
    Sample().SetDirty();
    Pause({true});
    // The whole text is compared, so field order matters too. Derived follows Coins: 120 gives 240
    // here, as 3 gives 6 in the openssl test.
    EXPECT_EQ(Decipher(ReadFile(SampleFile())),
              R"({"Coins":120,"Seeded":[7],"Names":{},"Label":"","Derived":240})");
    EXPECT_FALSE(std::filesystem::exists(OtherFile())) << "an unchanged class is not written";
}

TEST_F(LocalSaveDataTest, PauseAndQuitWriteRules) {
    struct Case {
        const char* what;
        bool quit;
        Vantrel::EventParams args;
        bool writes;
    };
    const Case cases[] = {
        {"pause true", false, {true}, true},
        {"pause false (back to the foreground)", false, {false}, false},
        {"pause without arguments", false, {}, false},
        {"pause with an argument of another kind", false, {std::string("true")}, false},
        {"quit", true, {}, true},
    };
    StartRun();
    Sample().SetDirty();
    // The file is removed before each case, so finding one proves that this very event wrote it.
    // The single SetDirty above serves all cases because writing does not lower the flag.
    for (const Case& c : cases) {
        std::filesystem::remove(SampleFile());
        if (c.quit)
            Quit();
        else
            Pause(c.args);
        EXPECT_EQ(std::filesystem::exists(SampleFile()), c.writes) << c.what;
    }
}

// The second pause has no new SetDirty before it, yet the removed file comes back.
TEST_F(LocalSaveDataTest, RaisedFlagStaysRaisedSoEveryLaterPauseRewrites) {
    StartRun();
    Sample().SetDirty();
    Pause({true});
    std::filesystem::remove(SampleFile());
    Pause({true});
    EXPECT_TRUE(std::filesystem::exists(SampleFile()));
}

TEST_F(LocalSaveDataTest, HookRunsBeforeEachClassFlagIsTested) {
    LocalSaveDataComponent& component = StartRun();
    int calls = 0;
    // Nothing is flagged before the pause, so the file can only appear if the hook runs ahead of
    // the flag test for SampleSave.
    component.beforeWrite = [&] {
        ++calls;
        Sample().SetDirty();
    };
    Pause({true});
    EXPECT_EQ(calls, 2) << "once per saved class";
    EXPECT_TRUE(std::filesystem::exists(SampleFile())) << "a change recorded by the hook is written";

    // This hook throws before it could flag anything; the write relies on the flag the first hook
    // raised, which is still up.
    component.beforeWrite = [&] { throw std::runtime_error("no stage"); };
    std::filesystem::remove(SampleFile());
    LogCapture log;
    Pause({true});
    EXPECT_TRUE(std::filesystem::exists(SampleFile())) << "a failing hook does not stop the write";
    EXPECT_TRUE(log.Has(ConsoleLevel::Exception, "no stage"));
}

TEST_F(LocalSaveDataTest, NextRunLoadsWhatWasWritten) {
    StartRun();
    Sample().Coins = 7;
    Sample().Names[2] = "two";
    Sample().SetDirty();
    Other().Note = "kept";
    Other().SetDirty();
    Quit();
    StopRun();

    // Created after the first run has ended, so it captures only what the second run logs.
    LogCapture log;
    StartRun();
    EXPECT_EQ(Sample().inits, 0);
    EXPECT_EQ(Sample().loadFinishes, 1);
    EXPECT_EQ(Sample().Coins, 7);
    EXPECT_EQ(Sample().Names.at(2), "two");
    // The file holds one 7 and the loaded list has two, although inits is 0: a loaded list is not
    // a plain copy of the saved one.
    EXPECT_EQ(Sample().Seeded, (std::vector<int>{7, 7}));
    EXPECT_EQ(Other().Note, "kept");
    EXPECT_EQ(Other().inits, 0);
    EXPECT_FALSE(Sample().GetDirty());
    EXPECT_TRUE(log.Has(ConsoleLevel::Info, "SampleSave:Load Success"));
    // A type that is not registered as saved gives null instead of an error.
    EXPECT_EQ(LocalSaveDataSystem::GetData<SaveTest::LogCapture>(*LocalSaveDataComponent::S), nullptr);
}

// The damaged file is moved aside during loading, before any write, so the fresh save can take the
// original name without destroying the old content. Coins at 100 shows the new file comes from
// fresh data.
TEST_F(LocalSaveDataTest, UnreadableSaveIsKeptAsideAndPlayStartsFresh) {
    std::filesystem::create_directories(persistent.Path());
    SaveTest::WriteFile(SampleFile(), "damaged");
    LogCapture log;
    StartRun();
    EXPECT_EQ(Sample().inits, 1);
    EXPECT_TRUE(log.Has(ConsoleLevel::Error, "SampleSave:unreadable save kept as "));
    Sample().SetDirty();
    Pause({true});
    const auto aside = SaveTest::FilesStartingWith(persistent.Path(), "SaveTest.SampleSave.json.unreadable-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), "damaged");
    EXPECT_NE(Decipher(ReadFile(SampleFile())).find("\"Coins\":100"), std::string::npos);
}

TEST_F(LocalSaveDataTest, FailingLoadHooksStillLeaveTheRunSaving) {
    for (bool inInit : {true, false}) {
        SCOPED_TRACE(inInit ? "InitWithEmptyData throws" : "OnDataLoadFinish throws");
        // Both files have to go, or the second pass would load what the first one wrote:
        // InitWithEmptyData would not run and Other().inits would be 0 instead of 1.
        std::filesystem::remove(SampleFile());
        std::filesystem::remove(OtherFile());
        SampleSave::throwInInit = inInit;
        SampleSave::throwInLoadFinish = !inInit;
        LogCapture log;
        StartRun();
        EXPECT_TRUE(log.Has(ConsoleLevel::Exception, inInit ? "init failed" : "load finish failed"));
        EXPECT_EQ(Other().inits, 1) << "later saved classes still load";
        Sample().SetDirty();
        Other().SetDirty();
        Pause({true});
        EXPECT_TRUE(std::filesystem::exists(SampleFile()));
        EXPECT_TRUE(std::filesystem::exists(OtherFile()));
        StopRun();
    }
}

// Without settings the run plays on fresh data but leaves the disk alone: the flagged change is
// not written at quit, and the old save is not set aside as unreadable, since it may be intact.
TEST_F(LocalSaveDataTest, WithoutUsableSettingsAnExistingSaveIsNeitherReadNorReplaced) {
    StartRun();
    Sample().Coins = 9;
    Sample().SetDirty();
    Quit();
    StopRun();
    const std::string saved = ReadFile(SampleFile());

    std::filesystem::remove(data.Path() / "Settings" / "SaveSettings.json");
    LogCapture log;
    StartRun();
    EXPECT_TRUE(log.Has(ConsoleLevel::Error, "Save settings unusable"));
    EXPECT_EQ(Sample().inits, 1);
    Sample().SetDirty();
    Quit();
    EXPECT_EQ(ReadFile(SampleFile()), saved);
    EXPECT_TRUE(
        SaveTest::FilesStartingWith(persistent.Path(), "SaveTest.SampleSave.json.unreadable-").empty());
}

// The file a run leaves is what the openssl command line deciphers with the derived key and IV.
TEST_F(LocalSaveDataTest, SavedFileDeciphersWithTheOpensslCommand) {
    if (!TestSupport::OpensslAvailable()) GTEST_SKIP() << "no openssl command";
    StartRun();
    Sample().Coins = 3;
    Sample().SetDirty();
    Pause({true});
    Quit();
    // The command gets the sixteen derived characters of key and IV, not the key texts, because
    // the derivation is this code's own step and openssl knows nothing of it.
    const std::optional<std::string> plain = TestSupport::OpensslDecipher(
        SampleFile(), Vantrel::Encrypt::FormatByte(Vantrel::SaveSetting::m_AESKeyValue),
        Vantrel::Encrypt::FormatByte(Vantrel::SaveSetting::m_AESIvValue));
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(*plain, R"({"Coins":3,"Seeded":[7],"Names":{},"Label":"","Derived":6})");
}

} // namespace
