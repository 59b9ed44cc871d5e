/*
 * Pins the JSON form of the stage data as exact text, so a renamed member, a moved member or a
 * changed default fails here. One table writes freshly constructed objects and compares them with
 * literals. EveryKindScene builds a filled scene whose output must equal a fixture on disk, and
 * the same fixture is read and written back to show that both directions agree. Other tests hand
 * small texts to FromJson, covering defaults, nulls, unknown members and texts that must yield no
 * scene at all, or check how numbers, map keys and vectors turn into text.
 */
#include "stage/data/StageData.h"

#include "core/utility/Json.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

// The text comes from a function rather than being stored, so one parameter type serves unrelated
// classes, and the object is built and written inside the test that reports on it.
struct DefaultCase {
    const char* name;
    std::function<std::string()> write;
    const char* expected;
};

// T{} is built anew at each call and the lambda captures nothing, so cases share no object and can
// run in any order.
template <class T> std::function<std::string()> Fresh() {
    return [] { return Vantrel::ToJson(T{}); };
}

class StageDataDefaultsTest : public ::testing::TestWithParam<DefaultCase> {};

// The comparison is on the whole text, so member order, spacing and number form count as much as
// the values do.
TEST_P(StageDataDefaultsTest, ConstructedObjectWritesItsDefaults) {
    EXPECT_EQ(GetParam().write(), GetParam().expected);
}

