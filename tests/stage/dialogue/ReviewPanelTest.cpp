/*
 * Checks the dialogue history: which lines it keeps, how its rows are built and laid out, and what
 * closing it leaves behind. The set-up cuts the shipped overlay layout down to the history part,
 * builds it with a subclass that makes its row template from the layout, then calls PanelInit and
 * PanelOpen. Lines arrive through Send as events and are stored at once, but rows appear when
 * ShowPanel is called, so tests send first, show next and read the rows last.
 */
#include "stage/dialogue/ReviewPanel.h"

#include "DialogueLayouts.h"
#include "DialogueTestTables.h"
#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "stage/dialogue/ReviewItem.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

namespace {

// The history with its row template built from the content's layout.
class LayoutReviewPanel : public ReviewPanel {
protected:
    // The template is a child of the panel itself and is switched off, so that it is not seen as a
    // row. A layout that cannot be built gives null, which is passed on.
    Engine::GameObject* LoadItemTemplate() override {
        Engine::GameObject* row = DialogueTest::BuildLayout("ReviewItem", transform());
        if (row) row->SetActive(false);
        return row;
    }
};

// The overlay's layout cut down to the history pop-up below the top bar; its references are paths from the
// overlay's root, so the nodes keep their places.
nlohmann::json OverlayHistoryLayout() {
    // Parsing without exceptions turns unreadable text into a value that is not an object, which
    // the next line catches.
    nlohmann::json overlay =
        nlohmann::json::parse(DialogueTest::ReadLayout("GamingFrontPanel"), nullptr, false);
    if (!overlay.is_object()) return {};
    for (const auto& top : overlay.value("children", nlohmann::json::array())) {
        if (top.value("name", "") != "GamingTop") continue;
        for (const auto& child : top.value("children", nlohmann::json::array()))
            if (child.value("name", "") == "ReviewPanel")
                return {{"name", overlay.value("name", "")},
                        {"children",
                         nlohmann::json::array(
                             {{{"name", "GamingTop"}, {"children", nlohmann::json::array({child})}}})}};
    }
    return {};
}

class ReviewPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        DialogueTest::PublishLanguage({{"Gardener", "Old Tom"}});
        auto types = DialogueTest::StageLayoutTypes();
        // Registers the subclass under the name the layout uses, so building the layout creates it
        // in place of the plain ReviewPanel.
        DialogueTest::Substitute<LayoutReviewPanel>(*types, "ReviewPanel");
        auto env = std::make_shared<Engine::PrefabEnvironment>();
        env->types = types;
        auto prefab = Engine::Prefab::Parse(OverlayHistoryLayout().dump(), "GamingFrontPanel", env);
        ASSERT_NE(prefab, nullptr);
        Engine::GameObject* go = prefab->Instantiate(nullptr);
        ASSERT_NE(go, nullptr);
        panel = go->GetComponentInChildren<LayoutReviewPanel>(true);
        ASSERT_NE(panel, nullptr);
        // The position given here is where the closed panel rests and what LayoutBindsEveryPart
        // compares. It has to be set before the panel opens.
        panel->PanelInit({120, 600, 0});
        panel->PanelOpen();
    }

    // Both parameters are sent as std::string, and an empty tip means the line has none.
    static void Send(const std::string& line, const std::string& tip = "") {
        Vantrel::EventSystem::S().Send(Vantrel::GEID::AddDialogueData, {line, tip});
    }

    // Reads the list's children in order and leaves out inactive ones, so rows put back in the
    // pool do not count as shown.
    std::vector<std::string> Rows() const {
        std::vector<std::string> lines;
        Engine::Transform* list = panel->itemParTrans.get();
        for (int i = 0; i < list->childCount(); ++i) {
            auto* item = list->GetChild(i)->gameObject()->GetComponent<ReviewItem>();
            if (item && item->gameObject()->activeSelf()) lines.push_back(item->contentTxt->text());
        }
        return lines;
    }

    // Takes the child by position whether or not it is active, so it fits lists whose rows are all
    // in use.
    ReviewItem* Row(int i) const {
        return panel->itemParTrans->GetChild(i)->gameObject()->GetComponent<ReviewItem>();
    }

    TestSupport::HeadlessApp app;
    LayoutReviewPanel* panel = nullptr;
};

