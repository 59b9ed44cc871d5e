// The clue book built from the overlay's layout: pages follow the clues held, the current scene's pages are
// turned left and right, pages unlock, and clues the book cannot show leave it working.
#include "stage/package/InventoryFixture.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "stage/clue/ClueItem.h"
#include "stage/clue/CluePanel.h"
#include "support/ConsoleCapture.h"

namespace {

using InventoryTest::InventoryFixture;

// Drives the book through the save and its own buttons. Grants go to the player's clue data and
// reach the book through its listening, while the helpers read the result from golist, the pages
// of the current scene in order.
class CluePanelTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        MakeBook();
        ASSERT_NE(book, nullptr);
    }

    // Set up hidden, as the overlay does: the panel listens without ever being awoken.
    void MakeBook() {
        // Kept apart from SetUp so that a test can build a second book after destroying the first.
        // A failed build leaves book null, and the callers assert on that.
        book =
            Build<CluePanel>(InventoryTest::LayoutJson("GamingFrontPanel.prefab", "CluePanel"), "CluePanel");
        if (book) book->PanelInit();
    }

    // Writes only to the save; a page appears because the book listens to the clue data.
    void Grant(const std::string& scene, const std::string& key) { player->ClueData.AddData(scene, key); }
    // Sixty steps are enough for the opening slide to end, so positions and colours can be
    // compared with their final values.
    void OpenBook() {
        book->PanelOpen({});
        app.Step(60);
    }
    ClueItem* Page(int i) const { return book->golist.at(i)->GetComponent<ClueItem>(); }
    // The turn buttons are shown and hidden by their scale, so activeSelf would not tell the two
    // apart.
    bool LeftShown() const { return book->leftBtn->transform()->localScale().x == 1.0f; }
    bool RightShown() const { return book->rightBtn->transform()->localScale().x == 1.0f; }
    // 1 is a page lying on the right, -1 one turned over to the left.
    float Turned(int i) const { return Page(i)->body()->localScale().x; }
    // Whether the page's card (its question, picture and buttons) is drawn.
    bool FaceShown(int i) const { return Page(i)->questionImage->gameObject()->activeInHierarchy(); }
    // A page without a key gives an empty string, so it shows up as a mismatch rather than being
    // skipped.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& page : book->golist)
            keys.push_back(page->GetComponent<ClueItem>()->tdClue->Key.value_or(""));
        return keys;
    }

    CluePanel* book = nullptr;
};

// A clue granted after the book is gone must not reach it, whether it was ever shown or not.
TEST_F(CluePanelTest, ADestroyedBookNoLongerHearsClues) {
    // The first round destroys a book that PanelOpen was never called on, the second one that was
    // opened and closed.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        if (shown) {
            OpenBook();
            book->PanelClose();
        }
        Engine::Destroy(book->gameObject());
        // The object is going away, so the pointer is cleared before anything can use it; MakeBook
        // sets it again.
        book = nullptr;
        // Lets the destroy go through before the grants that follow.
        app.Step(2);
        Grant("Study", "Clue_Desk");
        Grant("Study", "Clue_Safe");
        // Clears the clues while no book exists, which also gives the next round an empty save.
        player->ClueData.Reset();
        MakeBook();
        ASSERT_NE(book, nullptr);
    }
}

