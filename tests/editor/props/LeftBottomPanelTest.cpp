// The stage-field panel in the running editor: what each field accepts and where it writes, and Load.
#include "editor/props/PropsFixture.h"

#include "editor/EditorDataMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LeftBottomPanelTest : public EditorTest::PropsFixture {};

TEST_F(LeftBottomPanelTest, FieldsTakeWholeNumbersOrToastTheirMessage) {
    struct Case {
        const char* typed;
        bool stored;
        int value;
    };
    // Spaces around a number are accepted. 2147483648 is one more than a 32-bit int can hold and
    // is refused like text. The empty text is refused too, but without a message.
    const Case cases[] = {
        {" 3 ", true, 3}, {"-1", true, -1},         {"2.5", false, 0},
        {"x", false, 0},  {"2147483648", false, 0}, {"", false, 0},
    };
    struct Field {
        Engine::InputField* field;
        const char* message;
        // A function rather than a pointer, so the place in the document is looked up at each use.
        int& (*target)();
    };
    const Field fields[] = {
        {Fields().m_Input_StageID.get(), "SaveStageID Format is wrong.",
         []() -> int& { return Data().StageID; }},
        {Fields().m_Input_Chapter.get(), "SaveChapter Format is wrong.",
         []() -> int& { return Data().Chapter; }},
        {Fields().m_Input_CallBackID.get(), "SaveCallBackID Format is wrong.",
         []() -> int& { return Data().CallbackData.TriggerID; }},
        {Fields().m_Input_JumpState.get(), "SaveJumpState Format is wrong.",
         []() -> int& { return Data().CallbackData.TargetIndex; }},
    };
    for (const Field& f : fields)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(f.message) + " typed \"" + c.typed + "\"");
            // No case types 7, so finding it afterwards proves that the field wrote nothing.
            f.target() = 7;
            tips.clear();
            Type(f.field, c.typed);
            EXPECT_EQ(f.target(), c.stored ? c.value : 7);
            const bool toasted = !c.stored && *c.typed;
            EXPECT_EQ(tips, toasted ? std::vector<std::string>{f.message} : std::vector<std::string>{});
        }
}

TEST_F(LeftBottomPanelTest, StageChapterAndSceneAlsoNameTheSceneToLoad) {
    Type(Fields().m_Input_StageID.get(), "2");
    Type(Fields().m_Input_Chapter.get(), "1");
    Type(Fields().input_Scene.get(), "Enter");
    // Empty text must not clear the scene: \"Enter\" stays both in the document and in the data
    // that Load uses.
    Type(Fields().input_Scene.get(), "");
    EXPECT_EQ(EditorDataMgr::S().stageID, 2);
    EXPECT_EQ(EditorDataMgr::S().chapter, 1);
    EXPECT_EQ(EditorDataMgr::S().scene, "Enter");
    EXPECT_EQ(Data().Scene.value_or(""), "Enter");
}

TEST_F(LeftBottomPanelTest, LoadWaitsForAChapterAndAStage) {
    NewItems(1);
    // With neither chapter nor stage typed, Load does nothing and says nothing; the item made
    // above is still there.
    Press(Fields().loadBtn.get());
    EXPECT_EQ(Data().BaseDataMap.size(), 1u);
    EXPECT_TRUE(tips.empty());

    // Chapter and stage typed, the scene never: the scene without a name cannot be read.
    Type(Fields().m_Input_Chapter.get(), "1");
    Type(Fields().m_Input_StageID.get(), "1");
    Press(Fields().loadBtn.get());
    EXPECT_EQ(Data().BaseDataMap.size(), 1u);
    // The name is put together from chapter 1, stage 1 and an empty scene, hence the trailing
    // underscore. The failed read must leave the present document as it was.
    EXPECT_EQ(tips, (std::vector<std::string>{"StageData1_1_ can not be loaded."}));
}

} // namespace
