#pragma once
// A headless App with the panel framework up as the game has it (the content's UI root and the rating
// panel's real layout, opened by id through the panel manager), its application data folder a fresh one
// where a test writes the feedback mail settings.
#include "core/entity/Scene.h"
#include "frontend/menus/EmailPanel.h"
#include "frontend/menus/EvaluatePanel.h"
#include "services/ui/UIMgr.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"
#include "support/LoopbackSmtpServer.h"
#include "support/TempDir.h"

#include <memory>
#include <string>

namespace RatingTest {

constexpr const char* kAccount = "feedback-account";
constexpr const char* kPassword = "s3cret-Pa55";
constexpr const char* kAddress = "feedback@example.com";

class RatingTestApp {
public:
    RatingTestApp();
    ~RatingTestApp();

    TestSupport::HeadlessApp& app() { return *m_App; }
    Vantrel::UIMgr& mgr() { return Vantrel::UIMgr::S(); }
    // Opens the rating panel by its id; null when it did not load.
    EvaluatePanel* Open();
    // Whether the panel manager shows the rating panel (its object active).
    bool Shown();
    static bool BoxShown(const EvaluatePanel& panel);
    // Stars whose lit image shows.
    static int Lit(const EvaluatePanel& panel);

    // Writes "Settings/FeedbackMail.json" with this text.
    void WriteMailSettings(const std::string& json) const;
    // Settings pointing at the server with its CA file trusted; `password` replaces the account's.
    void PointAt(const TestSupport::LoopbackSmtpServer& server,
                 const std::string& password = kPassword) const;
    // The settings file the package ships.
    void ShipSettings() const;

    TestSupport::ConsoleCapture log;

private:
    TestSupport::TempDir m_Data;
    std::unique_ptr<TestSupport::HeadlessApp> m_App;
    std::shared_ptr<Vantrel::Scene> m_Scene;
};

} // namespace RatingTest