TEST_F(CluePanelTest, PagesTurnOneByOneAndTheButtonsFollow) {
    // The state expected after a number of right clicks, where entry 0 is the book as opened.
    struct Expect {
        bool left;
        bool right;
        int curIndex;
    };
    struct Case {
        std::vector<std::string> keys;
        std::vector<Expect> afterRightClicks;
    };
    // With three clues the clicks lead from page 0 to 1 to 2, and the last row repeats page 2
    // because a further click has nothing left to turn. The single clue shows the same limit at
    // once: neither button is shown and the index stays 0.
    const Case cases[] = {
        {{"Clue_Desk"}, {{false, false, 0}, {false, false, 0}}},
        {{"Clue_Desk", "Clue_Safe", "Clue_Key"},
         {{false, true, 0}, {true, true, 1}, {true, false, 2}, {true, false, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.size());
        for (const std::string& key : c.keys)
            Grant("Study", key);
        OpenBook();
        EXPECT_EQ(Keys(), c.keys) << "the first clue lies on top";
        for (size_t i = 0; i < c.afterRightClicks.size(); ++i) {
            SCOPED_TRACE(i);
            // Row 0 describes the book before any click, so clicking starts with row 1.
            if (i > 0) book->rightBtn->onClick().Invoke();
            // Gives the turn time to finish, because the scale passes through values between 1 and
            // -1 on the way.
            app.Step(20);
            EXPECT_EQ(LeftShown(), c.afterRightClicks[i].left);
            EXPECT_EQ(RightShown(), c.afterRightClicks[i].right);
            EXPECT_EQ(book->curIndex, c.afterRightClicks[i].curIndex);
        }
        // Pages below curIndex have been turned over: with three clues curIndex ends at 2, so
        // pages 0 and 1 are checked. With one clue the loop does not run.
        for (int i = 0; i < book->curIndex; ++i) {
            EXPECT_FLOAT_EQ(Turned(i), -1.0f);
            EXPECT_FALSE(FaceShown(i)) << "a page turned over shows its blank back, not its card mirrored";
        }
        EXPECT_TRUE(FaceShown(book->curIndex));
        book->leftBtn->onClick().Invoke();
        app.Step(20);
        // With three clues the left click goes from index 2 to 1, and page 1 comes back from -1 to
        // 1. A single page was never turned, so there is nothing to compare.
        if (c.keys.size() > 1) {
            EXPECT_FLOAT_EQ(Turned(book->curIndex), 1.0f) << "turned back to the right";
            EXPECT_TRUE(FaceShown(book->curIndex)) << "and shows its card again";
        }
        // Both the pages and the held clues are cleared, or the next case would open with the keys
        // of this one.
        book->PanelClose();
        player->ClueData.Reset();
    }
}

TEST_F(CluePanelTest, ReopeningInTheSameSceneShowsTheSamePagesLyingRight) {
    Grant("Study", "Clue_Desk");
    Grant("Study", "Clue_Safe");
    OpenBook();
    // Leaves the book on its second page, so that the index 0 and the scales of 1 found after
    // reopening show a real reset.
    book->rightBtn->onClick().Invoke();
    app.Step(20);
    book->closeBtn->onClick().Invoke();
    app.Step(60);
    EXPECT_FALSE(book->gameObject()->activeSelf()) << "closed at the end of its slide";
    OpenBook();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"Clue_Desk", "Clue_Safe"}));
    EXPECT_EQ(book->curIndex, 0);
    for (int i = 0; i < 2; ++i)
        EXPECT_FLOAT_EQ(Turned(i), 1.0f);
    // The slide must bring the book back to its place after having moved it away.
    EXPECT_FLOAT_EQ(book->transform()->localPosition().x, 0.0f);
    // One entry for each opening; turning a page and closing add none.
    EXPECT_EQ(analytics,
              (std::vector<std::string>{"ClickTips_Scene_1_2_Study", "ClickTips_Scene_1_2_Study"}));
}

TEST_F(CluePanelTest, JumpingToAnotherSceneHidesTheOldScenesPages) {
    Grant("Study", "Clue_Desk");
    Grant("Hall", "Clue_Clock");
    OpenBook();
    // Taken now because golist holds the pages of "Hall" after the second opening. The old page is
    // only scaled to 0 and not destroyed, so the pointer can still be read.
    Engine::GameObject* studyPage = book->golist.at(0).get();
    // The scene changes without a close in between, so the second PanelOpen itself has to swap the
    // pages.
    stage.scene = "Hall";
    OpenBook();
    EXPECT_EQ(Keys(), std::vector<std::string>{"Clue_Clock"});
    EXPECT_EQ(studyPage->transform()->localScale().x, 0.0f);
    EXPECT_EQ(book->golist.at(0)->transform()->localScale().x, 1.0f);
}

