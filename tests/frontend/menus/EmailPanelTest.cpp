// The feedback box's mail, sent to a loopback SMTP server over STARTTLS: what arrives on the wire, and what
// the player and the log see when it cannot be sent.
#include "frontend/menus/RatingTestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using RatingTest::RatingTestApp;
using TestSupport::LoopbackSmtpServer;
using TestSupport::ReceivedMail;

namespace {

// The content of a mail after its header block.
std::string Body(const ReceivedMail& mail) {
    // The first empty line ends the headers. Adding 4 skips both line ends, and a mail without an
    // empty line yields an empty body.
    const size_t blank = mail.content.find("\r\n\r\n");
    return blank == std::string::npos ? std::string() : mail.content.substr(blank + 4);
}

bool HasHeader(const ReceivedMail& mail, const std::string& line) {
    // The cut at blank + 2 keeps the line end of the last header, so that header can match as
    // well. Without an empty line, npos + 2 wraps round to 1, and a single character cannot
    // contain the line and its "\r\n", so the result is false.
    const size_t blank = mail.content.find("\r\n\r\n");
    return mail.content.substr(0, blank + 2).find(line + "\r\n") != std::string::npos;
}

// Each test points the app at the server, sends one text through the real panel, then compares
// what the server received with what the panel and the log show. A failed ASSERT inside
// SendFeedback ends only that helper, not the test that called it.
class EmailPanelTest : public ::testing::Test {
protected:
    // Opens the rating panel with two stars, confirms, and sends `text` from the feedback box.
    void SendFeedback(const std::string& text) {
        panel = test.Open();
        ASSERT_NE(panel, nullptr);
        // Index 1 is the second star. A rating below five is what makes confirm open the feedback
        // box instead of leaving for the review.
        panel->starBtnList.at(1)->onClick().Invoke();
        panel->fillBtn->onClick().Invoke();
        ASSERT_TRUE(RatingTestApp::BoxShown(*panel));
        panel->emailPanel->message_Input->SetText(text);
        panel->emailPanel->sendBtn->onClick().Invoke();
    }