// Each expected text is JSON without spaces, split over adjacent raw literals that join with
// nothing in between. Whole floats keep a decimal (0.0), integers and enums are bare numbers (0),
// and an unset string is "" or null depending on the member. AllImageData, AllPosData and
// AllShowData start with an entry for state 0; the other All containers listed here start empty.
// The last argument names each test after its row, so row names must be unique and made of
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Classes, StageDataDefaultsTest,
    ::testing::Values(
        DefaultCase{"ArrVector3", Fresh<ArrVector3>(), R"({"X":0.0,"Y":0.0,"Z":0.0})"},
        DefaultCase{
            "BaseData", Fresh<BaseData>(),
            R"({"ID":0,"SiblingIndex":0,"MaxStateIndex":0,"parentObjectID":-1,"childObjectIDList":[],)"
            R"("CurrentStateIndex":0})"},
        DefaultCase{
            "CLickData", Fresh<CLickData>(),
            R"({"StateIndex":0,"Time":1,"DeductHP":false,"SelfTargetState":-1,"mClickType":0,"DataIndex":0})"},
        DefaultCase{
            "DragData", Fresh<DragData>(),
            R"({"dragType":0,"TargetID":-1,"Scene":"","TargetState":0,"SelfState":0,"StateIndex":0,)"
            R"("DataIndex":0,"Back2Init":true,"MoveLimit":false,"Horizontal":{"X":0.0,"Y":0.0,"Z":0.0},)"
            R"("Vertial":{"X":0.0,"Y":0.0,"Z":0.0}})"},
        DefaultCase{"ImageChangeData", Fresh<ImageChangeData>(),
                    R"({"ImageName":"","bMask":false,"StateIndex":0})"},
        DefaultCase{"PosChangeData", Fresh<PosChangeData>(),
                    R"({"Position":{"X":0.0,"Y":0.0,"Z":0.0},"Rotation":{"X":0.0,"Y":0.0,"Z":0.0},)"
                    R"("Scale":{"X":1.0,"Y":1.0,"Z":1.0},"StateIndex":0})"},
        DefaultCase{"ShowChangeData", Fresh<ShowChangeData>(),
                    R"({"Show":true,"FullScreen":false,"NoFullScreen":false,"StateIndex":0})"},
        DefaultCase{
            "TriggerOtherData", Fresh<TriggerOtherData>(),
            R"({"Scene":"","TriggerID":-1,"FitState":-1,"TriggerImage":"","TargetIndex":0,"StateIndex":0,)"
            R"("DataIndex":0})"},
        DefaultCase{
            "AcceptTriggerData", Fresh<AcceptTriggerData>(),
            R"({"TriggerID":-1,"TriggerImage":"","Consume":false,"SelfJumpIndex":0,"StateIndex":0,"DataIndex":0})"},
        DefaultCase{"CtrlOpterateData", Fresh<CtrlOpterateData>(), R"({"IsOn":true,"StateIndex":0})"},
        DefaultCase{"TimeCtrlData", Fresh<TimeCtrlData>(),
                    R"({"DuringTime":0.0,"TargetState":0,"StateIndex":0})"},
        DefaultCase{"TweenData", Fresh<TweenData>(),
                    R"({"tweenType":0,"EndVec":{"X":0.0,"Y":0.0,"Z":0.0},"DuringTime":0.0,"SelfState":0,)"
                    R"("StateIndex":0,"RotateMode":1,"MakeNewTRS":true,"DataIndex":0})"},
        DefaultCase{"PasswordParentData", Fresh<PasswordParentData>(),
                    R"({"ChildList":[],"AnswerList":[],"SelfState":0,"CurrentStateIndex":0})"},
        DefaultCase{"PasswordChildData", Fresh<PasswordChildData>(),
                    R"({"FirstIamge":null,"LastIamge":null,"CurrentStateIndex":0})"},
        DefaultCase{
            "AudioData", Fresh<AudioData>(),
            R"({"AudioName":"","Loop":false,"BGM":false,"audioType":0,"TriggerTime":-1.0,"TargetState":0,)"
            R"("StateIndex":0})"},
        DefaultCase{"EndData", Fresh<EndData>(), R"({"StateIndex":0,"CurrentStateIndex":0})"},
        DefaultCase{"LockAllOperateData", Fresh<LockAllOperateData>(), R"({"StateIndex":0})"},
        DefaultCase{
            "TriggerCounterData", Fresh<TriggerCounterData>(),
            R"({"CounterID":0,"ConstraintDataList":[],"constraintType":1,"triggerCounterType":0,"Value":0,)"
            R"("elseTriggerCounterType":0,"ElseValue":0,"StateIndex":0})"},
        DefaultCase{"ConstraintData", Fresh<ConstraintData>(), R"({"Type":"=","Value":0})"},
        DefaultCase{"CounterData", Fresh<CounterData>(),
                    R"({"CounterID":0,"InitValue":0,"CounterTriggerDataList":[]})"},
        DefaultCase{"CounterTriggerData", Fresh<CounterTriggerData>(),
                    R"({"TargetValue":0,"TriggerDataList":[]})"},
        DefaultCase{
            "JudgeJumpData", Fresh<JudgeJumpData>(),
            R"({"CheckID":-1,"FitState":-1,"SuitIndex":0,"NotSuitIndex":0,"StateIndex":0,"DataIndex":0})"},
        DefaultCase{"EffectData", Fresh<EffectData>(),
                    R"({"effectType":0,"FloatValue":0.0,"VecValue":{"X":0.0,"Y":0.0,"Z":0.0},"StateIndex":0,)"
                    R"("DataIndex":0})"},
        DefaultCase{"JumpSceneData", Fresh<JumpSceneData>(),
                    R"({"switchType":0,"Scene":null,"StateIndex":0})"},
        DefaultCase{"DialogueData", Fresh<DialogueData>(), R"({"Group":"","TargetState":0,"StateIndex":0})"},
        DefaultCase{"AreaCheckData", Fresh<AreaCheckData>(),
                    R"({"areaCheckType":0,"LimitAxis":true,"CheckID":0,"CheckState":-1,"SelfJumpState":0,)"
                    R"("CheckLength":0.0,"StateIndex":0,"DataIndex":0})"},
        DefaultCase{"EndStageData", Fresh<EndStageData>(), R"({"StateIndex":0,"CurrentStateIndex":0})"},
        DefaultCase{"TipData", Fresh<TipData>(),
                    R"({"tipState":0,"TipKey":"","StateIndex":0,"CurrentStateIndex":0})"},
        DefaultCase{
            "TriggerPackageData", Fresh<TriggerPackageData>(),
            R"({"Position":{"X":0.0,"Y":0.0,"Z":0.0},"packageItemName":"","SelfJumpState":0,"Show":true,)"
            R"("Consume":true,"StateIndex":0,"CurrentStateIndex":0})"},
        DefaultCase{"PassSceneData", Fresh<PassSceneData>(), R"({"StateIndex":0,"CurrentStateIndex":0})"},
        DefaultCase{"AllClickData", Fresh<AllClickData>(), R"({"AllClickDataMap":{},"CurrentStateIndex":0})"},
        DefaultCase{
            "AllImageData", Fresh<AllImageData>(),
            R"({"AllImageDataMap":{"0":{"ImageName":"","bMask":false,"StateIndex":0}},"CurrentStateIndex":0})"},
        DefaultCase{
            "AllPosData", Fresh<AllPosData>(),
            R"({"AllPosDataMap":{"0":{"Position":{"X":0.0,"Y":0.0,"Z":0.0},"Rotation":{"X":0.0,"Y":0.0,"Z":0.0},)"
            R"("Scale":{"X":1.0,"Y":1.0,"Z":1.0},"StateIndex":0}},"CurrentStateIndex":0})"},
        DefaultCase{
            "AllShowData", Fresh<AllShowData>(),
            R"({"AllShowDataMap":{"0":{"Show":true,"FullScreen":false,"NoFullScreen":false,"StateIndex":0}},)"
            R"("CurrentStateIndex":0})"},
        DefaultCase{"AllAcceptTriggeData", Fresh<AllAcceptTriggeData>(),
                    R"({"AllAcceptTriggerDataMap":{},"CurrentStateIndex":0})"},
        DefaultCase{"AllJumpSceneData", Fresh<AllJumpSceneData>(),
                    R"({"AllJumpSceneMap":{},"CurrentStateIndex":0})"},
        DefaultCase{"AllDialogueData", Fresh<AllDialogueData>(),
                    R"({"AllDialogueMap":{},"CurrentStateIndex":0})"},
        DefaultCase{
            "StageData", Fresh<StageData>(),
            R"({"CallbackData":{"Scene":"","TriggerID":-1,"FitState":-1,"TriggerImage":"","TargetIndex":0,)"
            R"("StateIndex":0,"DataIndex":0},"BaseDataMap":{},"ClickDataMap":{},"DragDataMap":{},)"
            R"("ImageDataMap":{},"PosDataMap":{},"ShowDataMap":{},"TriggerOtherDataMap":{},)"
            R"("AcceptTriggeDataMap":{},"CtrlOperateDataMap":{},"TimeCtrlDataMap":{},"TweenDataMap":{},)"
            R"("PasswordParentDataMap":{},"PasswordChildDataMap":{},"AudioDataMap":{},"EndDataMap":{},)"
            R"("LockAllOperateDataMap":{},"TriggerCounterDataMap":{},"JudgeJumpDataMap":{},"EffectDataMap":{},)"
            R"("JumpSceneDataMap":{},"DialogueDataMap":{},"CounterDataMap":{},"PackageDataMap":{},)"
            R"("AreaCheckDataMap":{},"PassSceneDataMap":{},"EndStageDataMap":{},"TipDataMap":{},)"
            R"("AnswerList":[],"PackageList":[],"StageID":0,"Chapter":0,"Scene":null})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Binary mode keeps line endings as they are on disk; text mode could change them on some
// platforms and upset the exact comparisons.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A file that could not be opened adds nothing here, so the result is an empty string. The
    // callers still fail: the writer's text differs from it, and FromJson returns null for it.
    text << in.rdbuf();
    return text.str();
}

// The path starts at the source directory given by the build, not at the working directory, so the
// tests find the fixture wherever they are started.
std::filesystem::path Fixture(const char* name) {
    return std::filesystem::path(QUORVANE_SOURCE_DIR) / "tests/fixtures/stage" / name;
}

// A scene of chapter 1, stage 2, named "Enter", with an entry of every kind: a door (0) holding a key (2)
// as its child, a safe (1) with a password wheel (3), and a counter.
StageData EveryKindScene() {
    // The fixture text depends on the assignments below, so a changed value here needs the
    // matching change in StageData1_2_Enter.json. Maps are filled through [], which adds a default
    // entry when the key is new.
    StageData scene;
    scene.Chapter = 1;
    scene.StageID = 2;
    scene.Scene = "Enter";
    scene.CallbackData.TriggerID = 1;
    scene.CallbackData.TargetIndex = 2;

    // Object 3 is added before object 2 on purpose: the maps keep insertion order, and a map
    // sorted by key would write 0, 1, 2, 3 instead of 0, 1, 3, 2.
    for (int id : {0, 1, 3, 2}) {
        BaseData& object = scene.BaseDataMap[id];
        object.ID = id;
        object.SiblingIndex = id + 1;
    }
    // Each link is stored twice, as an id in the parent's list and as parentObjectID in the child.
    // Nothing here derives one from the other, so both sides must be set and must agree.
    scene.BaseDataMap[0].childObjectIDList = {2};
    scene.BaseDataMap[2].parentObjectID = 0;
    scene.BaseDataMap[1].childObjectIDList = {3};
    scene.BaseDataMap[3].parentObjectID = 1;
    // Both state fields are set by hand, since the tests in this suite call neither
    // SetMaxStateIndex nor Sort before writing. Sort would put CurrentStateIndex back to 0.
    scene.BaseDataMap[0].MaxStateIndex = 2;
    scene.BaseDataMap[0].CurrentStateIndex = 1;

    CLickData click;
    click.StateIndex = 1;
    click.Time = 3;
    click.mClickType = ClickType::Quick;
    click.DataIndex = 12;
    // The outer key is the object id. The inner key depends on the kind: here it is the DataIndex,
    // 12, although the click belongs to state 1, while an image, position or show entry sits under
    // its StateIndex.
    scene.ClickDataMap[0].AllClickDataMap[12] = click;
    scene.ClickDataMap[0].CurrentStateIndex = 1;

    DragData drag;
    drag.dragType = DragType::Down;
    drag.TargetID = 1;
    drag.Scene = "Room";
    drag.MoveLimit = true;
    // The components mix fractions, a whole number, a negative and a very small value. Writing
    // 1e-7 with six fixed decimals would turn it into zero, so the writer has to keep enough
    // precision to read the same float back.
    drag.Horizontal = {0.5f, 120.0f, 0.0f};
    drag.Vertial = {-3.25f, 1e-7f, 0.0f};
    scene.DragDataMap[2].AllDragDataMap[0] = drag;

    ImageChangeData open;
    open.ImageName = "Door_Open";
    open.bMask = true;
    open.StateIndex = 1;
    // The container already holds state 0, so this only names the existing entry. State 1 is a new
    // key and goes in behind it.
    scene.ImageDataMap[0].AllImageDataMap[0].ImageName = "Door";
    scene.ImageDataMap[0].AllImageDataMap[1] = open;
    scene.ImageDataMap[2].AllImageDataMap[0].ImageName = "Key";

    PosChangeData moved;
    moved.Position = {10.0f, -20.5f, 0.0f};
    moved.Rotation = {0.0f, 0.0f, 90.0f};
    moved.Scale = {2.0f, 2.0f, 1.0f};
    moved.StateIndex = 1;
    // The default entry for state 0 is left alone, so object 0 ends up with two positions: the
    // default one and this one.
    scene.PosDataMap[0].AllPosDataMap[1] = moved;

    ShowChangeData hidden;
    hidden.Show = false;
    hidden.FullScreen = true;
    hidden.StateIndex = 2;
    // States need not be contiguous: this container holds 0 from its constructor and 2 from here,
    // with no entry for 1.
    scene.ShowDataMap[0].AllShowDataMap[2] = hidden;

    TriggerOtherData link;
    link.TriggerID = 1;
    link.FitState = 0;
    link.TargetIndex = 1;
    link.StateIndex = 1;
    link.DataIndex = 0;
    // The key is the link's DataIndex, 0, and not its StateIndex, 1.
    scene.TriggerOtherDataMap[0].AllTriggerOtherDataMap[0] = link;

    AcceptTriggerData accept;
    accept.TriggerID = 2;
    accept.TriggerImage = "Key";
    accept.Consume = true;
    accept.SelfJumpIndex = 1;
    // TriggerID and TriggerImage point at object 2 and the image name given to it above, so the
    // ids and names in this scene are consistent with each other.
    scene.AcceptTriggeDataMap[1].AllAcceptTriggerDataMap[0] = accept;

    CtrlOpterateData off;
    // IsOn starts as true, so false has to appear in the text; a writer that left out false values
    // would make it come back as true.
    off.IsOn = false;
    off.StateIndex = 2;
    scene.CtrlOperateDataMap[0].AllCtrlOperateDataMap[2] = off;

    TimeCtrlData timed;
    timed.DuringTime = 1.5f;
    timed.TargetState = 2;
    timed.StateIndex = 1;
    scene.TimeCtrlDataMap[0].AllTimeCtrlDataMap[1] = timed;

    TweenData tween;
    tween.tweenType = TweenType::Scale;
    tween.EndVec = {1.2f, 1.2f, 1.0f};
    tween.DuringTime = 0.25f;
    tween.SelfState = 2;
    // Zero and false are the unusual values for these two fields, whose defaults are 1 and true.
    // They show that the writer does not drop values that merely look empty.
    tween.RotateMode = 0;
    tween.MakeNewTRS = false;
    tween.DataIndex = 3;
    scene.TweenDataMap[2].AllTweenDataMap[3] = tween;

    PasswordParentData lock;
    lock.ChildList = {3};
    lock.AnswerList = {"Wheel_4"};
    lock.SelfState = 1;
    // This map goes straight from object id to data, with no inner map, so an object has at most
    // one password entry. ChildList names object 3, which gets its PasswordChildData below.
    scene.PasswordParentDataMap[1] = lock;

    PasswordChildData wheel;
    // Both image names start as null, so this covers the case where they hold a string; the
    // defaults table covers the null form.
    wheel.FirstIamge = "Wheel_0";
    wheel.LastIamge = "Wheel_9";
    scene.PasswordChildDataMap[3] = wheel;

    AudioData creak;
    creak.AudioName = "Creak";
    creak.Loop = true;
    creak.audioType = AudioType::Resume;
    creak.TriggerTime = 0.75f;
    creak.TargetState = 2;
    creak.StateIndex = 1;
    scene.AudioDataMap[0].AllAudioDataMap[1] = creak;

    EndData end;
    end.StateIndex = 2;
    // End data is also one entry per object, unlike the audio entry above, which sits in an inner
    // map under its state.
    scene.EndDataMap[0] = end;

    LockAllOperateData lockAll;
    lockAll.StateIndex = 1;
    // The key 0 differs from StateIndex 1, and LockAllOperateData has no DataIndex member, so the
    // key cannot be recovered from the entry itself and must survive in the map.
    scene.LockAllOperateDataMap[0].AllLockAllOperateDataMap[0] = lockAll;

    TriggerCounterData count;
    // CounterID refers to the counter stored under 7 further down, while the map key 2 is the
    // object that owns this entry.
    count.CounterID = 7;
    // A list with two constraints checks that elements are separated properly and keep their order
    // in the text.
    count.ConstraintDataList = {ConstraintData{">=", 2}, ConstraintData{"!=", 5}};
    count.constraintType = ConstraintType::And;
    count.triggerCounterType = TriggerCounterType::Subtract;
    count.Value = 1;
    count.elseTriggerCounterType = TriggerCounterType::Reset;
    count.ElseValue = 4;
    count.StateIndex = 1;
    scene.TriggerCounterDataMap[2].AllTriggerCounterDataMap[0] = count;

    JudgeJumpData judge;
    judge.CheckID = 3;
    judge.FitState = 1;
    judge.SuitIndex = 2;
    // A negative index is an ordinary value here and has to be written and read with its sign.
    judge.NotSuitIndex = -1;
    judge.StateIndex = 1;
    scene.JudgeJumpDataMap[1].AllJudgeJumpDataMap[0] = judge;

    EffectData shake;
    shake.effectType = EffectType::SelfShake;
    shake.FloatValue = 0.5f;
    shake.VecValue = {5.0f, 5.0f, 0.0f};
    shake.StateIndex = 2;
    scene.EffectDataMap[1].AllEffectDataMap[0] = shake;

    JumpSceneData jump;
    jump.switchType = SwitchType::Right2Left;
    jump.Scene = "Room";
    jump.StateIndex = 2;
    scene.JumpSceneDataMap[0].AllJumpSceneMap[2] = jump;

    DialogueData talk;
    talk.Group = "Intro";
    talk.TargetState = -1;
    talk.StateIndex = 1;
    scene.DialogueDataMap[1].AllDialogueMap[1] = talk;

    CounterData counter;
    counter.CounterID = 7;
    counter.InitValue = 3;
    // A counter nests three levels deep: the counter holds a list of target values, and each of
    // those holds a list of TriggerOtherData. The inner entries are plain list elements without
    // keys.
    CounterTriggerData atZero;
    atZero.TargetValue = 0;
    TriggerOtherData open1;
    open1.TriggerID = 1;
    open1.TargetIndex = 2;
    atZero.TriggerDataList = {open1};
    counter.CounterTriggerDataList = {atZero};
    // The key is the CounterID, 7. No object in this scene has that id, so counters and objects do
    // not share their ids.
    scene.CounterDataMap[7] = counter;

    TriggerPackageData use;
    use.Position = {0.0f, 64.0f, 0.0f};
    // The item name has the form chapter_stage_image, here chapter 1, stage 2 and the image Key,
    // which matches the scene fields set at the top.
    use.packageItemName = "1_2_Key";
    use.SelfJumpState = 1;
    use.Consume = false;
    scene.PackageDataMap[1].AllPackageDataMap[0] = use;

    AreaCheckData near;
    near.areaCheckType = AreaCheckType::Area;
    near.LimitAxis = false;
    near.CheckID = 2;
    near.CheckState = 0;
    near.SelfJumpState = 1;
    near.CheckLength = 40.0f;
    scene.AreaCheckDataMap[1].AllAreaCheckDataMap[0] = near;

    PassSceneData skip;
    skip.StateIndex = 2;
    // Pass-scene and end-stage data are stored directly under the object id, so each object has at
    // most one of either.
    scene.PassSceneDataMap[1] = skip;

    EndStageData pass;
    pass.StateIndex = 2;
    scene.EndStageDataMap[1] = pass;

    TipData clue;
    clue.tipState = TipState::Add;
    clue.TipKey = "Clue_Door";
    clue.StateIndex = 1;
    scene.TipDataMap[0].AllTipDataMap[1] = clue;

    // Both lists are filled by hand rather than by SetAnswerMap, which needs a running stage to
    // look up sprites.
    scene.AnswerList = {"Key"};
    scene.PackageList = {"Key"};
    return scene;
}

// Checks the writing direction alone, so a failure here with the round trip passing means that
// EveryKindScene and the fixture disagree.
TEST(StageDataFileTest, EveryKindSceneWritesTheFixtureText) {
    EXPECT_EQ(EveryKindScene().ToJson(), ReadFile(Fixture("StageData1_2_Enter.json")));
}

// Equal text after a round trip shows that nothing in the fixture is lost or reordered. It would
// not show that a value landed in the right field, which is why a few fields are checked directly
// afterwards.
TEST(StageDataFileTest, FixtureReadsAndWritesBackTheSameText) {
    const std::string text = ReadFile(Fixture("StageData1_2_Enter.json"));
    const auto scene = StageData::FromJson(text);
    // An assertion rather than an expectation, because the lines below dereference the pointer and
    // must not run when the read failed.
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->ToJson(), text);

    // Map order is the member order of the file, not key order.
    std::vector<int> ids;
    for (const auto& [id, object] : scene->BaseDataMap)
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 3, 2}));
    // Lookups use find() because [] would add a default entry for a missing key and change the
    // scene being checked.
    EXPECT_EQ(scene->ClickDataMap.find(0)->second.AllClickDataMap.find(12)->second.mClickType,
              ClickType::Quick);
    // Exact float equality is intended: the text must carry enough digits to give back the very
    // same value.
    EXPECT_EQ(scene->DragDataMap.find(2)->second.AllDragDataMap.find(0)->second.Vertial.Y, 1e-7f);
}

