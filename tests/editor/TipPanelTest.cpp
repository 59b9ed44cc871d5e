// The editor's toast: shown 100 units below the line's resting place and cleared after 0.5 seconds of real
// time, also while play is paused; a toast that arrives while another shows keeps the first resting place.
#include "editor/TipPanel.h"
#include "editor/EditorFixture.h"
#include "engine/Text.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

namespace {

class TipPanelTest : public EditorTest::EditorFixture {
protected:
    Engine::Text& Line() const { return *Engine::FindObjectOfType<TipPanel>()->m_MsgText.get(); }
    float LineY() const { return Line().transform()->localPosition().y; }
};

TEST_F(TipPanelTest, AToastDropsAndClearsOnRealTimeWhilePlayIsPaused) {
    const float rest = LineY();
    Engine::Time::setTimeScale(0.0f);
    TipPanel::Send("Saved somewhere");
    EXPECT_EQ(Line().text(), "Saved somewhere");
    EXPECT_NEAR(LineY(), rest - TipPanel::kDrop, 1e-3f);
    Step(25);
    EXPECT_EQ(Line().text(), "Saved somewhere");
    Step(10);
    EXPECT_EQ(Line().text(), "");
    EXPECT_NEAR(LineY(), rest, 1e-3f);
    Engine::Time::setTimeScale(1.0f);
}

TEST_F(TipPanelTest, OverlappingToastsKeepTheFirstRestingPlace) {
    const float rest = LineY();
    TipPanel::Send("first");
    Step(20);
    TipPanel::Send("second");
    EXPECT_EQ(Line().text(), "second");
    EXPECT_NEAR(LineY(), rest - TipPanel::kDrop, 1e-3f) << "not dropped twice";
    Step(20);
    EXPECT_EQ(Line().text(), "second") << "the second shows for its own time";
    Step(15);
    EXPECT_EQ(Line().text(), "");
    EXPECT_NEAR(LineY(), rest, 1e-3f);
}

TEST_F(TipPanelTest, ARequestWithoutATextOnlyClearsTheLine) {
    const float rest = LineY();
    Vantrel::EventSystem::S().Send(Vantrel::GEID::ShowTip);
    EXPECT_EQ(Line().text(), "");
    EXPECT_NEAR(LineY(), rest, 1e-3f);
}

} // namespace
