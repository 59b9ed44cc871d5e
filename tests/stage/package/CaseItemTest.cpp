// The case-file list: one cell per item, a selection that keeps its highlight, and the choose button that
// presents the selected row.
#include "stage/package/InventoryFixture.h"

#include "core/pool/GameObjectPool.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "stage/package/CaseItem.h"
#include "stage/package/PackageItem.h"
#include "stage/package/PackagePanel.h"

namespace {

using InventoryTest::InventoryFixture;

class CaseItemTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        // The panel is built only for its item pool. The base SetUp has to run first, because
        // Build puts the layout under root.
        panel = Build<PackagePanel>(InventoryTest::LayoutJson("PackagePanel.prefab"), "PackagePanel");
        ASSERT_NE(panel, nullptr);
        panel->PanelInit();
        auto* go = Engine::GameObject::CreateUI("Case", root->transform());
        caseItem = go->AddComponent<CaseItem>();
        caseItem->choiceBtn =
            Engine::GameObject::CreateUI("Choose", go->transform())->AddComponent<Engine::Button>();
        caseItem->showImg =
            Engine::GameObject::CreateUI("Picture", go->transform())->AddComponent<Engine::Image>();
        caseItem->decriptionText =
            Engine::GameObject::CreateUI("Text", go->transform())->AddComponent<Engine::Text>();
        // Init comes after the three widgets are assigned, and the pool is taken from the panel
        // only once PanelInit has run.
        caseItem->Init(panel->packagePool.get(), "Case_1");
    }

    PackagePanel* panel = nullptr;
    CaseItem* caseItem = nullptr;
};

TEST_F(CaseItemTest, CellsAreMadeOnceAndTheSelectionIsPresentedAsARow) {
    // The tables know no "1_2_Unknown", and the second call repeats two names. A map of two cells
    // shows that neither a name without a row nor a repeat adds one.
    caseItem->Show({"1_2_A", "1_2_B", "1_2_Unknown"});
    caseItem->Show({"1_2_A", "1_2_B"});
    ASSERT_EQ(caseItem->packageMap.size(), 2u);
    EXPECT_FALSE(caseItem->showImg->gameObject()->activeSelf());

    caseItem->choiceBtn->onClick().Invoke();
    EXPECT_EQ(Count(Vantrel::GEID::PostProof), 0) << "nothing selected";

    PackageItem* b = caseItem->packageMap.find("1_2_B")->second.get();
    // The second click must not act as a toggle that clears the selection.
    b->choiceBtn->onClick().Invoke();
    b->choiceBtn->onClick().Invoke();
    EXPECT_TRUE(b->choicedGo->activeSelf()) << "selecting the selected cell again keeps its highlight";
    EXPECT_EQ(caseItem->decriptionText->text(), "A photograph");
    caseItem->choiceBtn->onClick().Invoke();
    ASSERT_EQ(Count(Vantrel::GEID::PostProof), 1);
    // Other watched events may be recorded as well, so the loop picks out PostProof. Its first
    // argument has to be a row pointer, or the cast throws.
    for (const auto& [key, param] : events) {
        if (key == Vantrel::GEID::PostProof) {
            EXPECT_EQ(std::any_cast<PackageTable::RowPtr>(param.at(0))->Sprite, "1_2_B");
        }
    }

    caseItem->RecycleList();
    EXPECT_TRUE(caseItem->packageMap.empty());
    // A listener left on the button would fire alongside a new one if the item were set up again.
    EXPECT_EQ(caseItem->choiceBtn->onClick().listenerCount(), 0);
}

} // namespace
