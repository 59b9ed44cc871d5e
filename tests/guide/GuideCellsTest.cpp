// The step cells: their grammar, the common entries and the references to them, and the failures logged.
#include "GuideFixture.h"
#include "guide/GuideConfigParamProcess.h"
#include "guide/GuideStep.h"
#include "guide/params/UINodeFinder.h"
#include "guide/triggers/DelayTrigger.h"

#include <gtest/gtest.h>

#include <string>

using namespace GuideTest;

namespace {

using Engine::ConsoleLevel;

// These tests call the static loaders of GuideStep directly, with no guide published or started.
// What a loaded entry received is read back from the static params lists of RecordingCommand and
// RecordingTrigger.
class GuideCellsTest : public GuideFixture {
protected:
    // The parameter list the single recording command of the command cell received (none when SetParam was
    // not called).
    std::optional<GuideParams> CommandParams(const std::string& command,
                                             const std::optional<std::string>& common = std::nullopt) {
        // The list is static and outlives a load, so without this front() would give the
        // parameters of an earlier cell.
        RecordingCommand::params.clear();
        const auto list = GuideStep::LoadCommands(command, common);
        // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(list && list->size() == 1) << command;
        return RecordingCommand::params.empty() ? std::nullopt : RecordingCommand::params.front();
    }
    // The placeholder turns a missing text into a readable mismatch, where dereferencing the null
    // pointer would crash the test.
    static std::string Text(const GuideParams& list, std::size_t i) {
        const std::string* text = ParamText(list, i);
        return text ? *text : "<no text>";
    }
    // Counts lines of any level, and a line once even if the text occurs in it twice.
    int Count(std::string_view text) const {
        int n = 0;
        for (const auto& [level, line] : log.Lines())
            n += line.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(GuideCellsTest, ATriggerCellSkipsEmptyEntriesAndUnknownClasses) {
    // Splitting at ";" gives three pieces. The empty middle one leaves no gap, so DelayTrigger
    // lands at index 1, not 2.
    const auto two = GuideStep::LoadTrigger("EmptyTrigger;;DelayTrigger:2", std::nullopt);
    ASSERT_TRUE(two);
    ASSERT_EQ(two->size(), 2u);
    EXPECT_NE(dynamic_cast<DelayTrigger*>((*two)[1].get()), nullptr);

    // A name without a creator costs only its own entry: the error is logged and EmptyTrigger
    // behind it is still built.
    const auto known = GuideStep::LoadTrigger("NoSuchTrigger:1,2;EmptyTrigger", std::nullopt);
    ASSERT_TRUE(known);
    EXPECT_EQ(known->size(), 1u);
    EXPECT_EQ(Count("Create Trigger Failed:NoSuchTrigger"), 1);

    // Nothing is trimmed: a space belongs to the name.
    const auto spaced = GuideStep::LoadTrigger(" EmptyTrigger", std::nullopt);
    ASSERT_TRUE(spaced);
    EXPECT_TRUE(spaced->empty()) << "a trigger cell keeps an empty list";
    // The space after the colon is part of the logged name, which shows that the lookup used the
    // untrimmed text.
    EXPECT_TRUE(log.Contains(ConsoleLevel::Error, "Create Trigger Failed: EmptyTrigger"));
}

// Commands differ from triggers here: when no command can be created the caller gets no list at
// all, where a trigger cell of unknown names gives an empty one.
TEST_F(GuideCellsTest, ACommandCellWithoutACreatableCommandGivesNoList) {
    EXPECT_FALSE(GuideStep::LoadCommands("NoSuchCommand", std::nullopt));
    EXPECT_TRUE(log.Contains(ConsoleLevel::Error, "Create Command Failed:NoSuchCommand"));
    EXPECT_FALSE(GuideStep::LoadCommands("", std::nullopt));
    // A common cell alone makes no list, since its entries only serve references from the command
    // cell.
    EXPECT_FALSE(GuideStep::LoadCommands(std::nullopt, std::string("a")));
    EXPECT_FALSE(GuideStep::LoadTrigger("", std::nullopt));
    const auto later = GuideStep::LoadCommands("NoSuchCommand;;PauseCommand", std::nullopt);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->size(), 1u);
}

TEST_F(GuideCellsTest, AnEntryWithoutColonGetsNoParameterCallAndOneEndingInColonAnEmptyList) {
    // No colon means SetParam is never called, which the helper reports as nullopt. With the colon
    // it is called with a list of size 0, so a command can tell the two apart.
    EXPECT_FALSE(CommandParams("RecordingCommand"));
    const auto colon = CommandParams("RecordingCommand:");
    ASSERT_TRUE(colon);
    EXPECT_TRUE(colon->empty());
    // Pieces after a second ":" are ignored.
    const auto extra = CommandParams("RecordingCommand:a,b:c");
    ASSERT_TRUE(extra);
    ASSERT_EQ(extra->size(), 2u);
    // The text is cut at the second colon, so the last value is "b" and not "b:c".
    EXPECT_EQ(Text(*extra, 1), "b");
}

TEST_F(GuideCellsTest, ReferencesReachCommonEntriesByPosition) {
    struct Case {
        const char* command;
        std::optional<std::string> common;
        std::vector<std::string> expected; // "<empty>" for an empty value
    };
    const Case cases[] = {
        // An empty middle entry keeps the positions after it.
        {"RecordingCommand:#2,#1,#0", "a;;c", {"c", "", "a"}},
        // An empty but present cell is one empty text at position 0.
        {"RecordingCommand:#0", "", {""}},
        // Without a common cell a reference stays a text.
        {"RecordingCommand:#0,x", std::nullopt, {"#0", "x"}},
        // Plain pieces are texts, spaces and all.
        {"RecordingCommand: a ,#1", "u;v", {" a ", "v"}},
        // Beyond the entries: warned about, an empty value; the other values are still filled.
        {"RecordingCommand:#5,#0", "a;b;c", {"<empty>", "a"}},
        // "#" without a decimal position is no reference either.
        {"RecordingCommand:#x,#-1,#", "a", {"<empty>", "<empty>", "<empty>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const auto list = CommandParams(c.command, c.common);
        ASSERT_TRUE(list);
        ASSERT_EQ(list->size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            // The marker stands for a std::any without a value, which differs from the present but
            // empty text "" that the first two rows expect.
            if (c.expected[i] == "<empty>")
                EXPECT_FALSE((*list)[i].has_value()) << i;
            else
                EXPECT_EQ(Text(*list, i), c.expected[i]) << i;
        }
    }
    // The warning quotes the whole parameter text of the entry, not just the reference that
    // failed.
    EXPECT_TRUE(log.Contains(ConsoleLevel::Warning, "Invalid Param For Process:#5,#0"));
    EXPECT_TRUE(log.Contains(ConsoleLevel::Warning, "Invalid Param For Process:#x,#-1,#"));
}

TEST_F(GuideCellsTest, TheHandExampleReceivesTheOffsetAndAFinder) {
    // The common cell splits into entry 0, a finder built from "P,N", and entry 1, the plain text
    // "0|80". The references "#1,#0" then hand them over in reverse order.
    const auto list = CommandParams("RecordingCommand:#1,#0", "UINodeFinder:P,N;0|80");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(Text(*list, 0), "0|80");
    const auto finder = ParamObject<UINodeFinder>(*list, 1);
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(finder->targetPanel(), "P");
    EXPECT_EQ(finder->targetUINode(), "N");
}

TEST_F(GuideCellsTest, CommonEntriesAreBuiltLeftToRight) {
    // The first entry refers to the second, which is not built yet; the third sees the first.
    const auto list = CommandParams("RecordingCommand:#0,#2", "UINodeFinder:#1,N;Q;UINodeFinder:#1,#0");
    // Entry 0 asks for entry 1 before it exists and gets an empty panel name. Entry 2 asks for
    // entries 1 and 0, so it gets the text "Q" and a finder object, which its text field cannot
    // take.
    ASSERT_TRUE(list);
    const auto first = ParamObject<UINodeFinder>(*list, 0);
    const auto third = ParamObject<UINodeFinder>(*list, 1);
    ASSERT_TRUE(first && third);
    EXPECT_EQ(first->targetPanel(), "") << "a reference to a later entry is empty";
    EXPECT_EQ(first->targetUINode(), "N");
    EXPECT_EQ(third->targetPanel(), "Q");
    EXPECT_EQ(third->targetUINode(), "") << "a finder object is no text";
}

TEST_F(GuideCellsTest, AnUnknownRuntimeParameterLeavesItsPositionEmpty) {
    const auto command = CommandParams("RecordingCommand:#0,#1", "NoSuchParam:a;b");
    ASSERT_TRUE(command);
    EXPECT_FALSE((*command)[0].has_value());
    // The failed entry still occupies position 0. If it were dropped, "#1" would point past the
    // end and "b" would move to "#0".
    EXPECT_EQ(Text(*command, 1), "b");
    EXPECT_TRUE(log.Contains(ConsoleLevel::Error, "Create RuntimeParam Failed:NoSuchParam"));

    // Triggers have no helper like CommandParams, so the static list is emptied by hand.
    RecordingTrigger::params.clear();
    const auto triggers = GuideStep::LoadTrigger("RecordingTrigger:#0", std::string("NoSuchParam:a"));
    ASSERT_TRUE(triggers && triggers->size() == 1);
    // The trigger side words this error with a space, "Runtime Param", unlike the command side
    // above.
    EXPECT_TRUE(log.Contains(ConsoleLevel::Error, "Create Runtime Param Failed:NoSuchParam"));
    // Two levels are checked: the optional shows that SetParam was called, and the std::any inside
    // it shows that the value was empty.
    ASSERT_TRUE(RecordingTrigger::params.front());
    EXPECT_FALSE(RecordingTrigger::params.front()->front().has_value());
}

TEST_F(GuideCellsTest, TriggerAndCommandCellsMakeTheirOwnCommonObjects) {
    RecordingTrigger::params.clear();
    const std::string common = "UINodeFinder:P,N";
    const auto triggers = GuideStep::LoadTrigger("RecordingTrigger:#0", common);
    // The trailing ";" adds only an empty piece, so the helper still finds exactly one command.
    const auto commands = CommandParams("RecordingCommand:#0;", common);
    ASSERT_TRUE(triggers && commands);
    const auto seenByTrigger = ParamObject<UINodeFinder>(*RecordingTrigger::params.front(), 0);
    const auto seenByCommand = ParamObject<UINodeFinder>(*commands, 0);
    ASSERT_TRUE(seenByTrigger && seenByCommand);
    // The common cell is built anew for each load, so a result that the trigger's finder keeps is
    // not seen by the command's finder.
    EXPECT_NE(seenByTrigger, seenByCommand);
}

TEST_F(GuideCellsTest, ProcessParamAndNumbers) {
    // An empty text has no pieces and gives no list, while a single "," gives two.
    EXPECT_FALSE(GuideConfigParamProcess::ProcessParam("", GuideParams{}));
    const auto pieces = GuideConfigParamProcess::ProcessParam(",", std::nullopt);
    ASSERT_TRUE(pieces);
    EXPECT_EQ(pieces->size(), 2u);

    const GuideParams values{std::string("2.5"), std::string("7"), std::string("x7"), std::any()};
    // The fallback -1 equals none of the stored numbers, so a value that failed to parse cannot
    // pass for a parsed one.
    EXPECT_FLOAT_EQ(ParamFloat(values, 0, -1.0f), 2.5f);
    EXPECT_EQ(ParamInt(values, 1, -1), 7);
    EXPECT_EQ(ParamInt(values, 2, -1), -1);
    EXPECT_TRUE(log.Contains(ConsoleLevel::Error, "x7"));
    // An empty value and a position past the end, here 9 in a list of 4, both give the fallback.
    EXPECT_EQ(ParamInt(values, 3, -1), -1);
    EXPECT_EQ(ParamInt(values, 9, -1), -1);
}

} // namespace
