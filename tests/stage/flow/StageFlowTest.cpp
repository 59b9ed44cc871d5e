// Starting, resuming, passing and leaving main stages, and the game state machine.
#include "stage/flow/FlowFixture.h"

#include "core/Format.h"
#include "core/timer/Timer.h"
#include "core/utility/Json.h"
#include "engine/GameObject.h"
#include "services/save/LocalSaveDataComponent.h"
#include "stage/flow/DataAnalysisHelper.h"
#include "stage/flow/EndStageController.h"
#include "stage/flow/StageDataMgr.h"
#include "stage/flow/SubGamingData.h"
#include "stage/input/FindHideSystem.h"
#include "stage/input/MainSystem.h"
#include "stage/input/SystemMgr.h"

#include <functional>

namespace FlowTest {
namespace {

using Vantrel::GEID;

// One row of the transition table. The state read back differs from the state set for Start and
// StartWithGuide, which both settle in Gaming.
struct StateCase {
    GameState set;
    GameState after;
    std::vector<GEID> sent;
    std::optional<bool> running; // the input systems afterwards; nothing: left as they were
};

class GameStateTable : public FlowFixture, public ::testing::WithParamInterface<StateCase> {};

// The process type matters for the Over row only. The other rows would act alike under any kind of
// play that leaves Over out.
TEST_P(GameStateTable, SettingAStateActsAsTheTableSays) {
    const StateCase& c = GetParam();
    // A side mission, so that Over ends it without a main stage.
    GameMgr::S().gameProcessType = GameProcessType::Submission;
    // Each row runs from stopped and from running input systems. A row without a running value
    // must then end false in the first pass and true in the second, which shows that the call left
    // the flag alone and did not just happen to match it.
    for (bool runningBefore : {false, true}) {
        // The expected list holds what a single call sends. Without clearing, the second pass of
        // the Start row would see GameStart twice.
        events.clear();
        SystemMgr::S().bRunning = runningBefore;
        GameMgr::S().GameState(c.set);
        EXPECT_EQ(GameMgr::S().GameState(), c.after);
        EXPECT_EQ(events, c.sent);
        EXPECT_EQ(SystemMgr::S().bRunning, c.running.value_or(runningBefore));
    }
}

// StartWithGuide ends in Gaming as Start does, but sends its own event and does not switch the
// input systems on. Setting Gaming directly does switch them on, and sends nothing.
INSTANTIATE_TEST_SUITE_P(
    Values, GameStateTable,
    ::testing::Values(
        StateCase{GameState::Null, GameState::Null, {}, std::nullopt},
        StateCase{GameState::Preparing, GameState::Preparing, {}, std::nullopt},
        StateCase{GameState::Start, GameState::Gaming, {GEID::GameStart}, true},
        StateCase{GameState::StartWithGuide, GameState::Gaming, {GEID::GameStartWithGuide}, std::nullopt},
        StateCase{GameState::Gaming, GameState::Gaming, {}, true},
        StateCase{GameState::Pause, GameState::Pause, {}, false},
        StateCase{GameState::Over, GameState::Over, {GEID::GameOver}, false}));

TEST_F(FlowFixture, OverEndsTheKindOfPlayRunning) {
    GameMgr::S().gameProcessType = GameProcessType::Submission;
    GameMgr::S().GameState(GameState::Over);
    EXPECT_TRUE(Opened("SubGameOverPanel"));
}

// Reset has to undo a started game without telling anyone: the timer, the state, the mode and the
// list of running systems all go back, and no event is sent.
TEST_F(FlowFixture, ResetCancelsTheAdvertTimerAndClearsStateAndModeSilently) {
    int fired = 0;
    GameMgr& game = GameMgr::S();
    game.SetGameModelType(GameModelType::Main);
    game.GameState(GameState::Start);
    // Start has already sent GameStart. Clearing here makes the empty list at the end speak for
    // Reset alone.
    events.clear();
    // The index goes into the field that Reset puts back to -1, the value for no timer pending.
    game.gamingADTimeIndex = Vantrel::Timer::S().Post2Really(
        &game, [&](int) { ++fired; }, 0.1f);
    game.Reset();
    // The frames come after Reset so that a timer still alive would get its chance to fire and
    // raise the counter.
    app->Step(30);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(game.gamingADTimeIndex, -1);
    EXPECT_EQ(game.GameState(), GameState::Null);
    EXPECT_EQ(game.gameModelType, GameModelType::Null);
    EXPECT_TRUE(SystemMgr::S().runningSystemList.empty());
    EXPECT_TRUE(events.empty());
}

// A refused start must be free of side effects. Row 1_1 is asked for while 1_2 is in progress, so
// a load that went ahead would start afresh and replace the saved scenes.
TEST_F(FlowFixture, WithoutHpNothingStartsAndNothingChanges) {
    SaveInProgress(1, 2, "Room");
    save->BaseHp = 0;
    save->PurchaseHp = 0;
    // Pause is neither the initial state nor one that a load ends in, so finding it again shows
    // that the state was not touched.
    GameMgr::S().GameState(GameState::Pause);
    // With the flag lowered here, a raised one afterwards could only come from the load.
    recorder->SetDirty(false);
    // Keeps the pointer and not the contents: the check below asks for the very same scene object.
    const auto enter = Progress().CurStageDataMap["Enter"];

    StageDataMgr::S().LoadMainStage(Row(1, 1), false);

    EXPECT_TRUE(console->Contains("No find panel:FloatMessagePanel"));
    EXPECT_FALSE(Opened("GamingPanel"));
    EXPECT_FALSE(Opened("StandbyPanel"));
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Pause);
    EXPECT_FALSE(recorder->GetDirty());
    EXPECT_EQ(Progress().CurStageDataMap["Enter"], enter);
    EXPECT_EQ(Progress().CurScene, "Room");
    EXPECT_FALSE(Gaming().tdStage);
}

// The same lack of HP has another outcome when the state is Over. The stage before has ended, so
// there is nothing to stay in: besides the message the title opens and the state goes back to
// Null, where a paused game would stay paused.
TEST_F(FlowFixture, ANextStageWithoutHpTakesThePlayerToTheTitle) {
    save->BaseHp = 0;
    GameMgr::S().GameState(GameState::Over);
    StageDataMgr::S().LoadMainStage(Row(1, 2), false);
    EXPECT_TRUE(Opened("FloatMessagePanel"));
    EXPECT_TRUE(Opened("StandbyPanel"));
    EXPECT_FALSE(Opened("GamingPanel"));
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Null);
}