// The container is constructed with state 0 before its entries are read, so the file's entries are
// added to that default or replace it.
TEST(StageDataFileTest, ImageContainerKeepsDefaultStateZeroUnlessTheFileHasOne) {
    const auto onlyOne = StageData::FromJson(
        R"({"ImageDataMap":{"5":{"AllImageDataMap":{"1":{"ImageName":"Open","bMask":true,"StateIndex":1}}}}})");
    ASSERT_NE(onlyOne, nullptr);
    const auto& images = onlyOne->ImageDataMap.find(5)->second.AllImageDataMap;
    // Two entries: the default for state 0 and the file's state 1.
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images.find(0)->second.ImageName, "");
    EXPECT_FALSE(images.find(0)->second.bMask);
    EXPECT_EQ(images.find(1)->second.ImageName, "Open");
    // The default was there first, so it also comes first when the map is walked.
    EXPECT_EQ(images.begin()->first, 0);

    const auto withZero = StageData::FromJson(
        R"({"ImageDataMap":{"5":{"AllImageDataMap":{"0":{"ImageName":"Shut","StateIndex":0}}}}})");
    ASSERT_NE(withZero, nullptr);
    const auto& replaced = withZero->ImageDataMap.find(5)->second.AllImageDataMap;
    // The file's key 0 meets the default entry and takes its place; a second entry with the same
    // key would make the size 2.
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced.find(0)->second.ImageName, "Shut");
}

