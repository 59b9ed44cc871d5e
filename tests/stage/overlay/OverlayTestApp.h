#pragma once
// A headless App with the panel framework up as the game has it: the content's UI root, the overlay's and
// transition's real layouts loaded by the panel manager, and probe panels standing in for the other panels
// the overlay opens (they record their opens and closes). A player save with 5 HP is installed as
// PlayerData::S.
#include "core/entity/Scene.h"
#include "services/ui/AbstractPanel.h"
#include "services/ui/UIID.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

#include <memory>
#include <string>
#include <vector>

namespace OverlayTest {

// "<panel id>.Open(<argument count>)" and "<panel id>.Close" of every probe, in order.
std::vector<std::string>& Calls();

class ProbePanel : public Vantrel::AbstractPanel {
public:
    void OnPanelOpen(const std::vector<std::any>& args) override;
    void OnPanelClose() override;
    std::vector<std::any> lastArgs;
};

// Probes: StandbyPanel, PackagePanel, AddHPPanel, CheerPanel, ChapterChoicePanel, GamingPanel,
// DialoguePanel. Real: GamingFrontPanel, SettingPanel, PassStageMaskPanel, SettlementPanel,
// FloatMessagePanel.
class OverlayTestApp {
public:
    OverlayTestApp();
    ~OverlayTestApp();

    Vantrel::UIMgr& mgr() { return Vantrel::UIMgr::S(); }
    TestSupport::HeadlessApp& app() { return *m_App; }
    void Step(int frames = 1) { m_App->Step(frames); }
    // Steps frames of `seconds` (real time; scaled time follows the time scale).
    void StepSeconds(double seconds);

    template <class T = Vantrel::AbstractPanel> T* Panel(Vantrel::UIID id) {
        return dynamic_cast<T*>(mgr().GetPanelLoaded(id));
    }
    // Starts the main stage (chapter, stage) of the published stage table through the stage flow and gives
    // it the scene "Enter" (the stage files are not loaded here). False when the stage did not start.
    bool StartStage(int chapter, int stage, bool review = false);
    // Whether the panel manager counts the panel as shown (its object active).
    bool Shown(Vantrel::UIID id);

    TestSupport::ConsoleCapture console;
    std::shared_ptr<PlayerData> player;
    std::shared_ptr<Vantrel::DataDirtyRecorder> recorder;

private:
    TestSupport::TempDir m_Data;
    std::unique_ptr<TestSupport::HeadlessApp> m_App;
    std::shared_ptr<Vantrel::Scene> m_Scene;
};

} // namespace OverlayTest