// Row 3_1 exists in the table but leads to the closing screen instead of a game, so the state
// stays Null as it was before the call.
TEST_F(FlowFixture, ChapterThreeOnlyCheers) {
    StageDataMgr::S().LoadMainStage(Row(3, 1), false);
    EXPECT_TRUE(Opened("CheerPanel"));
    EXPECT_FALSE(Opened("GamingPanel"));
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Null);
}

// Covers the whole result of a start: the scenes read, the first one made current, the save, the
// interface pointers, the panels, the state, the event and the analytics entry.
TEST_F(FlowFixture, AFreshStageIsReadFromItsFilesAndBecomesTheStageInProgress) {
    StageDataMgr::S().LoadMainStage(Row(1, 1), false);

    MainGamingData& data = Gaming();
    ASSERT_EQ(data.stageMap.size(), 2u);
    EXPECT_EQ(data.CurScene(), "Enter");
    ASSERT_NE(data.CurStageData(), nullptr);
    EXPECT_EQ(data.CurStageData()->Chapter, 1);
    EXPECT_EQ(data.CurStageData()->StageID, 1);
    // The save and the running stage hold the same scene objects, not equal copies. A state that
    // changes in play is therefore in the progress record without a copying step, and replacing an
    // object on one side alone would break that link.
    EXPECT_EQ(Progress().CurStageDataMap["Enter"], data.stageMap["Enter"]);
    EXPECT_EQ(Progress().CurStageDataMap["Room"], data.stageMap["Room"]);
    // Both interface pointers lead to the one gaming data object, so code that reads through
    // either sees the same stage.
    EXPECT_EQ(IGamingStage::S, &data);
    EXPECT_EQ(IGamingScenes::S, &data);
    EXPECT_TRUE(Opened("GamingFrontPanel"));
    EXPECT_TRUE(Opened("GamingPanel"));
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
    EXPECT_EQ(GameMgr::S().gameProcessType, GameProcessType::Main);
    EXPECT_EQ(Count(GEID::GameStart), 1);
    EXPECT_TRUE(SystemMgr::S().bRunning);
    EXPECT_EQ(analytics, std::vector<std::string>{"EnterStage_1_1|5|HP"});
}