TEST_F(CluePanelTest, ARemovedClueLeavesAndARegrantedOneKeepsItsUnlock) {
    Grant("Study", "Clue_Desk");
    Grant("Study", "Clue_Safe");
    OpenBook();
    // Page 1 is "Clue_Safe", the second clue granted; page 0 stays locked for comparison.
    Page(1)->unlockBtn->onClick().Invoke();
    EXPECT_EQ(analytics.back(), "WatchTips_1_2_Clue_Safe");
    book->closeBtn->onClick().Invoke();
    app.Step(60);

    // The page must leave goMap at once, even though the book is closed at this point.
    player->ClueData.RemoveData("Study", "Clue_Safe");
    EXPECT_FALSE(book->goMap.Contains("Study", "Clue_Safe"));
    Grant("Study", "Clue_Safe");
    OpenBook();
    ASSERT_EQ(Keys(), (std::vector<std::string>{"Clue_Desk", "Clue_Safe"}));
    // The regranted page is unlocked without a click, so the unlock is remembered apart from the
    // held clue. An unlocked page has its button scaled to 0 and its picture opaque, while page 0
    // still shows its button and question image.
    EXPECT_EQ(Page(1)->unlockBtn->transform()->localScale().x, 0.0f) << "still unlocked";
    EXPECT_FLOAT_EQ(Page(1)->curClueImage->color().a, 1.0f);
    EXPECT_EQ(Page(0)->unlockBtn->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Page(0)->questionImage->color().a, 1.0f);
}

TEST_F(CluePanelTest, APageWithQuestionsShowsTheirPicturesAndTheSmallerPicture) {
    Grant("Study", "Clue_Desk");
    Grant("Study", "Clue_Key");
    OpenBook();
    ClueItem* plain = Page(0);
    ClueItem* withQuestions = Page(1);
    // The area to show or hide lies two levels above the transform that holds the question icons.
    Engine::GameObject* plainArea = plain->bottomQuestionParTrans->parent()->parent()->gameObject();
    Engine::GameObject* questionArea =
        withQuestions->bottomQuestionParTrans->parent()->parent()->gameObject();
    EXPECT_FALSE(plainArea->activeSelf());
    // curClueImage points to one of the page's two pictures: the full one without questions, the
    // smaller one with them.
    EXPECT_EQ(plain->curClueImage, plain->clueFullImage);
    EXPECT_TRUE(questionArea->activeSelf());
    EXPECT_EQ(withQuestions->curClueImage, withQuestions->clueNoFullImage);
    ASSERT_EQ(withQuestions->bottomQuestionList.size(), 2u);
    // The item's picture is on the second child of the icon.
    auto picture = [](Engine::GameObject* icon) {
        return icon->transform()->GetChild(1)->gameObject()->GetComponent<Engine::Image>()->sprite()->name();
    };
    EXPECT_EQ(picture(withQuestions->bottomQuestionList[0]), "Answer_Study_StudyKey");
    EXPECT_EQ(picture(withQuestions->bottomQuestionList[1]), "Answer_Study_Diary");
    EXPECT_EQ(withQuestions->curClueImage->sprite()->name(), "Clue_Key");
}

