// The feedback mail settings as read at each send: defaults for what is left out, and bad values logged by
// their key only.
#include "frontend/FeedbackMailSettings.h"

#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Points the app's data folder at a temporary one, where Read writes the settings before loading
// them through the real path.
class FeedbackMailSettingsTest : public ::testing::Test {
protected:
    // Options reads m_Data, so m_Data has to be declared, and thereby constructed, before app.
    FeedbackMailSettingsTest() : app(Options()) {
        std::filesystem::create_directories(m_Data.Path() / "Settings");
    }

    Engine::AppOptions Options() {
        Engine::AppOptions options;
        options.dataPath = m_Data.Str();
        return options;
    }
    FeedbackMailSettings Read(const std::string& json) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // Load opens the file. A second call replaces the earlier content.
        std::ofstream(m_Data.Path() / "Settings" / "FeedbackMail.json") << json;
        return FeedbackMailSettings::Load();
    }

    TestSupport::TempDir m_Data;
    TestSupport::HeadlessApp app;
    TestSupport::ConsoleCapture log;
};

TEST_F(FeedbackMailSettingsTest, EveryValueIsReadAndWhatIsLeftOutTakesItsDefault) {
    FeedbackMailSettings full =
        Read(R"({"Host": "smtp.example.com", "Port": 465, "Account": "me",)"
             R"( "Password": "pw", "Address": "fb@example.com", "CaFile": "/tmp/ca.pem",)"
             R"( "ConnectTimeoutMs": 2000, "TimeoutMs": 9000})");
    EXPECT_EQ(full.smtp.host, "smtp.example.com");
    EXPECT_EQ(full.smtp.port, 465);
    EXPECT_EQ(full.smtp.username, "me");
    EXPECT_EQ(full.smtp.password, "pw");
    EXPECT_EQ(full.address, "fb@example.com");
    EXPECT_EQ(full.smtp.caFile, "/tmp/ca.pem");
    EXPECT_EQ(full.smtp.connectTimeoutMs, 2000);
    EXPECT_EQ(full.smtp.timeoutMs, 9000);

    // An empty text or a zero counts as left out: port 0 gives the client's default and timeout 0
    // gives the constant. TimeoutMs is missing altogether and ends the same way.
    FeedbackMailSettings shipped = Read(R"({"Host": "", "Port": 0, "ConnectTimeoutMs": 0})");
    EXPECT_EQ(shipped.smtp.port, Engine::SmtpSettings{}.port) << "the client's default port";
    EXPECT_EQ(shipped.smtp.connectTimeoutMs, FeedbackMailSettings::kConnectTimeoutMs);
    EXPECT_EQ(shipped.smtp.timeoutMs, FeedbackMailSettings::kTimeoutMs);
    EXPECT_TRUE(shipped.smtp.host.empty());
    // Taking a default is normal and logs nothing.
    EXPECT_TRUE(log.Lines().empty());
}

// The number 73519 stands in every case as a marker to search the log for. It also exceeds 65535,
// the highest port, so it serves as the out-of-range port.
TEST_F(FeedbackMailSettingsTest, BadValuesAreLoggedByKeyWithoutTheirValue) {
    struct Case {
        const char* json;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"Password": 73519, "Host": "smtp.example.com"})", "\"Password\" is not a text"},
        {R"({"Port": "73519"})", "\"Port\" is not a whole number"},
        {R"({"Port": 73519})", "\"Port\" is not a port number"},
        {R"({"Port": -73519})", "\"Port\" is not a port number"},
        {R"(["73519"])", "not a JSON object"},
        {R"({"Account": "73519)", "not a JSON object"},
    };
    for (const Case& c : cases) {
        // Lines from the previous case could otherwise satisfy the check for this one.
        log.Clear();
        FeedbackMailSettings settings = Read(c.json);
        EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Error, c.logged)) << c.json;
        // Searches all lines, not just the expected one, because a parser message quoting the
        // input would also give the value away.
        for (const auto& [level, line] : log.Lines())
            EXPECT_EQ(line.find("73519"), std::string::npos) << line;
        // A rejected value leaves its field at the default, and Load still returns usable settings
        // rather than failing.
        EXPECT_TRUE(settings.smtp.password.empty()) << c.json;
        EXPECT_EQ(settings.smtp.port, Engine::SmtpSettings{}.port) << c.json;
    }
}

} // namespace
