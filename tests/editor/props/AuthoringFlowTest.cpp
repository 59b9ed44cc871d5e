// A designer's session in the real editor, by pointer and keyboard only: items added, nested and reordered,
// a counter with a target and a link, a trigger counter with a constraint, saved as 1-1 "Enter"; the file
// reads back as the document, and the game's preview builds the scene with the parents and order typed.
#include "editor/props/PropsFixture.h"

#include "core/utility/Json.h"
#include "editor/counter/ConstraintCom.h"
#include "editor/counter/CounterChildCom.h"
#include "editor/counter/CounterComGroup.h"
#include "editor/counter/CounterTriggerChildCom.h"
#include "editor/counter/TriggerCounterComGroup.h"
#include "editor/tree/LeftIDCom.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "stage/panels/GamingPanel.h"
#include "stage/panels/SceneGroup.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class AuthoringFlowTest : public EditorTest::PropsFixture {
protected:
    AuthoringFlowTest() { frame = {960, 540}; }

    static Engine::Vec2 CentreOf(const Engine::GameObject* go) {
        const auto corners = go->rectTransform()->GetWorldCorners();
        return Engine::Canvas::WorldToScreen((corners[0] + corners[2]) * 0.5f);
    }
    void Tap(const Engine::Component* control) {
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->gameObject()->activeInHierarchy()) << control->gameObject()->name();
        Step();
        Click(CentreOf(control->gameObject()));
    }
    // Taps the field, erases what it shows, types the text and presses Return.
    void Enter(Engine::InputField* field, const std::string& text) {
        Tap(field);
        for (std::size_t i = field->text().size(); i > 0; --i) {
            Engine::InputInjector::KeyPress(Engine::KeyCode::Backspace);
            Step();
        }
        Engine::InputInjector::Text(text);
        Step();
        Engine::InputInjector::KeyPress(Engine::KeyCode::Return);
        Step(2);
    }
    LeftIDCom* Row(int id) const { return Tree().m_LeftIDComMap.find(id)->second.get(); }
};

TEST_F(AuthoringFlowTest, ADesignersSessionIsSavedAndPlayed) {
    LeftBottomPanel& fields = Fields();
    for (int i = 0; i < 3; ++i)
        Tap(fields.m_AddBtn.get());
    ASSERT_EQ(Data().BaseDataMap.size(), 3u);

    // Item 2 under item 0, then item 1 moved up above item 0.
    Tap(Row(2)->m_Btn.get());
    Enter(Panel().parentIDText.get(), "0");
    Tap(Row(1)->m_Btn.get());
    Tap(fields.m_UpBtn.get());
    EXPECT_EQ(Data().BaseDataMap.at(1).SiblingIndex, 0);
    EXPECT_EQ(Data().BaseDataMap.at(0).SiblingIndex, 1);
    EXPECT_EQ(Data().BaseDataMap.at(0).childObjectIDList, (std::vector<int>{2}));

    // A counter whose value 2 turns item 2 to state 1.
    CounterComGroup& counters = *fields.counterComGroup.get();
    Tap(counters.m_AddBtn.get());
    CounterCom* counter = counters.childComList.at(0).get();
    Tap(counter->m_AddBtn.get());
    auto* target = counter->triggerObjectPar->GetChild(0)->gameObject()->GetComponent<CounterChildCom>();
    Enter(target->m_Input_TargetValue.get(), "2");
    Tap(target->addBtn.get());
    auto* link = target->triggerObjectPar->GetChild(0)->gameObject()->GetComponent<CounterTriggerChildCom>();
    Enter(link->m_Input_TriggerID.get(), "2");
    Enter(link->m_Input_TargetIndex.get(), "1");

    // Item 1 adds 1 to the counter while the counter is below 5, in its second state.
    auto* group = Panel().gameObject()->GetComponentInChildren<TriggerCounterComGroup>();
    Tap(group->m_AddBtn.get());
    ASSERT_EQ(group->childComList.size(), 1u);
    TriggerCounterCom* entry = group->childComList.at(0).get();
    Enter(entry->m_Input_StateIndex.get(), "1");
    Enter(entry->m_Input_Value.get(), "1");
    Tap(entry->addBtn.get());
    ASSERT_EQ(entry->constraintPar->childCount(), 1);
    auto* constraint = entry->constraintPar->GetChild(0)->gameObject()->GetComponent<ConstraintCom>();
    Enter(constraint->m_Input_Value.get(), "5");

    Enter(fields.m_Input_Chapter.get(), "1");
    Enter(fields.m_Input_StageID.get(), "1");
    Enter(fields.input_Scene.get(), "Enter");
    Tap(fields.m_SaveBtn.get());
    ASSERT_TRUE(std::filesystem::exists(StageDir() / "StageData1_1_Enter.json")) << LogText();

    const CounterData& saved = Data().CounterDataMap.at(0);
    EXPECT_EQ(saved.CounterTriggerDataList.front().TargetValue, 2);
    EXPECT_EQ(saved.CounterTriggerDataList.front().TriggerDataList.front().TriggerID, 2);
    const TriggerCounterData& adds = Data().TriggerCounterDataMap.at(1).AllTriggerCounterDataMap.at(0);
    EXPECT_EQ(adds.StateIndex, 1);
    EXPECT_EQ(adds.ConstraintDataList.front().Value, 5);
    const std::shared_ptr<StageData> read = Doc().ReadData(1, 1, "Enter");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Vantrel::ToJson(*read), Vantrel::ToJson(Data()));

    Tap(fields.previewAllBtn.get());
    Step(30);
    const SceneGroup* scene = Screen().gamingPanel->GetSceneGroup("Enter");
    ASSERT_NE(scene, nullptr);
    Engine::GameObject* top0 = scene->GetChild(0);
    Engine::GameObject* top1 = scene->GetChild(1);
    Engine::GameObject* child = scene->GetChild(2);
    ASSERT_TRUE(top0 && top1 && child);
    EXPECT_EQ(child->transform()->parent(), top0->transform());
    EXPECT_EQ(top1->transform()->parent(), top0->transform()->parent());
    EXPECT_LT(top1->transform()->GetSiblingIndex(), top0->transform()->GetSiblingIndex());
}

} // namespace
