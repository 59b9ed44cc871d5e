/*
 * Drives the dialogue panel through short hand-written conversations and checks what it shows,
 * sends and grants. A test builds its rows with Line, fills in extra cells and hands them to Open;
 * after that TypeOut or FixedSteps moves the typing on, Frames moves the slides and scalings on,
 * and Next presses the button. An item picked in the inventory is played by Present, which sends
 * the event directly. Results are read from the panel's own fields, the captured history, the
 * recorded panel openings and the player's package list. Tests that loop over cases reuse one
 * fixture, so they reset what they count at the start of a pass.
 */
#include "DialogueFixture.h"

#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "services/config/tables/PackageTable.h"
#include "services/ui/UIMgr.h"
#include "stage/dialogue/AutoPopText.h"
#include "stage/dialogue/DialogueStage.h"
#include "stage/dialogue/OptionItem.h"
#include "stage/flow/StageAnalytics.h"
#include "stage/runtime/GameMgr.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using DialogueTest::ProbePanel;
using DialogueTest::Row;
using DialogueTest::TestDialoguePanel;
using Vantrel::UIID;

// Sets the five cells a spoken row needs and leaves the rest at Row's defaults, so the group stays
// "Cellar", record stays 0 and option, jump, proof and the like stay empty. An empty jump means
// the following row comes next. A test that needs another cell sets it on the returned row.
Row Line(int index, const std::string& name, const std::string& sprite, const std::string& direction,
         const std::string& content) {
    Row row;
    row.index = index;
    row.name = name;
    row.roleSprite = sprite;
    row.direction = direction;
    row.content = content;
    return row;
}

// The declared return type matters: event parameters are read back with std::any_cast, which
// matches the exact stored type and does no pointer conversion.
PackageTable::RowPtr Item(const std::string& sprite) {
    auto row = std::make_shared<TDPackage>();
    row->Sprite = sprite;
    return row;
}

class DialoguePanelTest : public DialogueTest::DialogueFixture {
protected:
    // Stands in for a pick in the inventory. The tests read tdIndex right after the call, so they
    // rely on the listener running inside Send, with no frame in between.
    void Present(const std::string& sprite) {
        Vantrel::EventSystem::S().Send(Vantrel::GEID::PostProof, {Item(sprite)});
    }
    // Portraits are keyed by the role sprite and not by the speaker, so "Gardener" and
    // "Gardener_Angry" are two entries of one character. A sprite that has not been shown gives
    // nullptr, which callers assert on before using it.
    Engine::Image* LeftPortrait(const std::string& sprite) const {
        auto found = Panel()->leftRoleMap.find(sprite);
        return found == Panel()->leftRoleMap.end() ? nullptr : found->second.get();
    }
    Engine::Image* RightPortrait(const std::string& sprite) const {
        auto found = Panel()->rightRoleMap.find(sprite);
        return found == Panel()->rightRoleMap.end() ? nullptr : found->second.get();
    }
    // Collects the options in the order itemMap yields them; the tests index the result by
    // position in the Option cell. The pointers are borrowed from the map and must not be used
    // once the choice has emptied it.
    std::vector<OptionItem*> Options() const {
        std::vector<OptionItem*> items;
        for (auto& [text, item] : Panel()->itemMap)
            items.push_back(item.get());
        return items;
    }
};

// Checks the state straight after opening, before a step or frame has run, so the line is still
// being typed at the end of the test.
TEST_F(DialoguePanelTest, OpeningPausesAndShowsTheFirstRow) {
    auto* panel = Open({Line(0, "Gardener", "Gardener", "Left", "Who goes [there]?")});
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Pause);
    EXPECT_FALSE(panel->skipBtn->gameObject()->activeSelf());
    EXPECT_FALSE(panel->itemChoiceMaskGo->activeSelf());
    // The row's name cell is a language key: "Gardener" is looked up and shown as "Old Tom". The
    // tests below expect the shown name in the history too, while portraits go by the sprite name.
    EXPECT_EQ(panel->leftNameTxt->text(), "Old Tom");
    EXPECT_TRUE(panel->leftNameTxt->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(panel->rightNameTxt->transform()->parent()->gameObject()->activeSelf());
    EXPECT_TRUE(panel->bottomGo->activeSelf());
    EXPECT_FALSE(panel->introText->gameObject()->activeSelf());
    // The history gets the whole line as soon as the row is shown, even though typing has just
    // begun. Square brackets turn into a colour tag, so "[there]" arrives as "there" wrapped in
    // #CD2626, and the name is joined on with a full-width colon.
    EXPECT_EQ(History(), (std::vector<std::string>{
                             "<color=black>Old Tom</color>：Who goes <color=\"#CD2626\">there</color>?"}));
    EXPECT_FALSE(panel->contentTxt->bEnd);
}

