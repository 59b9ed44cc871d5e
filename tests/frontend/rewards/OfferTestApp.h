#pragma once
// A headless App with the panel framework up as the game has it, the HP offer and the in-stage reward offer
// opened by id from their real layouts, the advert service over the ad-mediation stand-in in manual mode
// with one rewarded unit, the achievement service, and a fresh save.
#include "core/entity/Scene.h"
#include "engine/sdk/AdMediation.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

#include <memory>
#include <string>

namespace OfferTest {

constexpr const char* kUnit = "reward-unit";

class OfferTestApp {
public:
    OfferTestApp();
    ~OfferTestApp();

    TestSupport::HeadlessApp& app() { return *m_App; }
    Vantrel::UIMgr& mgr() { return Vantrel::UIMgr::S(); }
    Engine::AdMediation& sdk() { return Engine::AdMediation::Current(); }
    // The loaded panel of the id when its object is active; null otherwise.
    template <class T> T* Shown(Vantrel::UIID id) {
        auto* panel = dynamic_cast<T*>(mgr().GetPanelLoaded(id));
        return panel && panel->gameObject()->activeSelf() ? panel : nullptr;
    }
    // The rewarded unit has loaded (the notification arrives on the next frame).
    void LoadAdvert();
    // The advert on screen is watched to its end, rewarded or not, and closed.
    void Watch(bool reward);
    void Step(int frames = 1) { m_App->Step(frames); }
    void Wait(double seconds, double dt = 1.0 / 64.0) {
        m_App->Step(static_cast<int>(seconds / dt + 0.5), dt);
    }

    TestSupport::ConsoleCapture log;
    PlayerData player;

private:
    TestSupport::TempDir m_Data;
    std::unique_ptr<TestSupport::HeadlessApp> m_App;
    std::shared_ptr<Vantrel::Scene> m_Scene;
};

} // namespace OfferTest