// Lets older and newer files load: a member the class does not know is passed over together with
// its nested value, and an absent one leaves the constructed value in place.
TEST(StageDataFileTest, UnknownMembersAreSkippedAndMissingOnesKeepDefaults) {
    // The empty objects are given to kinds that have a default other than zero, such as Back2Init
    // true or TriggerTime -1, so a reader that zeroed absent fields would be caught. The show
    // entry uses state 1, since state 0 exists without any file.
    const auto scene = StageData::FromJson(
        R"({"Removed":{"a":1},"Scene":"Room",)"
        R"("ClickDataMap":{"0":{"AllClickDataMap":{"0":{"StateIndex":2,"Gone":true}}}},)"
        R"("DragDataMap":{"0":{"AllDragDataMap":{"0":{}}}},)"
        R"("AudioDataMap":{"0":{"AllAudioDataMap":{"0":{}}}},)"
        R"("TweenDataMap":{"0":{"AllTweenDataMap":{"0":{}}}},)"
        R"("ShowDataMap":{"0":{"AllShowDataMap":{"1":{}}}},)"
        R"("CtrlOperateDataMap":{"0":{"AllCtrlOperateDataMap":{"0":{}}}},)"
        R"("PackageDataMap":{"0":{"AllPackageDataMap":{"0":{}}}},)"
        R"("TriggerCounterDataMap":{"0":{"AllTriggerCounterDataMap":{"0":{"ConstraintDataList":[{}]}}}}})");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Scene, "Room");
    const CLickData& click = scene->ClickDataMap.find(0)->second.AllClickDataMap.find(0)->second;
    // Only StateIndex was in the text. Reading it must not disturb the neighbouring fields, which
    // keep Time 1 and SelfTargetState -1.
    EXPECT_EQ(click.StateIndex, 2);
    EXPECT_EQ(click.Time, 1);
    EXPECT_EQ(click.SelfTargetState, -1);
    EXPECT_TRUE(scene->DragDataMap.find(0)->second.AllDragDataMap.find(0)->second.Back2Init);
    EXPECT_EQ(scene->AudioDataMap.find(0)->second.AllAudioDataMap.find(0)->second.TriggerTime, -1.0f);
    const TweenData& tween = scene->TweenDataMap.find(0)->second.AllTweenDataMap.find(0)->second;
    EXPECT_EQ(tween.RotateMode, 1);
    EXPECT_TRUE(tween.MakeNewTRS);
    EXPECT_TRUE(scene->ShowDataMap.find(0)->second.AllShowDataMap.find(1)->second.Show);
    EXPECT_TRUE(scene->CtrlOperateDataMap.find(0)->second.AllCtrlOperateDataMap.find(0)->second.IsOn);
    EXPECT_TRUE(scene->PackageDataMap.find(0)->second.AllPackageDataMap.find(0)->second.Consume);
    const auto& constraints = scene->TriggerCounterDataMap.find(0)
                                  ->second.AllTriggerCounterDataMap.find(0)
                                  ->second.ConstraintDataList;
    // An empty object in a list still counts as an element, filled with the defaults of
    // ConstraintData.
    ASSERT_EQ(constraints.size(), 1u);
    EXPECT_EQ(constraints.front().Type, "=");
}