// Counts the presses a conversation takes: one for each row shown, with the last press closing the
// panel, calling the end callback once and setting the game playing again.
TEST_F(DialoguePanelTest, ConversationEndsAtTheNextAfterItsLastLineOrAJumpOfMinusOne) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        int nextsToEnd; // Next presses after each line is typed out
    };
    // Row 1 exists in this case, so reaching the end after one press shows that the jump was
    // followed and not just that the rows ran out.
    Row jumpOut = Line(0, "Gardener", "Gardener", "Left", "Leave.");
    jumpOut.jump = "-1";
    const Case cases[] = {
        {"one row", {Line(0, "Gardener", "Gardener", "Left", "Hm.")}, 1},
        {"jump -1", {jumpOut, Line(1, "Gardener", "Gardener", "Left", "never shown")}, 1},
        {"two rows",
         {Line(0, "Gardener", "Gardener", "Left", "One."),
          Line(1, "Detective", "Detective", "Right", "Two.")},
         2},
    };
    for (const Case& c : cases) {
        // The counter lives in the fixture and would otherwise carry the previous case's call into
        // this one.
        endCalls = 0;
        Open(c.rows);
        for (int i = 0; i < c.nextsToEnd; ++i) {
            ASSERT_TRUE(Shown()) << c.name;
            // Without this the press would merely complete the typing and nextsToEnd would be one
            // short for each row.
            TypeOut();
            Next();
        }
        EXPECT_FALSE(Shown()) << c.name;
        EXPECT_EQ(endCalls, 1) << c.name;
        EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming) << c.name;
    }
}

TEST_F(DialoguePanelTest, NextFirstCompletesTheTypingThenAdvances) {
    auto* panel = Open({Line(0, "Gardener", "Gardener", "Left", "A long line."),
                        Line(1, "Gardener", "Gardener", "Left", "Second.")});
    // Two steps leave the twelve-character line partly typed, which is what makes the first press
    // a completing one.
    FixedSteps(2);
    Next();
    EXPECT_TRUE(panel->contentTxt->bEnd) << "the first Next shows the rest at once";
    EXPECT_EQ(panel->tdIndex, 0);
    Next();
    EXPECT_EQ(panel->tdIndex, 1);
    // One entry came from row 0 and one from row 1; completing the typing by a press does not add
    // the line again.
    EXPECT_EQ(History().size(), 2u);
}