// The row names three scenes and there is no file for Cellar. The map ends with two entries and no
// null one for the missing scene, so a walk over it meets loaded scenes only.
TEST_F(FlowFixture, AMissingSceneFileIsLoggedAndTheOthersLoad) {
    PublishStages({{1, 1, "Main", "Enter;Cellar;Room"}});
    StageDataMgr::S().LoadMainStage(Row(1, 1), false);
    EXPECT_TRUE(console->Contains(Engine::ConsoleLevel::Error, "StageData is null:1_1_Cellar"));
    ASSERT_EQ(Gaming().stageMap.size(), 2u);
    EXPECT_EQ(Gaming().stageMap.begin()->first, "Enter");
    EXPECT_EQ(std::next(Gaming().stageMap.begin())->first, "Room");
}

// Chapter, stage and a recorded scene all fit the row, which is what makes a resume possible.
// FreshStart covers what happens when one of them does not.
TEST_F(FlowFixture, TheSavedStageResumesAtItsSceneWithWhatWasFound) {
    SaveInProgress(1, 1, "Room");
    save->AnswerData.AddData("Enter", "Letter");
    save->ClueData.AddData("Enter", "Clue_Door");
    const auto enter = Progress().CurStageDataMap["Enter"];

    StageDataMgr::S().LoadMainStage(Row(1, 1), false);

    EXPECT_EQ(Gaming().CurScene(), "Room");
    EXPECT_EQ(Gaming().stageMap["Enter"], enter);
    // State 3 comes from the saved scene. A scene read from its file starts at 0, so this tells a
    // resumed scene from a reloaded one.
    EXPECT_EQ(Gaming().stageMap["Enter"]->BaseDataMap[1].CurrentStateIndex, 3);
    EXPECT_EQ(Progress().CurScene, "Room");
    // The items and clues found before are kept as they were, neither cleared nor entered a second
    // time.
    ASSERT_EQ(save->AnswerData.AnswerListMap.size(), 1u);
    EXPECT_EQ(save->AnswerData.AnswerListMap["Enter"], std::vector<std::string>{"Letter"});
    EXPECT_EQ(save->ClueData.ClueListMap.size(), 1u);
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
}

// A save that must not be resumed when row 1_1 is loaded. The three values go to SaveInProgress,
// and the name becomes the test's name.
struct FreshCase {
    const char* name;
    int savedChapter;
    int savedStage;
    std::string savedScene;
};

class FreshStart : public FlowFixture, public ::testing::WithParamInterface<FreshCase> {};

// Starting afresh means new scene objects at state 0, the first scene shown, and no item left from
// the old save. The progress record must then point at the new objects.
TEST_P(FreshStart, StartsAfreshAndDropsWhatWasSaved) {
    const FreshCase& c = GetParam();
    SaveInProgress(c.savedChapter, c.savedStage, c.savedScene);
    save->AnswerData.AddData("Enter", "Letter");
    // Held so that the old object stays alive during the load. A new scene could otherwise get the
    // same address and make the comparison below meaningless.
    const auto saved = Progress().CurStageDataMap["Enter"];

    StageDataMgr::S().LoadMainStage(Row(1, 1), false);

    EXPECT_EQ(Gaming().CurScene(), "Enter");
    ASSERT_NE(Gaming().stageMap["Enter"], nullptr);
    EXPECT_NE(Gaming().stageMap["Enter"], saved);
    EXPECT_EQ(Gaming().stageMap["Enter"]->BaseDataMap.begin()->second.CurrentStateIndex, 0);
    EXPECT_EQ(Progress().CurStageDataMap["Enter"], Gaming().stageMap["Enter"]);
    EXPECT_TRUE(save->AnswerData.AnswerListMap.empty());
}