TEST_F(ReviewPanelTest, LayoutBindsEveryPart) {
    ASSERT_NE(panel->closeBtn.get(), nullptr);
    ASSERT_NE(panel->itemParTrans.get(), nullptr);
    ASSERT_NE(panel->maskTrans.get(), nullptr);
    ASSERT_NE(panel->panelTrans.get(), nullptr);
    EXPECT_EQ(panel->panelInitPos.x, 120.0f);
    EXPECT_EQ(panel->panelInitPos.y, 600.0f);
}

TEST_F(ReviewPanelTest, HistoryKeepsEachLineOnceInOrderAndGrowsLazily) {
    Send("one", "first tip");
    Send("two");
    // The same text with another tip: the line is the key, so neither a second entry nor the new
    // tip is stored.
    Send("one", "another tip");
    EXPECT_EQ(panel->dialogueDataMap.size(), 2u);
    EXPECT_EQ(panel->dialogueDataMap.at("one"), "first tip")
        << "a repeated line keeps the tip it came with first";
    EXPECT_TRUE(Rows().empty()) << "rows are made only when the history is shown";

    panel->ShowPanel();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"one", "two"}));
    panel->ShowPanel();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"one", "two"})) << "showing again makes no new rows";

    Send("three");
    panel->ShowPanel();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(panel->maskTrans->localScale().x, 1.0f);
    // Thirty steps let the opening movement finish. The panel grows to full size and goes to local
    // 0, and on closing shrinks back to 0 at the x of 120 given to PanelInit.
    app.Step(30);
    EXPECT_FLOAT_EQ(panel->panelTrans->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(panel->panelTrans->localPosition().x, 0.0f);

    panel->OnClickClose();
    EXPECT_EQ(panel->maskTrans->localScale().x, 0.0f);
    app.Step(30);
    EXPECT_FLOAT_EQ(panel->panelTrans->localScale().x, 0.0f);
    EXPECT_NEAR(panel->panelTrans->position().x, 120.0f, 0.01f);
}

TEST_F(ReviewPanelTest, TipButtonAppendsTheTipOnceAndHides) {
    Send("plain");
    // Brackets in the line are coloured, but those in the tip are not: it is appended in
    // parentheses as it stands, with "[lamp]" still in brackets.
    Send("<color=black>Old Tom</color>：I saw [nothing].", "Ask about the [lamp]");
    panel->ShowPanel();
    ReviewItem* plain = Row(0);
    ReviewItem* tipped = Row(1);
    EXPECT_EQ(plain->tipBtn->transform()->localScale().x, 0.0f);
    EXPECT_EQ(tipped->tipBtn->transform()->localScale().x, 1.0f);

    tipped->tipBtn->onClick().Invoke();
    EXPECT_EQ(tipped->tipBtn->transform()->localScale().x, 0.0f);
    const std::string expected = "<color=black>Old Tom</color>：I saw <color=\"#CD2626\">nothing</color>."
                                 "<color=\"#CD2626\">(Ask about the [lamp])</color>";
    EXPECT_EQ(tipped->contentTxt->text(), expected);
    // The second text has to carry the same string, tip included, or the two would differ in the
    // height they need.
    EXPECT_EQ(tipped->layoutTxt->text(), expected);
}