// Follows an option row from the typed question to the chosen row. Option, Jump and Symbol are
// lists split at semicolons and matched by position: "In the garden" goes to row 2 with the symbol
// "Question", "{Q_Lamp}" goes to row 1 with an empty symbol entry and so shows no picture.
TEST_F(DialoguePanelTest, OptionRowWaitsForAChoiceThenJumps) {
    Row ask = Line(0, "Detective", "Detective", "Right", "Where were you?");
    ask.option = "In the garden;{Q_Lamp}";
    ask.jump = "2;1";
    ask.symbol = "Question;";
    ask.tip = "He hesitates";
    auto* panel = Open({ask, Line(1, "Gardener", "Gardener", "Left", "The lamp..."),
                        Line(2, "Gardener", "Gardener", "Left", "Digging.")});
    // The options and the mask behind them come up once the question is fully typed.
    TypeOut();
    EXPECT_TRUE(panel->itemChoiceMaskGo->activeSelf());
    const auto options = Options();
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0]->optionTxt->text(), "In the garden");
    // An option in braces is a language key. Its text is looked up first and its brackets are
    // coloured afterwards, the same as in a spoken line.
    EXPECT_EQ(options[1]->optionTxt->text(), "The <color=\"#CD2626\">lamp</color>?");
    EXPECT_TRUE(options[0]->symbolImage->gameObject()->activeSelf());
    EXPECT_FALSE(options[1]->symbolImage->gameObject()->activeSelf());
    // No frame has run yet, so these are the exact starting places: the first option waits on the
    // left, the second on the right, and both slide to 0.
    EXPECT_EQ(options[0]->transform()->localPosition().x, -1000.0f);
    EXPECT_EQ(options[1]->transform()->localPosition().x, 1000.0f);
    EXPECT_FALSE(panel->leftSymbolImage->gameObject()->activeSelf())
        << "an option row shows no speaker symbol";
    Frames(20);
    EXPECT_FLOAT_EQ(options[0]->transform()->localPosition().x, 0.0f);

    // Two presses, because on a plain row the first could be spent on completing the text; here
    // neither may move the conversation.
    Next();
    Next();
    EXPECT_EQ(panel->tdIndex, 0) << "Next does nothing on an option row";

    // Drops the question's own entry so that the check below sees just what the choice adds.
    history.clear();
    // Row 1 is the second option's target, so picking it also proves that the jump is taken from
    // the option's position and not from the row order.
    options[1]->choiceBtn->onClick().Invoke();
    options[1]->choiceBtn->onClick().Invoke();
    EXPECT_EQ(History(), (std::vector<std::string>{"Me:The <color=\"#CD2626\">lamp</color>?"}))
        << "a second tap while the option slides away is ignored";
    EXPECT_EQ(tips.back(), "He hesitates");
    // Both next buttons are locked while the option slides away, since a press in that time would
    // act on a row that is about to be left. They are released when the jump is made, twenty
    // frames later at the latest.
    EXPECT_FALSE(panel->nextBtn0->interactable());
    EXPECT_FALSE(panel->nextBtn1->interactable());
    Frames(20);
    EXPECT_EQ(panel->tdIndex, 1);
    EXPECT_TRUE(panel->nextBtn0->interactable());
    EXPECT_TRUE(panel->itemMap.empty());
    EXPECT_FALSE(panel->itemChoiceMaskGo->activeSelf());
    EXPECT_EQ(History().back(), "<color=black>Old Tom</color>：The lamp...");
}

// The asker here is the gardener on the left, where the previous test had the detective on the
// right; the choice is still written as "Me:". Both options jump to row 1, so the target has no
// part in the result.
TEST_F(DialoguePanelTest, AChoiceIsListedUnderThePlayerWhoeverAsked) {
    Row ask = Line(0, "Gardener", "Gardener", "Left", "Who sent you?");
    ask.option = "Nobody;The letter";
    ask.jump = "1;1";
    Open({ask, Line(1, "Gardener", "Gardener", "Left", "Hm.")});
    TypeOut();
    Frames(20);
    history.clear();
    const auto options = Options();
    ASSERT_EQ(options.size(), 2u);
    options[1]->choiceBtn->onClick().Invoke();
    EXPECT_EQ(History(), (std::vector<std::string>{"Me:The letter"}));
}