// Two saves belong to another stage than 1_1. NoSceneRecorded fits in chapter and stage, but its
// empty scene name gives no place to resume at, so it starts afresh too. The names must be unique
// and without spaces or punctuation, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Saves, FreshStart,
                         ::testing::Values(FreshCase{"AnotherStage", 1, 2, "Room"},
                                           FreshCase{"NoSceneRecorded", 1, 1, ""},
                                           FreshCase{"AnotherChapter", 2, 1, "Enter"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The systems are given as counts, not as flags, so that a system added twice fails as well as a
// missing one.
struct TypeCase {
    std::string type;
    GameModelType mode;
    int mainSystems;
    int findHideSystems;
};

class StageType : public FlowFixture, public ::testing::WithParamInterface<TypeCase> {};

// The type text in the table row decides both the mode and which input system runs.
TEST_P(StageType, TheRowTypeChoosesTheInput) {
    const TypeCase& c = GetParam();
    PublishStages({{1, 1, c.type, "Enter"}});
    StageDataMgr::S().LoadMainStage(Row(1, 1), false);
    EXPECT_EQ(GameMgr::S().gameModelType, c.mode);
    int main = 0;
    int findHide = 0;
    // The list holds systems through a common base, so the concrete type is asked for by cast.
    // Each comparison adds 1 on a match and 0 otherwise.
    for (const auto& system : SystemMgr::S().runningSystemList) {
        main += dynamic_cast<MainSystem*>(system.get()) != nullptr;
        findHide += dynamic_cast<FindHideSystem*>(system.get()) != nullptr;
    }
    EXPECT_EQ(main, c.mainSystems);
    EXPECT_EQ(findHide, c.findHideSystems);
}

// Story stands for a type without an input system of its own: the mode is Null and neither system
// is in the list, yet this is no error.
INSTANTIATE_TEST_SUITE_P(Types, StageType,
                         ::testing::Values(TypeCase{"Main", GameModelType::Main, 1, 0},
                                           TypeCase{"FindHide", GameModelType::FindHide, 0, 1},
                                           TypeCase{"Story", GameModelType::Null, 0, 0}),
                         [](const auto& info) { return info.param.type; });

// Passing the stage being played: its one scene "Enter" names the row.
class PassFixture : public FlowFixture {
protected:
    // Loads the stage, then swaps in a scene built for that chapter and stage, so that passing
    // finds the right numbers in the current scene whatever the files hold. The scene goes into
    // the map before it is made current. The log is cleared last, so that panels opened by the
    // load do not count in the checks that follow.
    void Play(int chapter, int stage, bool review = false) {
        StageDataMgr::S().LoadMainStage(Row(chapter, stage), review);
        Gaming().stageMap["Enter"] = MakeScene(chapter, stage, "Enter");
        Gaming().SetCurScene("Enter");
        ClearLog();
    }
    // Returned as a pair so that chapter and stage are compared together in one expectation.
    std::pair<int, int> Newest() const {
        return {Progress().NewestStageData.Chapter, Progress().NewestStageData.StageID};
    }
};

// A stage table, the stage passed in it, the newest stage expected afterwards and the panel that
// the player is led to.
struct NextCase {
    const char* name;
    std::vector<StageRow> table;
    std::pair<int, int> passed;
    std::pair<int, int> newest;
    const char* opened;
};

class NextStage : public PassFixture, public ::testing::WithParamInterface<NextCase> {};

// Passing takes two steps: setting Over ends the stage, and the next frame leaves it. The checks
// on the emptied progress record and the panel therefore come after app->Step().
TEST_P(NextStage, PassingMovesTheNewestStageOn) {
    const NextCase& c = GetParam();
    PublishStages(c.table);
    Play(c.passed.first, c.passed.second);
    GameMgr::S().GameState(GameState::Over);
    // The stage is left once the frame that ended it is done.
    app->Step();
    EXPECT_EQ(Newest(), c.newest);
    // With no scenes and no scene name left, nothing of the passed stage can be resumed.
    EXPECT_TRUE(Progress().CurStageDataMap.empty());
    EXPECT_EQ(Progress().CurScene, "");
    EXPECT_TRUE(Opened(c.opened));
    EXPECT_EQ(analytics.back(), Vantrel::Format("PassStage_{0}_{1}|5|HP", c.passed.first, c.passed.second));
}

// The next stage is the next row, not the next number: after 1_4 comes 2_1, because the table has
// no 1_5. After 2_2 there is no row, so the newest stage keeps the value 1_1 that it had before.
INSTANTIATE_TEST_SUITE_P(
    Rows, NextStage,
    ::testing::Values(NextCase{"NextInChapter", {{1, 3}, {1, 4}, {2, 1}}, {1, 3}, {1, 4}, "SettlementPanel"},
                      NextCase{
                          "FirstOfNextChapter", {{1, 3}, {1, 4}, {2, 1}}, {1, 4}, {2, 1}, "SettlementPanel"},
                      // After the last stage there is nothing to carry the player into: the closing screen.
                      NextCase{"LastRowStays", {{1, 1}, {2, 1}, {2, 2}}, {2, 2}, {1, 1}, "CheerPanel"}),
    [](const auto& info) { return std::string(info.param.name); });

// The items to take back come from the row's last column and not from the item names: 1_2_Candle
// carries the same stage number but is not listed, so it stays. No frame is stepped, so this has
// to happen inside the call that sets Over.
TEST_F(PassFixture, PassingRecyclesTheRowsInventoryItems) {
    PublishStages({{1, 2, "Main", "Enter", "1_2_StudyKey"}, {1, 3}});
    save->PackageData.AddData("1_2_StudyKey");
    save->PackageData.AddData("1_2_Candle");
    Play(1, 2);
    GameMgr::S().GameState(GameState::Over);
    EXPECT_EQ(save->PackageData.PackageList, std::vector<std::string>{"1_2_Candle"});
}

// Stage 1_1 is reviewed while 1_2 is in progress. The record of 1_2 has to survive both ways out,
// leaving and passing.
TEST_F(PassFixture, ReviewLeavesTheStageInProgressAlone) {
    SaveInProgress(1, 2, "Room");
    const auto enter = Progress().CurStageDataMap["Enter"];
    Play(1, 1, true);
    EXPECT_TRUE(Gaming().BReview());
    EXPECT_EQ(Progress().CurStageDataMap["Enter"], enter);

    // Leaving a reviewed stage records nothing.
    Gaming().SetCurScene("Enter");
    // Leaving a stage that is not a review writes the scene shown into the save. Here Enter is
    // shown and Room is recorded, so a write would be noticed.
    StageDataMgr::S().ExitToTitle();
    EXPECT_EQ(Progress().CurScene, "Room");
    EXPECT_EQ(Progress().CurStageDataMap["Enter"], enter);
    EXPECT_TRUE(Opened("StandbyPanel"));

    // Passing it records it as reached and leaves the stage for the title as every other exit does; the
    // stage in progress stays.
    Play(1, 1, true);
    // Emptied first, so that finding 1_1 below can only be the work of this pass.
    Progress().SavedStageDataMap.clear();
    GameMgr::S().GameState(GameState::Over);
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Over) << "not left inside the turn that passed it";
    app->Step();
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Null);
    EXPECT_TRUE(Opened("StandbyPanel"));
    EXPECT_FALSE(Opened("PassStageMaskPanel"));
    EXPECT_TRUE(Progress().SavedStageDataMap.Contains(1, 1));
    EXPECT_EQ(Progress().CurStageDataMap["Enter"], enter);
    EXPECT_EQ(Progress().CurScene, "Room");
    // Stage 1_2 follows 1_1, but passing 1_1 in a review does not move the newest stage on.
    EXPECT_EQ(Newest(), (std::pair{1, 1}));
}

