// The chapter screen from its layout with the content's card templates: one card per chapter row made once
// and refreshed at every opening, the unlock argument, the stage list rebuilt per chapter and refreshed for
// the same one, its slide and the book's fold, and the newest chapter's side-mission markers.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "frontend/menus/ChapterChoicePanel.h"
#include "frontend/menus/ChapterItem.h"
#include "frontend/menus/MenuFixture.h"
#include "frontend/menus/MenuLayouts.h"
#include "frontend/menus/StageChoicePanel.h"
#include "frontend/menus/StagePreItem.h"
#include "frontend/menus/SubStageMapItem.h"
#include "services/config/tables/ChapterTable.h"
#include "services/config/tables/SubMissionTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using MenuTest::TemplateBelow;

// Takes the card template from below the panel itself, so the layout under test supplies it. The
// stage list's subclass does the same with its own card.
class TestChapterChoicePanel final : public ChapterChoicePanel {
protected:
    Engine::GameObject* LoadItemTemplate() override {
        return MenuTest::TemplateBelow("ChapterItem", transform());
    }
};
class TestStageChoicePanel final : public StageChoicePanel {
protected:
    Engine::GameObject* LoadItemTemplate() override {
        return MenuTest::TemplateBelow("StagePreItem", transform());
    }
};

using MenuTest::Replace;

class ChapterChoiceTest : public MenuTest::MenuFixture {
protected:
    ChapterChoiceTest() {
        StageDataTest::PublishRows<ChapterTable>(std::vector<int>{1, 2, 3}, [](TDChapter& row, int chapter) {
            row.Chapter = chapter;
            row.Title = "";
        });
        // All four stages belong to chapter 1. Chapters 2 and 3 have none, which the stage list
        // test relies on for its empty list.
        StageDataTest::PublishStages({{1, 1}, {1, 2}, {1, 3}, {1, 4}});
        struct Mission {
            int chapter, stage;
            const char* position;
        };
        // Each position is text of the form "x|y". The markers are looked up by 1, 2 and 3 in this
        // order, so the first two belong to chapter 1 and the third to chapter 2.
        StageDataTest::PublishRows<SubMissionTable>(
            std::vector<Mission>{{1, 1, "-200|300"}, {1, 2, "200|-100"}, {2, 1, "0|0"}},
            [](TDSubMission& row, const Mission& m) {
                row.Chapter = m.chapter;
                row.StageID = m.stage;
                row.Position = m.position;
                row.SubProp = "";
            });
        // The two test panels must be in the type list before the layout is built, because the
        // edited layout names them.
        auto types = MenuTest::MenuLayoutTypes();
        Vantrel::PrefabComponentAttribute::For<TestChapterChoicePanel>().RegisterTo(*types);
        Vantrel::PrefabComponentAttribute::For<TestStageChoicePanel>().RegisterTo(*types);
        std::string layout = StageDataTest::ReadLayout("ChapterChoicePanel");
        // Swapping only the type names keeps the rest of the real layout, so the tests still run
        // on its objects and references.
        layout = MenuTest::Replace(layout, R"("type": "ChapterChoicePanel")",
                                   R"("type": "TestChapterChoicePanel")");
        layout =
            MenuTest::Replace(layout, R"("type": "StageChoicePanel")", R"("type": "TestStageChoicePanel")");
        Engine::GameObject* root = MenuTest::BuildLayoutText(layout, "ChapterChoicePanel", {}, types);
        // Found through the base class, although the object carries the test subclass. If the
        // build fails, screen stays null, so each test first asserts that it is set.
        screen = root ? root->GetComponent<ChapterChoicePanel>() : nullptr;
        if (screen) screen->PanelInit();
    }
    // Moves both the saved progress and the newest stage, so that the two agree. A screen that is
    // already open shows the change only after it is opened or refreshed again.
    void Reach(int chapter, int stage) {
        player->MainStageData.SaveData(chapter, stage);
        player->MainStageData.NewestStageData = SingleMainStageData(chapter, stage);
    }
    StageChoicePanel* List() const { return screen->stageChoicePanel.get(); }
    // Returns the objects themselves, so that comparing two results tells whether cards were kept
    // or made anew, not just whether their number is the same.
    std::vector<Engine::GameObject*> StageCards() const {
        std::vector<Engine::GameObject*> cards;
        for (const auto& card : List()->stageList)
            cards.push_back(card->gameObject());
        return cards;
    }

    ChapterChoicePanel* screen = nullptr;
};

TEST_F(ChapterChoiceTest, TheCardsAreMadeOnceAndRefreshedAtEveryOpening) {
    ASSERT_NE(screen, nullptr);
    screen->PanelOpen({});
    ASSERT_EQ(screen->chapterItemMap.size(), 3u);
    const Engine::Transform* cards = screen->chapterItemTransPar.get();
    EXPECT_EQ(cards->childCount(), 3);
    ChapterItem* first = screen->chapterItemMap.at(1).get();
    EXPECT_TRUE(first->playGo->activeSelf());
    EXPECT_TRUE(screen->chapterItemMap.at(2)->lockGo->activeSelf());
    screen->PanelClose();
    // Progress is made while the screen is closed, so the new marks can only come from the refresh
    // at the next opening.
    Reach(2, 1);
    screen->PanelOpen({});
    EXPECT_EQ(cards->childCount(), 3);
    // The same address as before: a reopened screen must reuse its cards, or references held to
    // them would go stale.
    EXPECT_EQ(screen->chapterItemMap.at(1).get(), first);
    EXPECT_TRUE(first->finishFlagGo->activeSelf());
    EXPECT_FALSE(screen->chapterItemMap.at(2)->lockGo->activeSelf());
    EXPECT_TRUE(screen->chapterItemMap.at(2)->playGo->activeSelf());
}

