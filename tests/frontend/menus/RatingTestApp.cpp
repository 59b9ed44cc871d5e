/*
 * Stands up a headless app around the rating panel and lets tests read what the panel shows and
 * set the mail settings it works with. The constructor fills the temporary data folder first,
 * makes the app over it, registers the panel types and then starts the panel services, while the
 * destructor takes down the scene and then the app. Each way of writing settings ends in the same
 * file, so the last call wins.
 */
#include "frontend/menus/RatingTestApp.h"

#include "core/system/AssemblySystem.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "frontend/PanelTestApp.h"
#include "services/ui/UIPanelAttribute.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace Vantrel;
namespace fs = std::filesystem;

namespace RatingTest {

namespace {

const fs::path kContent = fs::path(QUORVANE_SOURCE_DIR) / "content";

} // namespace

RatingTestApp::RatingTestApp() {
    PanelTest::CopyPanelLayouts(m_Data.Path(), {"EvaluatePanel"});
    fs::create_directories(m_Data.Path() / "Settings");
    m_App = PanelTest::MakeApp(m_Data.Path());
    TypeList list("RatingTests");
    PanelTest::RegisterPanelFramework(list);
    list.Add<EvaluatePanel>().With(
        UIPanelAttribute(UIID::EvaluatePanel, "EvaluatePanel", false, PanelShowMode::Normal));
    // Added without a UIPanelAttribute; BoxShown reaches it through the rating panel's emailPanel
    // member.
    list.Add<EmailPanel>();
    AssemblySystem::S().Add(list);
    m_Scene = PanelTest::StartPanelServices();
}

RatingTestApp::~RatingTestApp() {
    // The scene is disposed while the app still stands.
    m_Scene->Dispose();
    m_Scene.reset();
    m_App.reset();
}

EvaluatePanel* RatingTestApp::Open() {
    mgr().OpenPanel(UIID::EvaluatePanel);
    return dynamic_cast<EvaluatePanel*>(mgr().GetPanelLoaded(UIID::EvaluatePanel));
}

bool RatingTestApp::Shown() {
    AbstractPanel* panel = mgr().GetPanelLoaded(UIID::EvaluatePanel);
    return panel && panel->gameObject()->activeSelf();
}

bool RatingTestApp::BoxShown(const EvaluatePanel& panel) {
    return panel.emailPanel && panel.emailPanel->gameObject()->activeSelf();
}

int RatingTestApp::Lit(const EvaluatePanel& panel) {
    int lit = 0;
    // A star's first child is its lit image; an empty entry counts as unlit.
    for (const auto& star : panel.starBtnList)
        if (star && star->transform()->GetChild(0)->gameObject()->activeSelf()) ++lit;
    return lit;
}

void RatingTestApp::WriteMailSettings(const std::string& json) const {
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(m_Data.Path() / "Settings" / "FeedbackMail.json") << json;
}

void RatingTestApp::PointAt(const TestSupport::LoopbackSmtpServer& server,
                            const std::string& password) const {
    const nlohmann::json settings = {{"Host", "127.0.0.1"},      {"Port", server.Port()},
                                     {"Account", kAccount},      {"Password", password},
                                     {"Address", kAddress},      {"CaFile", server.CaFile().string()},
                                     {"ConnectTimeoutMs", 3000}, {"TimeoutMs", 10000}};
    WriteMailSettings(settings.dump());
}

void RatingTestApp::ShipSettings() const {
    // Without overwriting, copy_file would throw when a test has written settings before.
    fs::copy_file(kContent / "settings" / "FeedbackMail.json",
                  m_Data.Path() / "Settings" / "FeedbackMail.json", fs::copy_options::overwrite_existing);
}

} // namespace RatingTest