// A review plays on records of its own: the items found, the clues and the inventory of the stage in
// progress are what every write of the save stores during the review, and come back as they were when the
// review is left, restarted or passed.
TEST_F(PassFixture, AReviewLeavesEveryRecordOfTheStageInProgressAsItWas) {
    SaveInProgress(1, 3, "Room");
    save->AnswerData.AddData("Enter", "Doll");
    save->ClueData.AddData("Enter", "Clue_Attic");
    save->PackageData.AddData("1_3_Box");
    // The whole save as text serves as the reference, so one comparison covers all stored fields,
    // including those that this test does not name.
    const std::string before = Vantrel::ToJson(*save);
    // Adds one record of each kind to the lists in use, then checks that writing the save would
    // still give the old text. The lists and the written text thus differ on purpose while a
    // review runs.
    const auto review = [&] {
        save->AnswerData.AddData("Enter", "Letter");
        save->ClueData.AddData("Enter", "Clue_Porch");
        save->PackageData.AddData("1_1_Letter");
        EXPECT_EQ(Vantrel::ToJson(*save), before) << "a write during the review";
    };
    // The three ways a review can end. Each must really leave the stage, because the next round
    // begins a new review from the same save.
    const std::vector<std::pair<const char*, std::function<void()>>> ends = {
        {"left", [] { StageDataMgr::S().ExitToTitle(); }},
        {"restarted, then left",
         [&] {
             // Restarting stays within the review, so the records set aside must not be replaced
             // by those the review has just made. Playing once more before leaving would bring
             // that out.
             StageDataMgr::S().RestartMainStage();
             EXPECT_TRUE(Gaming().BReview());
             review();
             StageDataMgr::S().ExitToTitle();
         }},
        {"passed",
         [&] {
             // Setting Over only ends the stage. The frame after it leaves the review, and the
             // comparison with the old text follows that.
             GameMgr::S().GameState(GameState::Over);
             app->Step();
         }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        Play(1, 1, true);
        EXPECT_TRUE(save->AnswerData.AnswerListMap.empty()) << "the review starts with nothing found";
        EXPECT_TRUE(save->PackageData.PackageList.empty())
            << "a replay of the first stage starts with no item";
        review();
        end();
        // Now the same text must come from the records given back, no longer from those set aside.
        EXPECT_EQ(Vantrel::ToJson(*save), before);
    }
}

// A replay starts with the items a player brings to the stage on the way through the story: those of earlier
// stages that no stage up to it takes back, whatever the player holds now; leaving it gives the bag back.
TEST_F(PassFixture, AReplayStartsWithTheInventoryTheStageExpects) {
    // Stage 1_2 takes back the study key and stage 1_4 the map. The other two rows take nothing.
    PublishStages(
        {{1, 1}, {1, 2, "Main", "Enter", "1_2_StudyKey"}, {1, 3}, {1, 4, "Main", "Enter", "1_3_Map"}});
    PublishItems({{1, 1, "1_1_Letter"},
                  {1, 2, "1_2_StudyKey"},
                  {1, 3, "1_3_Map"},
                  {1, 4, "1_4_Crank"},
                  {1, 4, "1_4_Medal"}});
    // Differs from each expected bag: it has an item of stage 4 and lacks the map. A bag derived
    // from what the player holds would therefore fail.
    const std::vector<std::string> held = {"1_1_Letter", "1_4_Medal"};
    save->PackageData.PackageList = held;
    // For stage 4 the earlier stages give the letter, the key and the map. The key was taken back
    // by 1_2, which leaves the letter and the map. The map is in 1_4's own list, but that list
    // applies on passing, so the stage still starts with it. Stage 3 starts with the letter alone.
    struct Case {
        int stage;
        std::vector<std::string> bag;
    } const cases[] = {{1, {}}, {2, {"1_1_Letter"}}, {3, {"1_1_Letter"}}, {4, {"1_1_Letter", "1_3_Map"}}};
    for (const Case& c : cases) {
        Play(1, c.stage, true);
        EXPECT_EQ(save->PackageData.PackageList, c.bag) << "stage " << c.stage;
        StageDataMgr::S().ExitToTitle();
        EXPECT_EQ(save->PackageData.PackageList, held) << "stage " << c.stage;
    }
}

TEST_F(PassFixture, LeavingRecordsTheSceneShownAndTheSaveHookDoesToo) {
    auto save = Vantrel::Entity::Create<Vantrel::LocalSaveDataComponent>(false);
    // Has to be in place before the stage loads, because the load puts its hook on this component.
    Vantrel::LocalSaveDataComponent::S = save.get();
    StageDataMgr::S().LoadMainStage(Row(1, 1), false);
    ASSERT_TRUE(save->beforeWrite);
    Gaming().SetCurScene("Room");
    // Calls the hook as a write of the save would. The scene shown is copied into the progress
    // record first, so a write in mid-stage stores where the player is.
    save->beforeWrite();
    EXPECT_EQ(Progress().CurScene, "Room");

    Gaming().SetCurScene("Enter");
    StageDataMgr::S().ExitToTitle();
    EXPECT_EQ(Progress().CurScene, "Enter");
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Null);
    EXPECT_TRUE(Opened("StandbyPanel"));
    // The static pointer does not own the component, so it is reset before the local owner goes
    // out of scope.
    Vantrel::LocalSaveDataComponent::S = nullptr;
}