// Walks one proof row through its outcomes: inventory left open, closed without a pick, wrong
// item, right item. The row stays current until the sprite of the presented item matches the Proof
// cell.
TEST_F(DialoguePanelTest, ProofRowOpensTheInventoryAndGoesOnOnlyWithTheRightItem) {
    struct Case {
        const char* consume;
        bool kept;
    };
    // An empty ExhibitConsume cell takes the presented item from the player, while "Keep" leaves
    // it in the list.
    for (const Case c : {Case{"", false}, Case{"Keep", true}}) {
        // The first pass removes the key, so the list has to be filled again for the second.
        player->PackageData.PackageList = {"Medal", "Key"};
        ProbePanel::opened.clear();
        Row proof = Line(0, "Detective", "Detective", "Right", "Show me the [key].");
        proof.proof = "Key";
        proof.exhibitConsume = c.consume;
        auto* panel = Open({proof, Line(1, "Gardener", "Gardener", "Left", "So you found it.")});
        history.clear();
        // An assertion and not an expectation, because the arguments of the last opening are
        // dereferenced just below.
        ASSERT_EQ(OpenCount(UIID::PackagePanel), 1);
        const auto* args = LastArgs(UIID::PackagePanel);
        ASSERT_EQ(args->size(), 2u);
        // The inventory gets a flag and the question. The casts throw if the panel stores another
        // type, for example a string literal in place of std::string, so this also fixes the types
        // passed.
        EXPECT_TRUE(std::any_cast<bool>(args->at(0)));
        EXPECT_EQ(std::any_cast<std::string>(args->at(1)), "Show me the <color=\"#CD2626\">key</color>.");
        EXPECT_TRUE(panel->contentTxt->bEnd) << "a proof row types nothing";
        Next();
        EXPECT_EQ(panel->tdIndex, 0) << "Next does nothing on a proof row";
        EXPECT_EQ(OpenCount(UIID::PackagePanel), 1) << "while the inventory is open";
        // Closing without presenting anything leaves the row waiting. The next press then opens
        // the inventory again, which takes the count from 1 to 2 while tdIndex stays 0.
        Vantrel::UIMgr::S().ClosePanel(UIID::PackagePanel);
        Next();
        EXPECT_EQ(OpenCount(UIID::PackagePanel), 2) << "an inventory left without a choice is offered again";
        EXPECT_EQ(panel->tdIndex, 0);

        Present("Medal");
        EXPECT_EQ(panel->tdIndex, 0) << "a wrong item keeps the row";
        ASSERT_EQ(OpenCount(UIID::FloatMessagePanel), 1) << "and says so";
        EXPECT_EQ(std::any_cast<std::string>(LastArgs(UIID::FloatMessagePanel)->at(0)),
                  "That proves nothing.");
        EXPECT_EQ(player->PackageData.PackageList.size(), 2u);

        // The right item moves on to row 1 at once, without a press of Next. The package list is
        // then looked up by name, as its length alone would not tell which item went.
        Present("Key");
        EXPECT_EQ(panel->tdIndex, 1);
        const auto& held = player->PackageData.PackageList;
        EXPECT_EQ(std::find(held.begin(), held.end(), "Key") != held.end(), c.kept) << c.consume;
        // Row 1 is an ordinary last line, so finishing it closes the panel and the next pass can
        // open a new conversation.
        TypeOut();
        Next();
        EXPECT_FALSE(Shown());
    }
}

// Runs the same gift twice, once letting the line type itself out and once completing it with a
// press, since both ways must grant the items and open the panel that shows them.
TEST_F(DialoguePanelTest, ExhibitsAreGrantedWhenTheLineCompletesAlsoThroughNext) {
    for (bool viaNext : {false, true}) {
        player->PackageData.PackageList.clear();
        ProbePanel::opened.clear();
        Row gift = Line(0, "Gardener", "Gardener", "Left", "Take this old medal.");
        // The doubled semicolon leaves an empty entry in the middle. It is skipped, so the three
        // parts give two items, "Medal" and "Letter", in that order.
        gift.exhibit = "Medal;;Letter";
        Open({gift});
        EXPECT_TRUE(player->PackageData.PackageList.empty());
        if (viaNext)
            Next();
        else
            TypeOut();
        EXPECT_EQ(player->PackageData.PackageList, (std::vector<std::string>{"Medal", "Letter"})) << viaNext;
        ASSERT_EQ(OpenCount(UIID::ObtainPackagePanel), 1) << viaNext;
        EXPECT_EQ(std::any_cast<std::vector<std::string>>(LastArgs(UIID::ObtainPackagePanel)->at(0)),
                  (std::vector<std::string>{"Medal", "Letter"}));
        // Runs on past the end of the line, where a completion that fired again would grant the
        // items a second time.
        FixedSteps(20);
        EXPECT_EQ(OpenCount(UIID::ObtainPackagePanel), 1) << "granted once";
        // The single row is still showing at this point, so both panels are closed by hand before
        // the next pass opens the conversation anew.
        Vantrel::UIMgr::S().ClosePanel(UIID::ObtainPackagePanel);
        Vantrel::UIMgr::S().ClosePanel(UIID::DialoguePanel);
    }
}

