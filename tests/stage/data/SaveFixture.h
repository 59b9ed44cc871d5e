#pragma once
// A loaded player save over small published tables, with the events it sends recorded, inside a headless
// app on the manual clock (the HP countdown ticks on its frames).
#include "core/event/EventSystem.h"
#include "core/timer/TimeCountMgr.h"
#include "stage/data/GamingStage.h"
#include "stage/data/PlayerData.h"
#include "stage/data/PlayerDataHelper.h"
#include "stage/data/TableSetup.h"

#include "engine/Console.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace StageDataTest {

// The stage being played, as the save sees it.
class FakeStage : public IGamingStage {
public:
    std::string scene = "Enter";
    // Null until a test assigns it, which means that no stage is in progress.
    std::shared_ptr<StageData> data;

    std::string CurScene() const override { return scene; }
    std::shared_ptr<StageData> CurStageData() const override { return data; }
    bool StageAtlasHas(std::string_view) const override { return false; }
    bool PackageAtlasHas(std::string_view) const override { return false; }
};

// One sent event: its key and its text arguments.
struct SentEvent {
    Vantrel::GEID key;
    std::vector<std::string> args;
    // Lets tests compare the whole event list with an expected one, order and arguments included.
    bool operator==(const SentEvent&) const = default;
};

class SaveFixture : public ::testing::Test {
protected:
    // Listeners are registered in this order and tokens[i] belongs to Watched[i]. TearDown depends
    // on that pairing.
    static constexpr Vantrel::GEID Watched[] = {
        Vantrel::GEID::HPChange,          Vantrel::GEID::StartCountHPTime, Vantrel::GEID::PackgeCountChange,
        Vantrel::GEID::PackageItemUpdate, Vantrel::GEID::AddClue,          Vantrel::GEID::RemoveClue};

    // Tables are published before a test can create a save, since a new save is filled from them.
    // A derived fixture that overrides this must call it first.
    void SetUp() override {
        app = std::make_unique<TestSupport::HeadlessApp>();
        Publish(constants);
        PublishStages({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}});
        PublishShop({{1, 3}, {2, -1}, {3, 2}});
        PublishAchievements({101, 102});
        previousSink = Engine::SetConsoleSink(
            [this](Engine::ConsoleLevel, std::string_view text) { logs.emplace_back(text); });
        for (Vantrel::GEID key : Watched)
            tokens.push_back(
                Vantrel::EventSystem::S().Register(key, [this](int k, const Vantrel::EventParams& p) {
                    SentEvent sent{static_cast<Vantrel::GEID>(k), {}};
                    for (const std::any& arg : p)
                        sent.args.push_back(std::any_cast<std::string>(arg));
                    events.push_back(sent);
                }));
        // The clock reads localNow at each call, so a test can move time by assigning to it.
        PlayerDataHelper::S().localClock = [this] { return localNow; };
        IGamingStage::S = &stage;
    }

    // Listeners go before the members they write to, and the save goes before the app. The sink is
    // restored last, so lines logged during the teardown still reach `logs`.
    void TearDown() override {
        IGamingStage::S = nullptr;
        for (size_t i = 0; i < tokens.size(); ++i)
            Vantrel::EventSystem::S().UnRegister(Watched[i], tokens[i]);
        PlayerDataHelper::S().Dispose();
        Vantrel::TimeCountMgr::S().Dispose();
        data.reset();
        app.reset();
        Engine::SetConsoleSink(previousSink);
    }

    // A new save as the save service makes it: fresh data, a recorder, then the load hook.
    void LoadNewSave() {
        data = std::make_shared<PlayerData>();
        data->InitWithEmptyData();
        Load();
    }

    // Loads `data` as read from a file.
    void Load() {
        recorder = std::make_shared<Vantrel::DataDirtyRecorder>();
        // Attached before the load hook, because the hook may replace the content and must be able
        // to raise the flag.
        data->SetRecorder(recorder);
        data->OnDataLoadFinish();
        // Drops what the load itself announced.
        events.clear();
    }

    // Needs a loaded save, as the recorder is null before the first Load.
    bool Dirty() const { return recorder->GetDirty(); }
    void ClearDirty() { recorder->SetDirty(false); }

    size_t Count(Vantrel::GEID key) const {
        size_t n = 0;
        for (const SentEvent& e : events)
            n += e.key == key;
        return n;
    }

    // Matches any part of a line, so the caller need not know the full message.
    bool Logged(std::string_view text) const {
        for (const std::string& line : logs)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<TestSupport::HeadlessApp> app;
    Constants constants;
    FakeStage stage;
    std::shared_ptr<PlayerData> data;
    std::shared_ptr<Vantrel::DataDirtyRecorder> recorder;
    std::vector<SentEvent> events;
    std::vector<std::string> logs;
    int64_t localNow = 1'000'000;

private:
    std::vector<Vantrel::ListenerToken> tokens;
    Engine::ConsoleSink previousSink;
};

} // namespace StageDataTest