// The save fits the row and has a scene recorded, so a plain load would resume it. A restart has
// to ignore that and read the files again.
TEST_F(PassFixture, RestartReadsTheStageAfresh) {
    StageDataMgr::S().LoadMainStage(Row(1, 1), false);
    const auto first = Gaming().stageMap["Enter"];
    // Leaves a trace in the running scene, which the save shares. State 0 afterwards shows that
    // neither copy was used again.
    first->BaseDataMap.begin()->second.CurrentStateIndex = 2;
    Gaming().SetCurScene("Room");
    Progress().CurScene = "Room";

    StageDataMgr::S().RestartMainStage();

    EXPECT_NE(Gaming().stageMap["Enter"], first);
    EXPECT_EQ(Gaming().stageMap["Enter"]->BaseDataMap.begin()->second.CurrentStateIndex, 0);
    EXPECT_EQ(Gaming().CurScene(), "Enter");
    EXPECT_EQ(Progress().CurStageDataMap["Enter"], Gaming().stageMap["Enter"]);
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
}

// An object whose end-of-stage state is entered while GamingPanel opens (the opening replay).
TEST_F(PassFixture, AStagePassedDuringItsOpeningReplayStaysOver) {
    auto* go = Engine::GameObject::CreateUI("EndObject");
    auto* end = go->AddComponent<EndStageController>();
    EndStageData data;
    data.StateIndex = 2;
    end->SetData(&data, nullptr);
    bool replayed = false;
    // Setting a sink returns the one before it. It is kept so that the new sink can pass each line
    // on and the fixture's log stays complete.
    auto previous = Engine::SetConsoleSink(nullptr);
    Engine::SetConsoleSink([&](Engine::ConsoleLevel level, std::string_view text) {
        if (previous) previous(level, text);
        // The line about GamingPanel is logged in the middle of the load, which gives the test a
        // place to act there. The flag is raised before anything else, so that the stage is passed
        // once even if the line is logged again.
        if (!replayed && text.find("No find panel:GamingPanel") != std::string_view::npos) {
            replayed = true;
            EXPECT_EQ(GameMgr::S().GameState(), GameState::Preparing);
            Gaming().stageMap["Enter"] = MakeScene(1, 1, "Enter");
            end->Turn2AppointState(2);
        }
    });

    StageDataMgr::S().LoadMainStage(Row(1, 1), false);
    // The sink refers to local variables, so it is taken out before they go.
    Engine::SetConsoleSink(previous);

    EXPECT_TRUE(replayed);
    // Over, set during the load, outranks the Start that would end it: no GameStart is sent, and
    // the pass is recorded, with 1_2 as the newest stage.
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Over);
    EXPECT_EQ(Count(GEID::GameStart), 0);
    EXPECT_EQ(Count(GEID::GameOver), 1);
    EXPECT_EQ(Newest(), (std::pair{1, 2}));
    Engine::Destroy(go);
}

