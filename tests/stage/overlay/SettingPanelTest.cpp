// The settings panel's switches and languages, shown as they are whenever it opens.
#include "stage/overlay/OverlayTables.h"
#include "stage/overlay/OverlayTestApp.h"

#include "core/event/EngineEventID.h"
#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "services/audio/AudioMgr.h"
#include "services/i18n/I18NMgr.h"
#include "stage/overlay/SettingPanel.h"

#include <gtest/gtest.h>

using Vantrel::I18NMgr;
using Vantrel::UIID;

namespace {

// Stands in for the table reload that follows a language switch: publishes the texts of the new language
// and announces the switch finished.
class LanguageTables {
public:
    // The token is kept because UnRegister needs it together with the event id. The lambda
    // captures nothing, so the listener holds no pointer to this object.
    LanguageTables() {
        m_Token = Vantrel::EventSystem::S().Register(Vantrel::EngineEventID::OnLanguageChange,
                                                     [](int, const Vantrel::EventParams&) { Publish(); });
    }
    ~LanguageTables() {
        Vantrel::EventSystem::S().UnRegister(Vantrel::EngineEventID::OnLanguageChange, m_Token);
    }

    static void Publish() {
        // The language is read at the moment of publishing, so it must be set before the event
        // arrives. Any language other than kChineseSimplified gets the English texts.
        const bool chinese = I18NMgr::S().language() == I18NMgr::kChineseSimplified;
        OverlayTest::PublishLanguage({{"UI_Setting_GoOn", chinese ? "继续" : "Continue"},
                                      {"UI_Setting_Exit", chinese ? "退出" : "Exit"}});
        // Sent after the rows are in place, so a listener that reads its texts on this event finds
        // those of the new language.
        Vantrel::EventSystem::S().Send(Vantrel::EngineEventID::OnLanguageTableSwitchFinish);
    }

private:
    Vantrel::ListenerToken m_Token = 0;
};

class SettingPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Language, music and sound live in singletons that outlast a test, so each test starts
        // from the same known values.
        I18NMgr::S().SwitchLanguage(I18NMgr::kEnglish);
        // Called directly so that the English texts are in place whether or not the switch above
        // raised an event.
        LanguageTables::Publish();
        Vantrel::AudioMgr::S().SetIsMusicEnable(true);
        Vantrel::AudioMgr::S().SetIsSoundEnable(true);
    }
    void TearDown() override {
        // Panels close before the language goes back, so no open panel has to react to that
        // switch.
        test.mgr().CloseAllPanel();
        I18NMgr::S().SwitchLanguage(I18NMgr::kEnglish);
        Vantrel::AudioMgr::S().SetIsMusicEnable(true);
        Vantrel::AudioMgr::S().SetIsSoundEnable(true);
    }

    // The result may be null when the panel did not open, so callers assert on it before using it.
    SettingPanel* Open() {
        test.mgr().OpenPanelTop(UIID::SettingPanel);
        return test.Panel<SettingPanel>(UIID::SettingPanel);
    }
    static float X(Engine::Transform* t) { return t->localPosition().x; }
    static float Scale(Engine::Button* b) { return b->transform()->localScale().x; }
    // Reads the first Text found under the button and needs one to exist, since the result is
    // dereferenced unchecked.
    static std::string Label(Engine::Button* b) { return b->GetComponentInChildren<Engine::Text>()->text(); }

    // Declared before the app, so the listener is registered before the app is built and is
    // removed only after the app is gone.
    LanguageTables tables;
    OverlayTest::OverlayTestApp test;
};

TEST_F(SettingPanelTest, OpeningShowsTheSwitchesAsTheyAre) {
    struct Case {
        bool music;
        bool sound;
    };
    // A close mark shows exactly when its switch is off: for {false, true} the music mark is
    // active and the sound mark is not.
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        Vantrel::AudioMgr::S().SetIsMusicEnable(c.music);
        Vantrel::AudioMgr::S().SetIsSoundEnable(c.sound);
        SettingPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->musicCloseGo->activeSelf(), !c.music) << c.music << c.sound;
        EXPECT_EQ(panel->soundCloseGo->activeSelf(), !c.sound) << c.music << c.sound;

        // One click inverts a switch and its mark together, with no frame stepped in between. From
        // {false, true} the clicks leave music on and sound off.
        panel->musicBtn->onClick().Invoke();
        panel->soundBtn->onClick().Invoke();
        EXPECT_EQ(Vantrel::AudioMgr::S().IsMusicEnable(), !c.music);
        EXPECT_EQ(Vantrel::AudioMgr::S().IsSoundEnable(), !c.sound);
        EXPECT_EQ(panel->musicCloseGo->activeSelf(), c.music);
        EXPECT_EQ(panel->soundCloseGo->activeSelf(), c.sound);
        // Closing makes the next round a real opening, which has to pick up settings that changed
        // while the panel was away.
        test.mgr().ClosePanel(UIID::SettingPanel);
    }
}

TEST_F(SettingPanelTest, ArrowsSwitchTheLanguageAndItsTexts) {
    SettingPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The language in use sits at 0 and the other waits at animX. An arrow is hidden by scale 0,
    // here the left one, as English is the first of the two.
    EXPECT_EQ(X(panel->englishTrans), 0.0f);
    EXPECT_EQ(X(panel->chineseTrans), panel->animX);
    EXPECT_EQ(Scale(panel->Left18Btn), 0.0f);
    EXPECT_EQ(Scale(panel->Right18Btn), 1.0f);
    EXPECT_EQ(Label(panel->goonBtn), "Continue");

    // Texts and arrows are checked before any frame is stepped, so they must change within the
    // click. Only the labels take time.
    panel->Right18Btn->onClick().Invoke();
    EXPECT_EQ(I18NMgr::S().language(), I18NMgr::kChineseSimplified);
    EXPECT_EQ(Label(panel->goonBtn), "继续");
    EXPECT_EQ(Label(panel->exitBtn), "退出");
    EXPECT_EQ(Scale(panel->Left18Btn), 1.0f);
    EXPECT_EQ(Scale(panel->Right18Btn), 0.0f);
    // Both labels move by -animX, English from 0 to -animX and Chinese from animX to 0. A quarter
    // of a second has to be enough for the whole slide.
    test.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(X(panel->englishTrans), -panel->animX) << "the labels slide while the game is paused";
    EXPECT_FLOAT_EQ(X(panel->chineseTrans), 0.0f);

    test.mgr().ClosePanel(UIID::SettingPanel);
    // The pointer is fetched anew after closing. No frame is stepped before the checks, so opening
    // must place the labels directly instead of sliding them.
    panel = Open();
    EXPECT_FLOAT_EQ(X(panel->englishTrans), -panel->animX) << "reopened on the language in use";
    EXPECT_FLOAT_EQ(X(panel->chineseTrans), 0.0f);
    EXPECT_EQ(Scale(panel->Left18Btn), 1.0f);
    EXPECT_EQ(Scale(panel->Right18Btn), 0.0f);

    panel->Left18Btn->onClick().Invoke();
    test.StepSeconds(0.25);
    EXPECT_EQ(I18NMgr::S().language(), I18NMgr::kEnglish);
    EXPECT_EQ(Label(panel->goonBtn), "Continue");
    EXPECT_FLOAT_EQ(X(panel->englishTrans), 0.0f);
    EXPECT_FLOAT_EQ(X(panel->chineseTrans), panel->animX);
}

} // namespace