    // Members are destroyed in reverse order, so the server, declared first, outlives the app that
    // talks to it.
    LoopbackSmtpServer server{RatingTest::kAccount, RatingTest::kPassword};
    RatingTestApp test;
    EvaluatePanel* panel = nullptr;
};

TEST_F(EmailPanelTest, TheFeedbackArrivesFromAndToTheFeedbackAddressUnderTheFixedSubject) {
    // The settings have to be in place before the send button is pressed, as the mail goes out
    // within that press.
    test.PointAt(server);
    SendFeedback("The clock puzzle\nwas great.");
    EXPECT_FALSE(test.Shown()) << "the panel closes once the server has the mail";
    EXPECT_TRUE(test.log.Contains(Engine::ConsoleLevel::Info, "send email success"));

    const std::vector<ReceivedMail> mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    const ReceivedMail& mail = mails[0];
    EXPECT_TRUE(mail.overTls);
    EXPECT_EQ(mail.from, RatingTest::kAddress);
    EXPECT_EQ(mail.to, std::vector<std::string>{RatingTest::kAddress});
    EXPECT_TRUE(HasHeader(mail, std::string("From: ") + RatingTest::kAddress));
    EXPECT_TRUE(HasHeader(mail, std::string("To: ") + RatingTest::kAddress));
    EXPECT_TRUE(HasHeader(mail, "Subject: Quorvane_Tirra"));
    EXPECT_TRUE(HasHeader(mail, "Content-Type: text/plain; charset=utf-8"));
    // The single "\n" in the text becomes "\r\n" on the way, and the last line gets a line end
    // too.
    EXPECT_EQ(Body(mail), "The clock puzzle\r\nwas great.\r\n");
}

TEST_F(EmailPanelTest, AnEmptyTextIsSentAsAnEmptyBody) {
    test.PointAt(server);
    SendFeedback("");
    EXPECT_FALSE(test.Shown());
    const std::vector<ReceivedMail> mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_TRUE(HasHeader(mails[0], "Subject: Quorvane_Tirra"));
    EXPECT_EQ(Body(mails[0]), "\r\n") << "nothing but the line end before the end of data";
}

TEST_F(EmailPanelTest, ALineOfOnlyADotIsDotStuffedAndDoesNotEndTheMessage) {
    test.PointAt(server);
    SendFeedback("first\n.\n.hidden\nlast");
    const std::vector<ReceivedMail> mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    // wire holds the bytes as sent and content the text after the extra dots are removed. A line
    // starting with a dot gains one more, so "." travels as ".." and ".hidden" as "..hidden".
    EXPECT_NE(mails[0].wire.find("\r\nfirst\r\n..\r\n..hidden\r\nlast\r\n"), std::string::npos)
        << mails[0].wire;
    EXPECT_EQ(Body(mails[0]), "first\r\n.\r\n.hidden\r\nlast\r\n") << "the whole text arrives";
    const std::vector<std::string> commands = server.Commands();
    // SMTP ends a message at a line with a lone dot. Had the text done that, the lines after it
    // would have been read as commands.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "QUIT"), 1) << "no text was taken as commands";
    EXPECT_TRUE(std::none_of(commands.begin(), commands.end(),
                             [](const std::string& c) { return c.find("hidden") != std::string::npos; }));
}

TEST_F(EmailPanelTest, AMailThatCannotBeSentIsLoggedOnceAndLeavesThePanelOpen) {
    struct Case {
        const char* what;
        std::function<void(RatingTestApp&, const LoopbackSmtpServer&)> settings;
        bool reachesLogin;
    };
    // The case without settings must come first, because all the cases share one app and the later
    // ones put settings in place. Only the refused login gets as far as the server's password
    // check; the others stop before it.
    const Case cases[] = {
        {"no settings file", [](RatingTestApp&, const LoopbackSmtpServer&) {}, false},
        {"the shipped empty settings", [](RatingTestApp& t, const LoopbackSmtpServer&) { t.ShipSettings(); },
         false},
        {"a refused login",
         [](RatingTestApp& t, const LoopbackSmtpServer& s) { t.PointAt(s, "wrong-password"); }, true},
        {"a certificate nobody trusts",
         [](RatingTestApp& t, const LoopbackSmtpServer& s) {
             t.WriteMailSettings(R"({"Host": "127.0.0.1", "Port": )" + std::to_string(s.Port()) +
                                 R"(, "Account": "feedback-account", "Password": "s3cret-Pa55",)"
                                 R"( "Address": "feedback@example.com"})");
         },
         false},
    };
    for (const Case& c : cases) {
        test.log.Clear();
        // The server's count runs on through all the cases, so each one compares the difference
        // and not the total.
        const int refusedBefore = server.RefusedLogins();
        c.settings(test, server);
        SendFeedback("It froze.");
        EXPECT_TRUE(test.Shown()) << c.what;
        EXPECT_TRUE(RatingTestApp::BoxShown(*panel)) << c.what << ": the box stays for another try";
        EXPECT_FALSE(test.log.Contains("send email success")) << c.what;
        int exceptions = 0;
        for (const auto& [level, line] : test.log.Lines()) {
            // Exactly one exception line is expected per failure: none would hide the problem, and
            // two would mean it was reported twice.
            if (level == Engine::ConsoleLevel::Exception && line.find("SmtpError") != std::string::npos)
                ++exceptions;
            // The log must not give away the password, the account or the host, whichever step
            // failed, so every line is searched and not just the exception.
            EXPECT_EQ(line.find(RatingTest::kPassword), std::string::npos) << c.what << ": " << line;
            EXPECT_EQ(line.find("wrong-password"), std::string::npos) << c.what << ": " << line;
            EXPECT_EQ(line.find(RatingTest::kAccount), std::string::npos) << c.what << ": " << line;
            EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << c.what << ": " << line;
        }
        EXPECT_EQ(exceptions, 1) << c.what;
        EXPECT_EQ(server.RefusedLogins() - refusedBefore, c.reachesLogin ? 1 : 0) << c.what;
        // A failed send leaves the panel open, so it is closed here to let the next case open it
        // from the start.
        test.mgr().ClosePanel(Vantrel::UIID::EvaluatePanel);
    }
    EXPECT_TRUE(server.Mails().empty());
    for (const std::string& command : server.Commands())
        EXPECT_EQ(command.rfind("MAIL", 0), std::string::npos) << "no mail after a failed login";
}

} // namespace