// Both Scene members also start as null, so the point is that an explicit null is accepted and
// does not fail the whole read.
TEST(StageDataFileTest, NullMemberSetsTheFieldToNull) {
    const auto scene = StageData::FromJson(
        R"({"Scene":null,"JumpSceneDataMap":{"0":{"AllJumpSceneMap":{"0":{"Scene":null}}}}})");
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->Scene.has_value());
    EXPECT_FALSE(scene->JumpSceneDataMap.find(0)->second.AllJumpSceneMap.find(0)->second.Scene.has_value());
}

// Keys are written as quoted decimal integers, including a minus sign, and 12 stays before -3
// because it was inserted first. A whole float keeps its decimal: 1.0f becomes 1.0, not 1.
TEST(StageDataFileTest, NumbersAndKeysTakeTheirTextForms) {
    StageData scene;
    TimeCtrlData whole;
    whole.DuringTime = 1.0f;
    whole.StateIndex = 12;
    TimeCtrlData half;
    half.DuringTime = 0.5f;
    scene.TimeCtrlDataMap[12].AllTimeCtrlDataMap[12] = whole;
    scene.TimeCtrlDataMap[12].AllTimeCtrlDataMap[-3] = half;
    const std::string text = scene.ToJson();
    // Searches for a fragment only, so this test does not depend on the other maps of the scene.
    // On failure the full text is printed.
    EXPECT_NE(
        text.find(R"("TimeCtrlDataMap":{"12":{"AllTimeCtrlDataMap":{"12":{"DuringTime":1.0,"TargetState":0,)"
                  R"("StateIndex":12},"-3":{"DuringTime":0.5,)"),
        std::string::npos)
        << text;
}