// A conversation opened by the opening replay pauses the game while it is still being prepared: the stage
// starts all the same.
TEST_F(PassFixture, AStagePausedDuringItsOpeningReplayStillStarts) {
    SaveInProgress(1, 1, "Room");
    auto previous = Engine::SetConsoleSink(nullptr);
    Engine::SetConsoleSink([&](Engine::ConsoleLevel level, std::string_view text) {
        if (previous) previous(level, text);
        if (text.find("No find panel:GamingPanel") != std::string_view::npos)
            GameMgr::S().GameState(GameState::Pause);
    });
    StageDataMgr::S().LoadMainStage(Row(1, 1), false);
    Engine::SetConsoleSink(previous);
    // Unlike Over, a Pause set during the load does not hold: Start still follows and switches the
    // input systems on.
    EXPECT_EQ(Count(GEID::GameStart), 1);
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
    EXPECT_TRUE(SystemMgr::S().bRunning);
}

TEST_F(PassFixture, EndStageControllerPassesOnlyAtItsState) {
    Play(1, 1);
    auto* go = Engine::GameObject::CreateUI("EndObject");
    auto* end = go->AddComponent<EndStageController>();
    EndStageData data;
    data.StateIndex = 2;
    // The controller works on this very object, as the state read from it below shows, so the data
    // has to outlive the game object.
    end->SetData(&data, nullptr);
    end->Turn2AppointState(1);
    EXPECT_EQ(data.CurrentStateIndex, 1);
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
    // StateIndex is 2, so state 1 was an ordinary turn and this one passes the stage.
    end->Turn2AppointState(2);
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Over);
    EXPECT_EQ(Newest(), (std::pair{1, 2}));
    Engine::Destroy(go);
}