// World rectangle of a widget: left, bottom, right, top.
std::array<float, 4> Bounds(const Engine::Transform* t) {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(t);
    // A transform without a rectangle gives four zeros.
    if (!rect) return {};
    const auto corners = rect->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// Rows take the height their text needs, also once a tip is added, and stand one below the other from the top
// of the list, inside its sides; a single line stands at the top.
TEST_F(ReviewPanelTest, RowsFitTheirTextAndStandInsideTheListFromItsTop) {
    const std::string longLine =
        "<color=black>Old Tom</color>：That hand, it is the master's own. He told me "
        "to give this to whoever came with his letter, and to say nothing more.";
    // Three rows test the stacking and the growth; a single row tests that a short list is not
    // centred or pushed to the bottom.
    for (const int lines : {1, 3}) {
        panel->PanelOpen();
        Send("Short line.");
        if (lines > 1) {
            Send(longLine, "Ask him about the [letter] and who brought it to the door of the manor");
            Send("Another short line.");
        }
        panel->ShowPanel();
        // World corners include the panel's scale, so measuring waits until the opening movement
        // is over.
        app.Step(40);
        const Engine::Transform* viewport = panel->itemParTrans->parent();
        const auto view = Bounds(viewport);
        // Holds the lowest edge used so far. It starts at the top of the viewport and becomes each
        // row's bottom, so the next row's top may not lie above it by more than half a unit.
        float above = view[3];
        for (int i = 0; i < lines; ++i) {
            const ReviewItem* row = Row(i);
            const auto box = Bounds(row->transform());
            EXPECT_GE(box[0], view[0] - 0.5f) << lines << " row " << i;
            EXPECT_LE(box[2], view[2] + 0.5f) << lines << " row " << i;
            EXPECT_LE(box[3], above + 0.5f) << lines << " row " << i << " overlaps the one above";
            EXPECT_LE(row->contentTxt->preferredHeight(),
                      row->contentTxt->gameObject()->rectTransform()->rect().height + 0.5f)
                << lines << " row " << i << " cuts its text";
            above = box[1];
        }
        EXPECT_NEAR(Bounds(Row(0)->transform())[3], view[3], 12.0f)
            << lines << ": the first row is at the top";
        // One row has no tip to add, so this pass ends here and closes the panel to hand its row
        // back before the next one.
        if (lines == 1) {
            panel->PanelClose();
            continue;
        }
        const float before = Bounds(Row(1)->transform())[3] - Bounds(Row(1)->transform())[1];
        Row(1)->tipBtn->onClick().Invoke();
        // The new text needs a layout pass before the heights can be measured again.
        app.Step(2);
        const ReviewItem* tipped = Row(1);
        EXPECT_GT(Bounds(tipped->transform())[3] - Bounds(tipped->transform())[1], before) << "the row grows";
        EXPECT_LE(tipped->contentTxt->preferredHeight(),
                  tipped->contentTxt->gameObject()->rectTransform()->rect().height + 0.5f)
            << "the tip is not cut";
        EXPECT_LE(Bounds(Row(2)->transform())[3], Bounds(tipped->transform())[1] + 0.5f)
            << "the row below moves down";
    }
}

TEST_F(ReviewPanelTest, CloseReturnsRowsAndOpenStartsAFreshHistory) {
    Send("one", "tip");
    panel->ShowPanel();
    // Kept across the close on purpose: the row goes back to the pool and is not destroyed, so it
    // can still be inspected.
    ReviewItem* row = Row(0);
    panel->PanelClose();
    EXPECT_TRUE(panel->itemMap.empty());
    EXPECT_FALSE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->tipBtn->onClick().listenerCount(), 0) << "a pooled row keeps no listener";
    EXPECT_EQ(panel->dialogueDataMap.size(), 1u) << "the lines stay until the next stage starts";

    // Since the lines were kept, showing the panel again builds the row anew from them. PanelOpen
    // is what clears them.
    panel->ShowPanel();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"one"}));
    panel->PanelClose();
    panel->PanelOpen();
    panel->PanelOpen();
    EXPECT_TRUE(panel->dialogueDataMap.empty());
    Send("two");
    EXPECT_EQ(panel->dialogueDataMap.size(), 1u) << "opening twice registers the listener once";
}

TEST_F(ReviewPanelTest, DestroyedHistoryStopsListening) {
    Engine::Destroy(panel->gameObject());
    // Gives the destruction a step to take effect before the event is sent. Reaching the end
    // without a call into the destroyed panel is the whole check.
    app.Step();
    Send("after");
    SUCCEED();
}

} // namespace