struct UnreadableCase {
    const char* name;
    const char* text;
};

class StageDataUnreadableTest : public ::testing::TestWithParam<UnreadableCase> {};

// Every one of these texts gives a null pointer, not an exception or a half-filled scene, so
// callers need just one check.
TEST_P(StageDataUnreadableTest, ReadsAsNothing) {
    EXPECT_EQ(StageData::FromJson(GetParam().text), nullptr);
}

// Null and Array are valid JSON but not an object. WrongKind and BadKey are objects with one bad
// part, text where a number belongs and a map key that is no integer; unlike an unknown member,
// either one rejects the whole text.
INSTANTIATE_TEST_SUITE_P(Texts, StageDataUnreadableTest,
                         ::testing::Values(UnreadableCase{"Empty", ""}, UnreadableCase{"Blank", " \r\n"},
                                           UnreadableCase{"Null", "null"},
                                           UnreadableCase{"Cut", R"({"Chapter":1,)"},
                                           UnreadableCase{"Array", "[1,2]"},
                                           UnreadableCase{"WrongKind", R"({"Chapter":"one"})"},
                                           UnreadableCase{"BadKey", R"({"BaseDataMap":{"x":{}}})"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ToString is a display form that differs from the JSON one: whole numbers lose their decimal, so
// 1.0f gives 1 here. The conversions to and from the engine vector keep the component order.
TEST(ArrVector3Test, TextAndEngineVector) {
    const ArrVector3 v(1.0f, 0.5f, -2.0f);
    EXPECT_EQ(v.ToString(), "(1,0.5,-2)");
    EXPECT_EQ(v.Arr2Vector3(), Engine::Vec3(1.0f, 0.5f, -2.0f));
    EXPECT_EQ(ArrVector3(Engine::Vec3(3.0f, 4.0f, 5.0f)), ArrVector3(3.0f, 4.0f, 5.0f));
}

} // namespace