TEST_F(FlowFixture, SideMissionsStartThroughTheStarterOfTheirType) {
    std::vector<std::string> built;
    bool buildable = true;
    // The starter notes its stage and the state at the time of the call, then reports whether a
    // game could be built. It reads buildable by reference, so the test can make it fail later.
    StageDataMgr::S().RegisterSubmissionStarter("Probe", [&](const SubMissionTable::RowPtr& r) {
        built.push_back(Vantrel::Format("{0}_{1} {2}", r->Chapter, r->StageID,
                                        static_cast<int>(GameMgr::S().GameState())));
        return buildable;
    });
    auto row = std::make_shared<TDSubMission>();
    row->Chapter = 1;
    row->StageID = 2;
    row->StageType = "Probe";
    StageDataMgr::S().LoadSubmissionStage(row);
    EXPECT_EQ(built, std::vector<std::string>{"1_2 1"}) << "built while Preparing";
    EXPECT_EQ(GameMgr::S().gameProcessType, GameProcessType::Submission);
    EXPECT_EQ(GameMgr::S().subGamingData->tdSubMission, row);
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
    EXPECT_EQ(Count(GEID::GameStart), 1);
    EXPECT_EQ((*save->submissionData.submissionDataMap[1])[2].FreePlayTime, 1);

    // A game that cannot be built, and a type nobody builds, lead to the title without a free play counted.
    buildable = false;
    // Probe has a starter that now returns false, and Pinball has no starter. The counts of 1
    // below are those of the successful start above.
    for (const std::string type : {"Probe", "Pinball"}) {
        ClearLog();
        row->StageType = type;
        StageDataMgr::S().LoadSubmissionStage(row);
        EXPECT_EQ(GameMgr::S().GameState(), GameState::Null) << type;
        EXPECT_TRUE(Opened("StandbyPanel")) << type;
        EXPECT_EQ(Count(GEID::GameStart), 1) << type;
        EXPECT_EQ((*save->submissionData.submissionDataMap[1])[2].FreePlayTime, 1) << type;
    }
    EXPECT_TRUE(console->Contains("no game for the stage type \"Pinball\" of side mission 1_2"));
    // The starter refers to locals of this test, while the manager outlives it, so the entry is
    // removed before they go.
    StageDataMgr::S().RegisterSubmissionStarter("Probe", nullptr);
}

struct BucketCase {
    float in;
    int out;
};

// The position is rounded first and cut to a multiple of 50 afterwards. So 49.5 becomes 50 and
// stays 50, where cutting alone would give 0, and 74.6 becomes 75, then 50. Negative values go
// toward zero: -120 gives -100, not -150.
TEST(DataAnalysisHelperTest, PositionsRoundHalfToEvenThenCutTowardZeroTo50) {
    const BucketCase cases[] = {{0.f, 0},     {49.4f, 0},    {49.5f, 50}, {50.5f, 50},   {74.6f, 50},
                                {99.5f, 100}, {100.5f, 100}, {-49.4f, 0}, {-49.5f, -50}, {-120.f, -100}};
    for (const BucketCase& c : cases)
        EXPECT_EQ(DataAnalysisHelper::Bucket(c.in), c.out) << c.in;
}

TEST_F(FlowFixture, ClickEventsNameTheStageBeingPlayed) {
    StageDataMgr::S().LoadMainStage(Row(1, 1), false);
    // Drops the entry that the start of the stage has written.
    analytics.clear();
    DataAnalysisHelper::HandleClickItem("Letter");
    // The position is reported in steps of 50, so this one arrives as 50,-100.
    DataAnalysisHelper::HandleClickPos({74.6f, -120.f});
    EXPECT_EQ(analytics,
              (std::vector<std::string>{"ClickItem_Main_1_1_Letter", "ClickTime_Main_1_1|50,-100|Position"}));
}

} // namespace
} // namespace FlowTest
