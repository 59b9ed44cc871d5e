// The rating panel played in the real program by injected input: opened from the title through the panel
// manager, two stars and a typed note sent from the feedback box, or five stars for the store's review.
#include "app/ProgramFixture.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "support/ConsoleCapture.h"
#include "support/LoopbackSmtpServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using Vantrel::UIID;

class RatingPlayTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        if (IsSkipped()) return;
        // A player past the first launch's tutorial, which holds the title.
        Launch();
        GuideComponent::SaveFinishGuideID(1);
        Close();
        Launch();
        ASSERT_TRUE(WaitForTitle());
        Vantrel::UIMgr::S().OpenPanel(UIID::EvaluatePanel);
        player->Wait(2);
        ASSERT_TRUE(Shown(UIID::EvaluatePanel));
    }

    static bool Shown(UIID id) {
        Vantrel::AbstractPanel* panel = Vantrel::UIMgr::S().GetPanelLoaded(id);
        return panel && panel->gameObject()->activeInHierarchy();
    }
    bool BoxShown() const { return player->FindWidget("EvaluatePanel/EmailPanel/Box") != nullptr; }
    // Taps a button of the panel and checks that it played the packaged click sound.
    void TapClicking(const char* path) {
        Vantrel::AudioMgr::S().Stop(AudioDefine::Click);
        ASSERT_TRUE(player->TapWidget(path));
        EXPECT_NE(Vantrel::AudioMgr::S().GetAudioUnit(AudioDefine::Click), nullptr) << path << " clicks";
    }

    // Two stars, confirm, the note typed into the box over three lines (the middle one a lone "."), send.
    void RateTwoAndSendANote() {
        TapClicking("EvaluatePanel/Box/Stars/Star2");
        TapClicking("EvaluatePanel/Box/FillBtn");
        ASSERT_TRUE(BoxShown());
        ASSERT_TRUE(player->TapWidget("EvaluatePanel/EmailPanel/Box/MessageInput"));
        const char* lines[] = {"The rain sounds lovely.", ".", "More stages please!"};
        for (size_t i = 0; i < std::size(lines); ++i) {
            if (i > 0) {
                Engine::InputInjector::KeyPress(Engine::KeyCode::Return);
                player->Wait(1);
            }
            Engine::InputInjector::Text(lines[i]);
            player->Wait(1);
        }
        TapClicking("EvaluatePanel/EmailPanel/Box/SendBtn");
    }

    static void WriteMailSettings(const nlohmann::json& settings) {
        std::ofstream(std::filesystem::path(Engine::Paths::dataPath()) / "Settings" / "FeedbackMail.json")
            << settings.dump();
    }

    TestSupport::ConsoleCapture log;
};

TEST_F(RatingPlayTest, WithTheShippedSettingsTheFailureIsLoggedAndThePanelStays) {
    RateTwoAndSendANote();
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Exception, "SmtpError"));
    EXPECT_FALSE(log.Contains("send email success"));
    EXPECT_TRUE(Shown(UIID::EvaluatePanel));
    EXPECT_TRUE(BoxShown());
}

TEST_F(RatingPlayTest, PointedAtAMailServerTheNoteArrivesAndThePanelCloses) {
    TestSupport::LoopbackSmtpServer server("rating-account", "rating-password");
    WriteMailSettings({{"Host", "127.0.0.1"},
                       {"Port", server.Port()},
                       {"Account", "rating-account"},
                       {"Password", "rating-password"},
                       {"Address", "feedback@example.com"},
                       {"CaFile", server.CaFile().string()}});
    RateTwoAndSendANote();
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Info, "send email success"));
    EXPECT_FALSE(Shown(UIID::EvaluatePanel));
    const auto mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].from, "feedback@example.com");
    EXPECT_NE(mails[0].content.find("Subject: Quorvane_Tirra\r\n"), std::string::npos);
    EXPECT_NE(mails[0].content.find("\r\n\r\nThe rain sounds lovely.\r\n.\r\nMore stages please!\r\n"),
              std::string::npos)
        << mails[0].content;
}

TEST_F(RatingPlayTest, FiveStarsAndConfirmStartTheReviewWhichEndsAfterThePanelHasClosed) {
    ASSERT_TRUE(player->TapWidget("EvaluatePanel/Box/Stars/Star5"));
    ASSERT_TRUE(player->TapWidget("EvaluatePanel/Box/FillBtn"));
    EXPECT_FALSE(Shown(UIID::EvaluatePanel));
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Info, "OpenAndroidReview Start!"));
    EXPECT_TRUE(player->WaitUntil([&] { return log.Contains("OpenAndroidReview End!"); }, 30));
}

} // namespace