// A page's words stand under its picture, in the text that suits the picture's size: hidden with the
// picture while the page is locked, faded in with it by the unlock, and shown at once on a reopened page.
TEST_F(CluePanelTest, APageShowsItsWordsWithItsPicture) {
    Grant("Study", "Clue_Desk");
    Grant("Study", "Clue_Key");
    OpenBook();
    struct Case {
        int page;
        std::string words;
        bool questions;
    };
    // "Clue_Desk" has no questions and uses the full text, "Clue_Key" has some and uses the other.
    // The text that is not used must stay empty.
    for (const Case& c : {Case{0, "The lion guards the", false}, Case{1, "Something brass glints", true}}) {
        SCOPED_TRACE(c.words);
        ClueItem* page = Page(c.page);
        Engine::Text* shown = c.questions ? page->clueNoFullText : page->clueFullText;
        Engine::Text* unused = c.questions ? page->clueFullText : page->clueNoFullText;
        ASSERT_EQ(page->curClueText, shown);
        // Looks for a fragment only, since the shown text can also contain colour markup.
        EXPECT_NE(shown->text().find(c.words), std::string::npos) << shown->text();
        EXPECT_EQ(shown->text().find("{ClueText"), std::string::npos) << "the reference is replaced";
        EXPECT_TRUE(unused->text().empty());
        EXPECT_FLOAT_EQ(shown->color().a, 0.0f) << "locked";
        page->unlockBtn->onClick().Invoke();
    }
    // Both pages were unlocked in the loop, so one wait covers both fades.
    app.Step(60);
    for (int i : {0, 1})
        EXPECT_FLOAT_EQ(Page(i)->curClueText->color().a, 1.0f);
    EXPECT_NE(Page(0)->clueFullText->text().find("<color="), std::string::npos) << "the highlight is marked";

    book->closeBtn->onClick().Invoke();
    app.Step(60);
    // The button only slides the book away; PanelClose also gives up the pages. The reopened book
    // therefore has to take the unlocks from the save, not from pages left over.
    book->PanelClose();
    OpenBook();
    ASSERT_EQ(Keys(), (std::vector<std::string>{"Clue_Desk", "Clue_Key"}));
    for (int i : {0, 1}) {
        EXPECT_FALSE(Page(i)->curClueText->text().empty());
        EXPECT_FLOAT_EQ(Page(i)->curClueText->color().a, 1.0f) << "unlocked before";
    }
}

TEST_F(CluePanelTest, ClueKeysTheTableLacksAndEmptiedScenesLeaveTheBookWorking) {
    // Must exist before the grants, because the unknown key is reported when it is granted and not
    // when the book opens.
    TestSupport::ConsoleCapture console;
    Grant("Study", "Clue_Desk");
    Grant("Study", "Clue_Nowhere");
    EXPECT_TRUE(console.Contains("no clue Clue_Nowhere"));
    OpenBook();
    EXPECT_EQ(Keys(), std::vector<std::string>{"Clue_Desk"});
    // The unknown clue is held but gets no page, so there is no second page to turn to.
    EXPECT_FALSE(RightShown());

    // The scene's last clue goes while the book shows it, then the book is opened again.
    player->ClueData.RemoveData("Study", "Clue_Desk");
    player->ClueData.RemoveData("Study", "Clue_Nowhere");
    EXPECT_TRUE(book->golist.empty());
    // With no pages left, neither click may reach into the empty list.
    book->rightBtn->onClick().Invoke();
    book->leftBtn->onClick().Invoke();
    book->PanelOpen({});
    app.Step(30);
    EXPECT_FALSE(book->gameObject()->activeSelf()) << "nothing to show: the book stays shut";
    EXPECT_TRUE(book->golist.empty());
}

TEST_F(CluePanelTest, ClosingTheOverlayReturnsEveryPage) {
    Grant("Study", "Clue_Desk");
    // A clue of a scene that is not open, so the close has more to give back than the pages on
    // show.
    Grant("Hall", "Clue_Clock");
    OpenBook();
    book->PanelClose();
    EXPECT_TRUE(book->goMap.empty());
    EXPECT_TRUE(book->golist.empty());
    // The remembered scene is cleared along with the pages.
    EXPECT_TRUE(book->curScene.empty());
    // Pages are made again from the save at the next opening.
    OpenBook();
    // The clue of "Hall" is still held but does not appear, as the current scene is "Study".
    EXPECT_EQ(Keys(), std::vector<std::string>{"Clue_Desk"});
}

} // namespace