// A line left before it was fully typed must not run its completion later, because by then the
// current row is another one and its cells would be acted on.
TEST_F(DialoguePanelTest, AStaleLineNeverCompletesIntoTheNextRow) {
    Row first = Line(0, "Gardener", "Gardener", "Left", "A line that is cut short.");
    Row proof = Line(1, "Detective", "Detective", "Right", "Prove it.");
    proof.proof = "Key";
    proof.exhibit = "Medal";
    auto* panel = Open({first, proof});
    FixedSteps(4);
    // Calls the advance directly. Next would complete the typing first, and the line would then no
    // longer be cut short.
    panel->Turn2Next();
    ASSERT_EQ(panel->tdIndex, 1);
    // Far more steps than the 25 characters of the first line need, so a typing run that had
    // survived the change of row would have finished by now.
    FixedSteps(200);
    EXPECT_TRUE(player->PackageData.PackageList.empty())
        << "the cut line must not grant the proof row's exhibit";
    EXPECT_EQ(OpenCount(UIID::ObtainPackagePanel), 0);
    // The proof row types nothing, so the text must be empty and hold no remains of the cut line.
    EXPECT_EQ(panel->contentTxt->text->text(), "");
}

// Takes the left side through a change of picture, a change of character and an answer from the
// right, and follows the position and scale of the portraits. Frames(20) is enough for a slide or
// scaling to finish; checks made before it see the starting values.
TEST_F(DialoguePanelTest, PortraitsSwapInPlaceForTheSameCharacterAndSlideForAnother) {
    auto* panel = Open({Line(0, "Gardener", "Gardener", "Left", "Hello."),
                        Line(1, "Gardener", "Gardener_Angry", "Left", "Get out!"),
                        Line(2, "Butler", "Butler", "Left", "Please, calm down."),
                        Line(3, "Detective", "Detective", "Right", "I will."),
                        Line(4, "Butler", "Butler", "Left", "Thank you.")});
    // The resting place is read from the panel, and the other places are offsets from it: 500 to
    // the left where a portrait enters, 750 to the left once it has gone out.
    const float home = panel->leftRoleInitPos.x;
    Engine::Image* calm = LeftPortrait("Gardener");
    ASSERT_NE(calm, nullptr);
    EXPECT_EQ(calm->transform()->localPosition().x, home - 500.0f) << "a new portrait starts off its home";
    EXPECT_EQ(calm->rectTransform()->sizeDelta().y, 600.0f) << "native size of its sprite";
    Frames(20);
    EXPECT_FLOAT_EQ(calm->transform()->localPosition().x, home);

    TypeOut();
    Next();
    Engine::Image* angry = LeftPortrait("Gardener_Angry");
    ASSERT_NE(angry, nullptr);
    EXPECT_FALSE(calm->gameObject()->activeSelf()) << "the other picture of the same character is hidden";
    // Compared before a frame has run: the new picture already stands at the resting place and
    // merely grows from 0.9 to 1, in contrast to the first portrait, which had to slide in.
    EXPECT_EQ(angry->transform()->localPosition().x, home) << "swapped in place";
    EXPECT_FLOAT_EQ(angry->transform()->localScale().x, 0.9f);
    Frames(20);
    EXPECT_FLOAT_EQ(angry->transform()->localScale().x, 1.0f);

    TypeOut();
    Next();
    Engine::Image* butler = LeftPortrait("Butler");
    ASSERT_NE(butler, nullptr) << "a speaker without an atlas of its own falls back to the common atlas";
    Frames(20);
    EXPECT_FLOAT_EQ(butler->transform()->localPosition().x, home);
    EXPECT_FLOAT_EQ(angry->transform()->localPosition().x, home - 750.0f) << "another character slides out";
    // The requests are recorded in a static list, so the fallback can be seen here even though the
    // portrait itself was found.
    EXPECT_NE(std::find(TestDialoguePanel::atlasRequests.begin(), TestDialoguePanel::atlasRequests.end(),
                        "RoleCommonAtlas"),
              TestDialoguePanel::atlasRequests.end());

    TypeOut();
    Next();
    Frames(20);
    EXPECT_FLOAT_EQ(butler->transform()->localScale().x, 0.9f) << "the listener is dimmed";
    // The portrait's first child goes together with the dimming: on while the other side speaks,
    // off again when this portrait does.
    EXPECT_TRUE(butler->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(panel->rightNameTxt->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(panel->leftNameTxt->transform()->parent()->gameObject()->activeSelf());

    TypeOut();
    Next();
    Frames(20);
    EXPECT_FLOAT_EQ(butler->transform()->localScale().x, 1.0f) << "speaking again after the other side";
    EXPECT_FALSE(butler->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(RightPortrait("Detective")->transform()->localScale().x, 0.9f);

    // The raw pointer cannot tell whether its object still exists, so a Ref is taken before the
    // close and asked afterwards. The panel itself is still readable after closing, with its maps
    // emptied.
    const Engine::Ref<Engine::Image> copy(butler);
    Vantrel::UIMgr::S().ClosePanel(UIID::DialoguePanel);
    EXPECT_TRUE(panel->leftRoleMap.empty());
    EXPECT_TRUE(panel->rightRoleMap.empty());
    EXPECT_FALSE(copy.alive()) << "portrait copies are destroyed on close";
    EXPECT_FALSE(panel->leftRoleImage->gameObject()->activeSelf()) << "the templates stay, hidden";
}

// Uses one row for each side with different symbols, so both the side and the sprite have to
// change. Row 0 speaks from the left and shows "Surprise" on the right; row 1 swaps them and must
// also hide the first symbol.
TEST_F(DialoguePanelTest, EmotionSymbolShowsOnTheSideOppositeTheSpeaker) {
    Row left = Line(0, "Gardener", "Gardener", "Left", "What?");
    left.symbol = "Surprise";
    Row right = Line(1, "Detective", "Detective", "Right", "Hm?");
    right.symbol = "Question";
    auto* panel = Open({left, right});
    EXPECT_TRUE(panel->rightSymbolImage->gameObject()->activeSelf());
    EXPECT_FALSE(panel->leftSymbolImage->gameObject()->activeSelf());
    EXPECT_EQ(panel->rightSymbolImage->sprite()->name(), "Surprise");
    TypeOut();
    Next();
    EXPECT_TRUE(panel->leftSymbolImage->gameObject()->activeSelf());
    EXPECT_FALSE(panel->rightSymbolImage->gameObject()->activeSelf());
    EXPECT_EQ(panel->leftSymbolImage->sprite()->name(), "Question");
}

// A narration row has the direction "Middle" and neither name nor sprite. It is shown in introText
// in place of the bottom bar, and the portrait of the row before stays visible behind it.
TEST_F(DialoguePanelTest, NarrationKeepsThePortraitsAndSendsNothingToTheHistory) {
    Row narration;
    narration.index = 1;
    narration.direction = "Middle";
    narration.content = "The candle flickers.";
    auto* panel = Open({Line(0, "Gardener", "Gardener", "Left", "Listen."), narration});
    TypeOut();
    Next();
    history.clear();
    EXPECT_TRUE(panel->introText->gameObject()->activeSelf());
    EXPECT_FALSE(panel->bottomGo->activeSelf());
    EXPECT_TRUE(LeftPortrait("Gardener")->gameObject()->activeSelf());
    EXPECT_TRUE(History().empty());
    // Narration types out like a spoken line, so it too takes two presses: one to complete it and
    // one to leave it, which here ends the conversation.
    Next();
    EXPECT_TRUE(panel->introText->bEnd) << "Next completes the narration first";
    EXPECT_TRUE(Shown());
    Next();
    EXPECT_FALSE(Shown());
}

// Steps through five rows, each changing the background in another way. A Background cell is a
// sprite name, a colon and an optional x|y|z position; with nothing after the colon, as in
// "CellarBG:", the position is 0.
TEST_F(DialoguePanelTest, BackgroundsAndCommands) {
    Row shown = Line(0, "Gardener", "Gardener", "Left", "Look.");
    shown.background = "CellarBG:10|20|0";
    Row moved = Line(1, "Gardener", "Gardener", "Left", "There.");
    moved.background = "CellarBG:";
    // A Move command holds the target position, then a comma and a further number. Starting from
    // 0, the background ends at x 100 and y -50.
    moved.command = "Move:100|-50|0,0.5";
    Row shaken = Line(2, "Gardener", "Gardener", "Left", "Boom!");
    shaken.background = "CellarBG:";
    shaken.command = "ShakeScreen";
    Row reset = Line(3, "Gardener", "Gardener", "Left", "Gone.");
    // The cell asks for 5|5|0 but the empty Move wins, so the expected x is 0. Had both been 0,
    // the check could not tell which of them was applied.
    reset.background = "CellarBG:5|5|0";
    reset.command = "Move:";
    Row none = Line(4, "Gardener", "Gardener", "Left", "Dark.");
    auto* panel = Open({shown, moved, shaken, reset, none});
    // One transform serves the whole test, because the panel moves and rescales a single
    // background image from row to row.
    Engine::Transform* bg = panel->backgroundImage->transform();
    EXPECT_EQ(panel->backgroundImage->sprite()->name(), "CellarBG");
    EXPECT_EQ(bg->localScale().x, 1.0f);
    EXPECT_EQ(bg->localPosition().x, 10.0f);
    EXPECT_EQ(bg->localPosition().y, 20.0f);

    TypeOut();
    Next();
    EXPECT_EQ(bg->localPosition().x, 0.0f);
    Frames(40);
    EXPECT_FLOAT_EQ(bg->localPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(bg->localPosition().y, -50.0f);

    TypeOut();
    Next();
    Frames(3);
    Frames(40);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, 0.0f) << "the shake puts the panel back";

    TypeOut();
    Next();
    EXPECT_EQ(bg->localPosition().x, 0.0f) << "\"Move:\" puts the background back at once";

    TypeOut();
    Next();
    EXPECT_EQ(bg->localScale().x, 0.0f) << "no background hides it";
}

// Bad cells must leave a message and let the conversation go on. Row 0 lacks the colon in its
// background, the part after the comma in its command and a number in its jump; row 1 has a word
// after the comma and a well-formed background whose sprite is not in the atlas.
TEST_F(DialoguePanelTest, MalformedCellsAreLoggedAndSkipped) {
    Row badBackground = Line(0, "Gardener", "Gardener", "Left", "One.");
    badBackground.background = "CellarBG";
    badBackground.command = "Move:1|2|3";
    badBackground.jump = "two";
    Row badMove = Line(1, "Gardener", "Gardener", "Left", "Two.");
    badMove.command = "Move:1|2|3,soon";
    badMove.background = "NoSuchSprite:";
    auto* panel = Open({badBackground, badMove});
    EXPECT_TRUE(console.Contains("has the malformed Background \"CellarBG\""));
    EXPECT_TRUE(console.Contains("has the malformed command \"Move:1|2|3\""));
    EXPECT_EQ(panel->backgroundImage->transform()->localScale().x, 0.0f)
        << "the background is left as it was";
    TypeOut();
    Next();
    // The jump is checked after the press, as it comes into play when row 0 is left, while the
    // background and the command were already tried on opening.
    EXPECT_TRUE(console.Contains("has the malformed Jump \"two\""));
    EXPECT_EQ(panel->tdIndex, 1) << "a malformed jump goes on with the following row";
    EXPECT_TRUE(console.Contains("has the malformed command \"Move:1|2|3,soon\""));
    EXPECT_TRUE(console.Contains("the stage atlas has no background \"NoSuchSprite\""));
    EXPECT_TRUE(Shown());
}

// The rows are 0 to 2, so a jump to 5 finds nothing. The conversation then closes as it would
// after its last line, end callback included, and the game does not stay paused behind an empty
// panel.
TEST_F(DialoguePanelTest, ARowMissingFromTheConversationEndsIt) {
    Row jump = Line(0, "Gardener", "Gardener", "Left", "Wait.");
    jump.jump = "5";
    Open({jump, Line(1, "Gardener", "Gardener", "Left", "x"), Line(2, "Gardener", "Gardener", "Left", "y")});
    TypeOut();
    Next();
    EXPECT_FALSE(Shown()) << "row 5 lies past the last row";
    EXPECT_EQ(endCalls, 1);
}

TEST_F(DialoguePanelTest, SkipEndsTheConversationAndReportsIt) {
    std::vector<std::string> events;
    // The hook is global and its lambda holds a reference to the local vector, so it has to be
    // taken out before the test returns.
    StageAnalytics::CustomTextValueEvent = [&events](const std::string& id, const std::string& value,
                                                     const std::string& label) {
        events.push_back(id + "=" + value + "/" + label);
    };
    auto* panel = Open(
        {Line(0, "Gardener", "Gardener", "Left", "One."), Line(1, "Gardener", "Gardener", "Left", "Two.")});
    panel->skipBtn->onClick().Invoke();
    // Cleared ahead of the checks, because a failing ASSERT returns at once and would leave the
    // hook pointing at a vector that is gone.
    StageAnalytics::CustomTextValueEvent = nullptr;
    EXPECT_FALSE(Shown());
    EXPECT_EQ(endCalls, 1);
    ASSERT_EQ(events.size(), 1u);
    // "SkipDialogue_" is 13 characters long. The last four, "=id/", stand for the value "id" and
    // an empty label in the format built above; what lies between is left unchecked.
    EXPECT_EQ(events[0].substr(0, 13), "SkipDialogue_");
    EXPECT_EQ(events[0].substr(events[0].size() - 4), "=id/");
}

// A close that does not come from the conversation itself still resumes the game, but the end
// callback stays silent, as the talk was not finished.
TEST_F(DialoguePanelTest, ClosingFromOutsideResumesWithoutTheEndCallback) {
    Row tipped = Line(0, "Gardener", "Gardener", "Left", "Psst.");
    tipped.tip = "Check the well";
    int penTips = 0;
    const auto token = Vantrel::EventSystem::S().Register(
        Vantrel::GEID::ShowStroyPenTip, [&penTips](int, const Vantrel::EventParams&) { ++penTips; });
    Open({tipped});
    Vantrel::UIMgr::S().CloseAllPanel();
    // Removed before the counter it refers to goes out of scope.
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::ShowStroyPenTip, token);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
    EXPECT_EQ(endCalls, 0);
    EXPECT_EQ(penTips, 1) << "a row with a tip makes the pen hint show";
    // Enough steps for the line to have typed out, so a late completion that ended the
    // conversation would show up here.
    FixedSteps(100);
    EXPECT_EQ(endCalls, 0);
}

TEST_F(DialoguePanelTest, ClosingAfterTheGameWasResetLeavesItsState) {
    Open({Line(0, "Gardener", "Gardener", "Left", "Bye.")});
    // Changes the state behind the open panel's back. Closing must then leave it alone, where a
    // close from Pause would set Gaming.
    GameMgr::S().GameState(GameState::Null);
    Vantrel::UIMgr::S().CloseAllPanel();
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Null) << "only a paused game is resumed";
}

// Opening pauses the game, but the stage's start sets it playing right afterwards. The panel
// answers the start event by pausing again a frame later, so the pause survives the order in which
// the two happen.
TEST_F(DialoguePanelTest, AConversationOpenWhenTheStageStartsKeepsTheGamePaused) {
    GameMgr::S().GameState(GameState::Preparing);
    Open({Line(0, "Gardener", "Gardener", "Left", "Before you start...")});
    ASSERT_EQ(GameMgr::S().GameState(), GameState::Pause);
    // The stage's start: the event goes out, then the game is set playing.
    Vantrel::EventSystem::S().Send(Vantrel::GEID::GameStart);
    GameMgr::S().GameState(GameState::Gaming);
    // The hold takes effect in the frame after the event; checked at once, the state would still
    // be Gaming.
    Frames(1);
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Pause) << "the open conversation wins";
    TypeOut();
    Next();
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);

    // The same start with the panel closed, to show that the hold depends on an open conversation
    // and does not linger after one has ended.
    GameMgr::S().GameState(GameState::Gaming);
    Vantrel::EventSystem::S().Send(Vantrel::GEID::GameStart);
    Frames(1);
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming) << "no conversation, nothing held";
}

// Goes forward to row 2, where recordIndex reads 1, and then asks for the review, which takes
// tdIndex from 2 back to 1. Row 0 keeps the default record value of 0, the same as row 1.
TEST_F(DialoguePanelTest, ReviewReturnsToTheRecordedRow) {
    Row recorded = Line(1, "Gardener", "Gardener", "Left", "Remember this.");
    recorded.record = 0;
    Row marker = Line(2, "Gardener", "Gardener", "Left", "And this.");
    marker.record = 1;
    auto* panel = Open({Line(0, "Gardener", "Gardener", "Left", "Zero."), recorded, marker});
    TypeOut();
    Next();
    TypeOut();
    Next();
    EXPECT_EQ(panel->recordIndex, 1);
    panel->OnClickReview();
    EXPECT_EQ(panel->tdIndex, 1);
}

} // namespace