TEST_F(ChapterChoiceTest, TheArgumentShakesItsChaptersLockAndAnUnknownOneIsLogged) {
    ASSERT_NE(screen, nullptr);
    screen->PanelOpen({2});
    Engine::GameObject* lock = screen->chapterItemMap.at(2)->lockGo.get();
    EXPECT_TRUE(lock->activeSelf());
    // Slightly longer than the shake, so its end, which hides the lock, has been reached.
    Wait(1.1);
    EXPECT_FALSE(lock->activeSelf()) << "hidden once the shake ends";
    // 99 is an int with no chapter row, and "2" names an existing chapter but as a string. Both
    // must be logged, so the argument counts only as an int. The log is cleared each round so that
    // one message cannot serve for both.
    for (const std::any& arg : {std::any(99), std::any(std::string("2"))}) {
        test.log.Clear();
        screen->PanelOpen({arg});
        EXPECT_TRUE(test.log.Contains("no chapter card to unlock"));
    }
}

TEST_F(ChapterChoiceTest, TheStageListIsRebuiltForAnotherChapterAndRefreshedForTheSame) {
    ASSERT_NE(screen, nullptr);
    screen->PanelOpen({});
    // The hidden position is read from the panel rather than written out, so the test follows the
    // layout.
    const float hidden = List()->initX;
    screen->OnClickOpenStageChoice(2);
    EXPECT_TRUE(StageCards().empty()) << "chapter 2 has no stages";
    // Long enough for the slide and the fold to finish; before that the position and the scale are
    // still on their way.
    Wait(0.35);
    EXPECT_FLOAT_EQ(List()->transform()->localPosition().x, ChapterChoicePanel::kStageListX);
    EXPECT_FLOAT_EQ(screen->bookTrans->localScale().x, 0.0f);
    screen->OnClickOpenStageChoice(1);
    ASSERT_EQ(StageCards().size(), 4u);
    screen->OnClickOpenStageChoice(2);
    EXPECT_TRUE(StageCards().empty());
    screen->OnClickOpenStageChoice(1);
    // Taken after the last rebuild, since the cards from the earlier visit to chapter 1 were
    // dropped when chapter 2 was opened.
    const std::vector<Engine::GameObject*> built = StageCards();
    ASSERT_EQ(built.size(), 4u);
    auto* second = built[1]->GetComponent<StagePreItem>();
    EXPECT_TRUE(second->lockFlagGo->activeSelf());
    // Progress made meanwhile: the same chapter keeps its cards and shows the new marks.
    Reach(1, 2);
    screen->OnClickOpenStageChoice(1);
    // Compares addresses: the same four objects must still be there. That is also what keeps the
    // pointer in second valid for the checks below.
    EXPECT_EQ(StageCards(), built);
    EXPECT_FALSE(second->lockFlagGo->activeSelf());
    EXPECT_TRUE(second->enterBtn->interactable());
    List()->OnClickBack();
    Wait(0.35);
    EXPECT_FLOAT_EQ(List()->transform()->localPosition().x, hidden);
    EXPECT_FLOAT_EQ(screen->bookTrans->localScale().x, 1.0f);
    // An opening starts with the list hidden and the book unfolded, at once.
    screen->OnClickOpenStageChoice(1);
    Wait(0.35);
    // No Wait follows, unlike after OnClickBack: the opening has to set position and scale
    // directly, because an animation would leave them part-way here.
    screen->PanelOpen({});
    EXPECT_FLOAT_EQ(List()->transform()->localPosition().x, hidden);
    EXPECT_FLOAT_EQ(screen->bookTrans->localScale().x, 1.0f);
}

TEST_F(ChapterChoiceTest, OnlyTheNewestChaptersMarkersShowAtTheirPositions) {
    ASSERT_NE(screen, nullptr);
    screen->PanelOpen({});
    ASSERT_EQ(screen->subStageMap.size(), 3u);
    const SubStageMapItem* first = screen->subStageMap.at(1).get();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    // The text "-200|300" becomes x = -200 and y = 300, with z left at 0.
    EXPECT_EQ(first->transform()->localPosition(), Engine::Vec3(-200, 300, 0));
    EXPECT_TRUE(screen->subStageMap.at(2)->gameObject()->activeSelf());
    EXPECT_EQ(screen->subStageMap.at(2)->transform()->localPosition(), Engine::Vec3(200, -100, 0));
    // The marker exists from the first opening but belongs to chapter 2, and the newest chapter is
    // still 1.
    EXPECT_FALSE(screen->subStageMap.at(3)->gameObject()->activeSelf());
    EXPECT_FALSE(screen->subStageMapItem->gameObject()->activeSelf()) << "the template stays hidden";
    screen->PanelClose();
    Reach(2, 1);
    screen->PanelOpen({});
    EXPECT_EQ(screen->subStageMap.at(1).get(), first) << "made once";
    // With chapter 2 newest the markers change places: those of chapter 1 are switched off rather
    // than removed, so the pointer in first stays usable.
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_TRUE(screen->subStageMap.at(3)->gameObject()->activeSelf());
}

} // namespace
