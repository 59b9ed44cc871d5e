/*
 * Exercises the whole player save: what a new one contains, how it is written, read and replaced
 * by version, and how HP, currency, inventory, clues, shop, achievements, missions and sign-in
 * days change. Most tests call LoadNewSave, change one record and then compare fields, the dirty
 * flag or the fixture's event list. Tests about reading fill `data` from JSON themselves, and the
 * version test then calls Load to run the load hook on it. Rules with many outcomes, such as HP
 * changes and stage restarts, are tables of named cases run through one test body.
 */
#include "stage/data/SaveFixture.h"

#include "core/Format.h"
#include "core/utility/Json.h"
#include "services/save/SaveSetting.h"
#include "services/save/SavedClass.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace StageDataTest {
namespace {

using Vantrel::GEID;

class PlayerDataTest : public SaveFixture {};

TEST_F(PlayerDataTest, NewSaveStartsAtTheFirstStage) {
    // Changed and published before the save is initialised, because BaseHp is taken from this
    // constant.
    constants.InitHP = 4;
    Publish(constants);
    data = std::make_shared<PlayerData>();
    // Exp, AddTime and TaichiTroasValue are set beforehand to show that InitWithEmptyData leaves
    // these three alone. The version test relies on the same rule when an old save is replaced.
    data->Exp = 7;
    data->AddTime = 2;
    data->TaichiTroasValue = 0.25f;
    data->InitWithEmptyData();

    EXPECT_EQ(data->GlassSum, 3);
    EXPECT_EQ(data->BaseHp, 4);
    EXPECT_EQ(data->Hp(), 4);
    EXPECT_EQ(data->GoldCoin, 0);
    EXPECT_EQ(data->recorderTime, 0);
    EXPECT_TRUE(data->FirstOpen);
    EXPECT_FALSE(data->EvaluatePanelShowed);
    EXPECT_EQ(data->Version, 30);
    EXPECT_EQ(data->Exp, 7);
    EXPECT_EQ(data->AddTime, 2);
    EXPECT_EQ(data->TaichiTroasValue, 0.25f);
    EXPECT_EQ(data->MainStageData.NewestStageData.Chapter, 1);
    EXPECT_EQ(data->MainStageData.NewestStageData.StageID, 1);
    EXPECT_TRUE(data->MainStageData.SavedStageDataMap.Contains(1, 1));
    EXPECT_EQ(data->MainStageData.SavedStageDataMap.size(), 1u);
    EXPECT_EQ(data->SevenDayData.GetRewardArr, (std::array<bool, 7>{}));
    std::vector<int> achievements;
    for (const auto& [id, record] : data->AchieveData.dataMap)
        achievements.push_back(record.ID);
    EXPECT_EQ(achievements, (std::vector<int>{101, 102}));
    // The shop map starts as a copy of the published limits by id, including the -1 of item 2,
    // which ShopLimitsCountDownAndReset shows is not counted down.
    EXPECT_EQ(data->ShopData.ShopMap, (Vantrel::OrderedMap<int, int>{{1, 3}, {2, -1}, {3, 2}}));
}

TEST_F(PlayerDataTest, NewSaveWritesEveryMemberAndTheComputedHp) {
    // No achievements and a single shop row keep the expected text short. The text is compared
    // exactly, so adding, renaming or reordering a saved member means changing it here too.
    PublishAchievements({});
    PublishShop({{1, 3}});
    data = std::make_shared<PlayerData>();
    data->InitWithEmptyData();
    // Hp has no field of its own: the text must end with BaseHp 5 plus PurchaseHp 2, which is 7.
    data->PurchaseHp = 2;
    data->ClueData.ClueListMap["Enter"] = {"Clue"};
    EXPECT_EQ(
        Vantrel::ToJson(*data),
        R"({"Exp":0,"GlassSum":3,"BaseHp":5,"PurchaseHp":2,"GoldCoin":0,"AddTime":0,)"
        R"("submissionData":{"submissionDataMap":{}},"recorderTime":0,"addHpRecorderTime":0,)"
        R"("MainStageData":{"TotalStar":0,"NewestStageData":{"Chapter":1,"StageID":1,"Scene":null,"Finished":false},)"
        R"("SavedStageDataMap":{"1":{"1":{"Chapter":1,"StageID":1,"Scene":null,"Finished":false}}},)"
        R"("AnswerDataMap":{},"CurStageDataMap":{},"CurScene":""},"AchieveData":{"dataMap":{}},)"
        R"("SevenDayData":{"FirstLogicTime":0,"GetRewardArr":[false,false,false,false,false,false,false]},)"
        R"("ShopData":{"ShopMap":{"1":3}},"AnswerData":{"AnswerListMap":{}},)"
        R"("PackageData":{"PackageList":[],"CurObtainList":[],"CurConsumeList":[]},)"
        R"("ClueData":{"ClueListMap":{"Enter":["Clue"]},"UnlockClueListMap":{}},)"
        R"("EvaluatePanelShowed":false,"FirstOpen":true,"TaichiTroasValue":0.0,"Version":30,"Hp":7})");
}

TEST_F(PlayerDataTest, ReadingSkipsHpAndGivesMissingRecordsTheirDefaults) {
    data = std::make_shared<PlayerData>();
    // The stored Hp of 99 must be ignored, giving 2 + 1 = 3. Members absent from the text, such as
    // Version and the stage records, must still hold usable defaults.
    Vantrel::FromJson(*data, std::string_view(R"({"BaseHp":2,"PurchaseHp":1,"Hp":99,"GoldCoin":4})"));
    EXPECT_EQ(data->Hp(), 3);
    EXPECT_EQ(data->GoldCoin, 4);
    EXPECT_EQ(data->Version, PlayerData::DefaultVersion);
    EXPECT_EQ(data->MainStageData.NewestStageData.Chapter, 1);
    EXPECT_TRUE(data->MainStageData.CurStageDataMap.empty());
    EXPECT_EQ(data->SevenDayData.GetRewardArr.size(), 7u);
}

TEST_F(PlayerDataTest, ScenesInProgressRoundTripInsideTheSave) {
    LoadNewSave();
    auto scene = std::make_shared<StageData>();
    scene->Chapter = 1;
    scene->StageID = 2;
    scene->Scene = "Enter";
    scene->AddData();
    // A value other than the default, so that a state lost in writing or reading would show up.
    scene->BaseDataMap[0].CurrentStateIndex = 3;
    data->MainStageData.CurStageDataMap["Enter"] = scene;
    data->MainStageData.CurScene = "Enter";

    const std::string text = Vantrel::ToJson(*data);
    PlayerData read;
    Vantrel::FromJson(read, std::string_view(text));
    const auto& resumed = read.MainStageData.CurStageDataMap.at("Enter");
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(resumed->BaseDataMap.at(0).CurrentStateIndex, 3);
    // Writing the read save again and comparing the texts covers the members that are not checked
    // one by one.
    EXPECT_EQ(Vantrel::ToJson(read), text);
}

struct VersionCase {
    const char* name;
    int savedVersion;
    // Whether the load hook is expected to swap the content for that of a new save.
    bool replaced;
};

class PlayerDataVersionTest : public SaveFixture, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(PlayerDataVersionTest, OtherVersionIsReplacedByANewSave) {
    data = std::make_shared<PlayerData>();
    // Doubled braces are literal braces to the formatter, and {0} takes the version of the case.
    // The fields are filled without LoadNewSave, so that Load sees them as a file's content.
    Vantrel::FromJson(
        *data, std::string_view(Vantrel::Format(
                   R"({{"Exp":9,"AddTime":3,"TaichiTroasValue":1.5,"GoldCoin":40,"FirstOpen":false,)"
                   R"("MainStageData":{{"NewestStageData":{{"Chapter":2,"StageID":1}}}},"Version":{0}}})",
                   GetParam().savedVersion)));
    Load();
    // The content is replaced inside the same object, so S and the fixture's pointer still agree
    // afterwards.
    EXPECT_EQ(PlayerData::S, data.get());
    // A matching version loads without raising the flag. A replaced save must raise it, or the new
    // content would not count as a change to be saved.
    EXPECT_EQ(Dirty(), GetParam().replaced);
    EXPECT_EQ(data->GoldCoin, GetParam().replaced ? 0 : 40);
    EXPECT_EQ(data->FirstOpen, GetParam().replaced);
    EXPECT_EQ(data->MainStageData.NewestStageData.Chapter, GetParam().replaced ? 1 : 2);
    EXPECT_EQ(data->Version, 30);
    // These three hold in all cases: a replacement resets coins, the FirstOpen flag and stage
    // progress, but keeps Exp, AddTime and TaichiTroasValue.
    EXPECT_EQ(data->Exp, 9);
    EXPECT_EQ(data->AddTime, 3);
    EXPECT_EQ(data->TaichiTroasValue, 1.5f);
}

// A newer version is replaced just like an older one, so the check is for equality and not for
// order.
INSTANTIATE_TEST_SUITE_P(Versions, PlayerDataVersionTest,
                         ::testing::Values(VersionCase{"Same", 30, false}, VersionCase{"Older", 28, true},
                                           VersionCase{"Newer", 31, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerDataTest, EveryRecordRaisesTheOneFlagOfTheSave) {
    LoadNewSave();
    // One change for each record type, plus one on the save itself. The lambdas capture by
    // reference and run while `data` is loaded.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"submission", [&] { data->submissionData.AddFreePlayTime(1, 1); }},
        {"stage", [&] { data->MainStageData.ChangeStar(1); }},
        {"achieve", [&] { data->AchieveData.UpdateValue(101, 1); }},
        {"sevenDay", [&] { data->SevenDayData.SetGetReward(0); }},
        {"shop", [&] { data->ShopData.ChangeLimit(1); }},
        {"package", [&] { data->PackageData.AddData("1_1_Key"); }},
        {"answer", [&] { data->AnswerData.AddData("Enter", "Key"); }},
        {"clue", [&] { data->ClueData.UnlockData("Enter", "Clue"); }},
        {"coin", [&] { data->ChangeCoin(5); }},
    };
    for (const auto& [name, change] : changes) {
        // Cleared before each change, so a record that fails to raise the flag cannot pass on the
        // strength of an earlier one.
        ClearDirty();
        change();
        EXPECT_TRUE(Dirty()) << name;
    }
}

// HP before the change, the signed amount, whether the gain was bought, and the two parts expected
// afterwards. Hp() is the sum of both parts.
struct HpCase {
    const char* name;
    int base;
    int purchase;
    int num;
    bool bought;
    int expectBase;
    int expectPurchase;
};

class ChangeHpTest : public SaveFixture, public ::testing::WithParamInterface<HpCase> {};

TEST_P(ChangeHpTest, KeepsTheComputedHp) {
    constants.InitHP = 3;
    constants.CommonMaxHP = 5;
    Publish(constants);
    LoadNewSave();
    data->recorderTime = 1;
    const HpCase& c = GetParam();
    // Both parts are set directly, which sends no event, so the count of HPChange below covers
    // ChangeHp alone.
    data->BaseHp = c.base;
    data->PurchaseHp = c.purchase;
    ClearDirty();

    data->ChangeHp(c.num, c.bought);
    EXPECT_EQ(data->BaseHp, c.expectBase);
    EXPECT_EQ(data->PurchaseHp, c.expectPurchase);
    // Announced exactly once even when the amount is 0 or the gain is cut off at the maximum.
    EXPECT_EQ(Count(GEID::HPChange), 1u);
    EXPECT_TRUE(Dirty());
}

// With a maximum of 5, a cost drains PurchaseHp first: 5 and 1 less 3 takes 1 from the purchase
// and 2 from the base, leaving 3 and 0. Neither part goes below 0. An ordinary gain stops at the
// maximum, so 4 plus 3 gives 5. A bought gain fills the base to 5 and keeps only what the total
// has beyond it: 4 + 1 + 3 = 8 leaves 3 purchased, while 1 + 2 = 3 leaves none.
INSTANTIATE_TEST_SUITE_P(Changes, ChangeHpTest,
                         ::testing::Values(HpCase{"CostTakenFromPurchaseFirst", 5, 1, -3, false, 3, 0},
                                           HpCase{"CostCoveredByPurchase", 4, 5, -2, false, 4, 3},
                                           HpCase{"CostFromBase", 4, 0, -1, false, 3, 0},
                                           HpCase{"CostNeverBelowZero", 2, 0, -3, false, 0, 0},
                                           HpCase{"CostBeyondBoth", 1, 1, -4, false, 0, 0},
                                           HpCase{"ZeroStillAnnounced", 2, 0, 0, false, 2, 0},
                                           HpCase{"GainBelowMax", 2, 0, 1, false, 3, 0},
                                           HpCase{"GainCappedAtMax", 4, 0, 3, false, 5, 0},
                                           HpCase{"PurchaseKeepsTheExcess", 4, 1, 3, true, 5, 3},
                                           HpCase{"PurchaseFillsToMax", 1, 0, 2, true, 5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerDataTest, CurrencyAndFlagChanges) {
    LoadNewSave();
    data->ChangeGlassSum(-1);
    data->ChangeCoin(12);
    data->ChangeAddTime(4);
    data->ChangeEvaluatePanelShowed();
    data->ChangeFirstOpen();
    data->SetTaichiTroasValue(0.5f);
    // A new save starts with 3, so the signed change of -1 leaves 2. Coins and AddTime start at 0.
    EXPECT_EQ(data->GlassSum, 2);
    EXPECT_EQ(data->GoldCoin, 12);
    EXPECT_EQ(data->AddTime, 4);
    EXPECT_TRUE(data->EvaluatePanelShowed);
    EXPECT_FALSE(data->FirstOpen);
    EXPECT_EQ(data->TaichiTroasValue, 0.5f);
}

struct RestartCase {
    const char* name;
    // Put straight into PackageList, so these items count as held before the stage and appear in
    // neither per-stage list.
    std::vector<std::string> heldBefore;
    // "+name" gains, "-name" uses up.
    std::vector<std::string> steps;
    std::vector<std::string> heldAfterRestart;
};

class InventoryRestartTest : public SaveFixture, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(InventoryRestartTest, RestartUndoesTheStage) {
    LoadNewSave();
    PackageData& package = data->PackageData;
    package.PackageList = GetParam().heldBefore;
    for (const std::string& step : GetParam().steps) {
        // The first character selects the action and the rest is the item name, so a step must not
        // be empty.
        if (step[0] == '+')
            package.AddData(step.substr(1));
        else
            package.RemoveData(step.substr(1));
    }
    // Passing true also rolls the inventory back. PerStageResetClearsAnswersAndClues covers false,
    // which leaves the package lists alone.
    data->ResetGamingData(true);
    EXPECT_EQ(package.PackageList, GetParam().heldAfterRestart);
    EXPECT_TRUE(package.CurObtainList.empty());
    EXPECT_TRUE(package.CurConsumeList.empty());
}

// An item used in the stage comes back at the end of the list, so holding A and B and using A
// gives B, A. An item both used and gained must not be held twice when it was there before, and
// must not be held at all when it was not.
INSTANTIATE_TEST_SUITE_P(Stages, InventoryRestartTest,
                         ::testing::Values(RestartCase{"GainedIsGone", {"A"}, {"+B"}, {"A"}},
                                           RestartCase{"UsedIsBack", {"A", "B"}, {"-A"}, {"B", "A"}},
                                           RestartCase{
                                               "UsedAndGainedAgainHeldOnce", {"A"}, {"-A", "+A"}, {"A"}},
                                           RestartCase{"GainedAndUsedIsGone", {}, {"+B", "-B"}, {}},
                                           RestartCase{"NothingHappened", {"A"}, {}, {"A"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerDataTest, InventoryAnnouncesOnlyRealChanges) {
    LoadNewSave();
    PackageData& package = data->PackageData;
    package.AddData("A");
    package.AddData("A");
    package.RemoveData("Z");
    package.RemoveData("A");
    // Four calls give two pairs of events. Adding A a second time and removing Z, which is not
    // held, change nothing in the inventory and send nothing.
    EXPECT_EQ(events, (std::vector<SentEvent>{{GEID::PackgeCountChange, {}},
                                              {GEID::PackageItemUpdate, {}},
                                              {GEID::PackgeCountChange, {}},
                                              {GEID::PackageItemUpdate, {}}}));
    // The per-stage list records the second gain as well, even though it sent no event. The failed
    // removal of Z is not listed as consumed.
    EXPECT_EQ(package.CurObtainList, (std::vector<std::string>{"A", "A"}));
    EXPECT_EQ(package.CurConsumeList, (std::vector<std::string>{"A"}));

    package.Trun2NextStage();
    // Moving on to the next stage empties both lists, so a later restart cannot undo what an
    // earlier stage gave or took.
    EXPECT_TRUE(package.CurObtainList.empty());
    EXPECT_TRUE(package.CurConsumeList.empty());
}

TEST_F(PlayerDataTest, PerStageResetClearsAnswersAndClues) {
    LoadNewSave();
    data->AnswerData.AddData("Enter", "Key");
    data->AnswerData.AddData("Enter", "Key");
    // Adding the same answer twice keeps one entry.
    EXPECT_EQ(data->AnswerData.AnswerListMap.at("Enter"), (std::vector<std::string>{"Key"}));
    data->ClueData.AddData("Enter", "Clue");
    data->ClueData.UnlockData("Enter", "Clue");
    data->PackageData.AddData("Cup");

    data->ResetGamingData(false);
    EXPECT_TRUE(data->AnswerData.AnswerListMap.empty());
    EXPECT_TRUE(data->ClueData.ClueListMap.empty());
    EXPECT_TRUE(data->ClueData.UnlockClueListMap.empty());
    // The gained cup is still listed, as false resets answers and clues without touching the
    // package.
    EXPECT_EQ(data->PackageData.CurObtainList, (std::vector<std::string>{"Cup"}));
}

TEST_F(PlayerDataTest, CluesAnnounceTheirSceneAndKey) {
    LoadNewSave();
    ClueData& clues = data->ClueData;
    // CurClueList looks up the scene the fake stage shows, at first Enter, and gives null when
    // that scene has no clues, so callers must check before dereferencing.
    EXPECT_EQ(clues.CurClueList(), nullptr);
    clues.AddData("Enter", "Door");
    clues.AddData("Enter", "Door");
    clues.AddData("Room", "Lamp");
    ASSERT_NE(clues.CurClueList(), nullptr);
    EXPECT_EQ(*clues.CurClueList(), (std::vector<std::string>{"Door"}));
    // Clues exist for Enter and Room but not for Hall, so switching the shown scene brings the
    // null back.
    stage.scene = "Hall";
    EXPECT_EQ(clues.CurClueList(), nullptr);

    ClearDirty();
    clues.RemoveData("Room", "Lamp");
    clues.RemoveData("Room", "Lamp");
    clues.RemoveData("Nowhere", "Lamp");
    EXPECT_FALSE(Dirty());
    // Six adds and removals send three events: the repeated Door, the second removal of Lamp and
    // the removal from an unknown scene stay silent. The arguments are the scene first, then the
    // clue.
    EXPECT_EQ(events, (std::vector<SentEvent>{{GEID::AddClue, {"Enter", "Door"}},
                                              {GEID::AddClue, {"Room", "Lamp"}},
                                              {GEID::RemoveClue, {"Room", "Lamp"}}}));
    // The current list is worked out from the shown scene on demand and must not end up in the
    // save.
    EXPECT_EQ(Vantrel::ToJson(clues).find("CurClueList"), std::string::npos);
}

TEST_F(PlayerDataTest, ShopLimitsCountDownAndReset) {
    LoadNewSave();
    ShopData& shop = data->ShopData;
    shop.ChangeLimit(1);
    shop.ChangeLimit(2);
    ClearDirty();
    // An id without a row must neither create one nor mark the save as changed.
    shop.ChangeLimit(9);
    EXPECT_FALSE(Dirty());
    // One purchase takes item 1 from 3 to 2, while item 2 stays at -1 and item 3 is untouched.
    EXPECT_EQ(shop.ShopMap, (Vantrel::OrderedMap<int, int>{{1, 2}, {2, -1}, {3, 2}}));
    shop.Reset();
    EXPECT_EQ(shop.ShopMap.at(1), 3);
}

TEST_F(PlayerDataTest, MissingRecordsAreMadeWhenFirstNeeded) {
    LoadNewSave();
    // 205 and 206 are not among the published achievements 101 and 102, so no record exists until
    // these calls make one. The new record must carry the id it is stored under.
    data->AchieveData.UpdateValue(205, 2);
    data->AchieveData.SetReward(206);
    EXPECT_EQ(data->AchieveData.dataMap.at(205).ID, 205);
    EXPECT_EQ(data->AchieveData.dataMap.at(205).CurValue, 2);
    EXPECT_TRUE(data->AchieveData.dataMap.at(206).Rewarded);

    SubmissionData& missions = data->submissionData;
    missions.AddFreePlayTime(1, 3);
    missions.AddFreePlayTime(1, 3);
    missions.AddRewardTime(2, 1);
    missions.SetNotNew(2, 2);
    // The record for 1-3 already exists by now, so this call must leave it as it is: the two plays
    // counted above are still there afterwards.
    missions.AddSubmissionSingleData(1, 3);
    const SubmissionSingleData& played = missions.submissionDataMap[1]->at(3);
    EXPECT_EQ(played.Chapter, 1);
    EXPECT_EQ(played.StageID, 3);
    EXPECT_EQ(played.FreePlayTime, 2);
    EXPECT_TRUE(played.IsNew);
    EXPECT_EQ(missions.submissionDataMap[2]->at(1).RewardTime, 1);
    EXPECT_FALSE(missions.submissionDataMap[2]->at(2).IsNew);
}

struct SignInCase {
    const char* name;
    // Days are counted from 0, so the first day of the week is 0 and the last is 6.
    std::vector<int> claimed;
    int daysSinceFirstLogin; // -1: no network time in this run
    int expected;
};

class SignInDayTest : public SaveFixture, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(SignInDayTest, NextUnclaimedDayNoLaterThanTheDaysPassed) {
    LoadNewSave();
    const int64_t first = *DateTimeTicks::FromCivil(2024, 3, 1, 12, 0, 0);
    data->SevenDayData.FirstLogicTime = first;
    for (int day : GetParam().claimed)
        data->SevenDayData.SetGetReward(day);
    PlayerDataHelper::S().nowTime =
        GetParam().daysSinceFirstLogin < 0
            ? DateTimeTicks::MinValue
            : first + GetParam().daysSinceFirstLogin * DateTimeTicks::PerDay + DateTimeTicks::PerHour;
    EXPECT_EQ(data->SevenDayData.GetCurrentDay(), GetParam().expected);
}

// The result is the smaller of the first unclaimed day and the days passed: {0, 1} after 3 days
// gives 2, and {0, 1, 2} after 1 day gives 1. When all seven are claimed, or there is no network
// time, the result is 0.
INSTANTIATE_TEST_SUITE_P(Days, SignInDayTest,
                         ::testing::Values(SignInCase{"TwoClaimedThreeDaysOn", {0, 1}, 3, 2},
                                           SignInCase{"OneClaimedThreeDaysOn", {0}, 3, 1},
                                           SignInCase{"AllClaimed", {0, 1, 2, 3, 4, 5, 6}, 9, 0},
                                           SignInCase{"SameDay", {}, 0, 0},
                                           SignInCase{"AheadOfTheDays", {0, 1, 2}, 1, 1},
                                           SignInCase{"NoNetworkTime", {0, 1}, -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerDataTest, SignInIgnoresAnUnknownDay) {
    LoadNewSave();
    // Valid days are 0 to 6, so these two lie just outside either end and must not write to the
    // array.
    data->SevenDayData.SetGetReward(7);
    data->SevenDayData.SetGetReward(-1);
    EXPECT_EQ(data->SevenDayData.GetRewardArr, (std::array<bool, 7>{}));
}

TEST_F(PlayerDataTest, DestroyingTheLoadedSaveClearsS) {
    LoadNewSave();
    EXPECT_EQ(PlayerData::S, data.get());
    // Drops the fixture's reference, which destroys the save. S does not own it and has to be
    // cleared by the save itself, or it would dangle.
    data.reset();
    EXPECT_EQ(PlayerData::S, nullptr);
}

TEST_F(PlayerDataTest, SaveFileIsNamedAfterTheClassAndReadsBack) {
    // Key and IV are static settings shared by the whole process, so their old values are kept and
    // put back.
    const std::string key = Vantrel::SaveSetting::m_AESKeyValue;
    const std::string iv = Vantrel::SaveSetting::m_AESIvValue;
    Vantrel::SaveSetting::m_AESKeyValue = "qtrmvbkzlowpa";
    Vantrel::SaveSetting::m_AESIvValue = "kelwopmiruz";
    TestSupport::TempDir folder;
    LoadNewSave();
    data->ChangeCoin(25);
    data->PackageData.AddData("1_1_Key");
    data->MainStageData.CurStageDataMap["Enter"] = std::make_shared<StageData>();

    Vantrel::JsonWriteWithPW(*data, folder.Str(), Vantrel::EncryptType::AES);
    auto read = std::make_shared<PlayerData>();
    const bool readBack = Vantrel::JsonReadWithPW(read, folder.Str(), Vantrel::EncryptType::AES);
    // Restored before the first assertion, because a failing ASSERT_TRUE leaves the test at once
    // and would let the changed settings leak into later tests.
    Vantrel::SaveSetting::m_AESKeyValue = key;
    Vantrel::SaveSetting::m_AESIvValue = iv;

    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "PlayerData.json"));
    ASSERT_TRUE(readBack);
    EXPECT_EQ(Vantrel::ToJson(*read), Vantrel::ToJson(*data));
}

} // namespace
} // namespace StageDataTest
