#pragma once
// A headless App with the panel framework started as the game starts it: the resource and panel services
// on a root scene, the content's UI root and framework layouts in the built-in resources folder, and probe
// panels that record their life-cycle calls.
#include "core/entity/Scene.h"
#include "services/ui/AbstractPanel.h"
#include "services/ui/UIID.h"
#include "services/ui/UIMgr.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace UITest {

// Every life-cycle call of the probe panels in order, as "<panel id>.<call>" with the open's argument count:
// "ChapterChoicePanel.Init", "ChapterChoicePanel.Open(0)", ".Reset", ".Close".
std::vector<std::string>& Calls();

class ProbePanel : public Vantrel::AbstractPanel {
public:
    void OnPanelInit() override;
    void OnPanelOpen(const std::vector<std::any>& args) override;
    void OnPanelClose() override;
    void DataReset() override;

    std::vector<std::any> lastArgs;

private:
    void Record(const std::string& call) const;
};

template <Vantrel::UIID Id> class Probe final : public ProbePanel {};

// The probe panels' ids: Normal ChapterChoicePanel, StandbyPanel, MainPanel, PassStageMaskPanel; Pop
// ObtainPackagePanel, GuideTipPanel; HideOther ShieldPanel. ShopPanel is registered without a layout and
// SevenDayPanel's layout has no panel; SubGameOverPanel is not registered.
class UITestApp {
public:
    UITestApp();
    ~UITestApp();

    Vantrel::UIMgr& mgr() { return Vantrel::UIMgr::S(); }
    Vantrel::UIRoot& root() { return *m_Root; }
    TestSupport::HeadlessApp& app() { return *m_App; }
    TestSupport::ConsoleCapture& console() { return m_Console; }
    void Step(int frames = 1, double dt = TestSupport::HeadlessApp::kFrame) { m_App->Step(frames, dt); }

    template <class T = Vantrel::AbstractPanel> T* Panel(Vantrel::UIID id) {
        return dynamic_cast<T*>(mgr().GetPanelLoaded(id));
    }
    // The names of the panels below a layer, in sibling order.
    static std::vector<std::string> Children(const Engine::Transform* layer);

private:
    TestSupport::TempDir m_Data;
    TestSupport::ConsoleCapture m_Console;
    std::unique_ptr<TestSupport::HeadlessApp> m_App;
    std::shared_ptr<Vantrel::Scene> m_Scene;
    Vantrel::UIRoot* m_Root = nullptr;
};

} // namespace UITest
