// MainPanel: the main menu. It hosts the resource bar and the buttons of the sign-in calendar, a side mission
// and the saving pot, and from its first opening on runs the saving-pot cycle, opened or closed: the pot's
// button hidden for "SavingPotHideDuring" seconds, then shown with a countdown for "SavingPotShowDuring".
#pragma once

#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "services/ui/AbstractPanel.h"

#include <memory>

class MainTop;

namespace Vantrel {
class ResLoader;
}

class MainPanel : public Vantrel::AbstractPanel {
public:
    // Seconds left at or below which the pot's countdown is red.
    static constexpr int kRedSeconds = 30;

    void LayoutFields(Engine::PrefabFields& fields) override;
    // Sets up the bar and the buttons, starts the saving-pot cycle and listens for the pot's reward.
    void OnPanelInit() override;
    // Menu music; the bar; the side-mission button only when the save holds side missions.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Closes the bar; the saving-pot cycle goes on.
    void OnPanelClose() override;

    // Starts the cycle at its hidden phase. A missing, non-integer or non-positive duration is logged and
    // leaves the button hidden.
    void CheckSavingPot();
    // The pot was claimed: the cycle starts over at its hidden phase.
    void OnResetSavingPotTime(int key, const Vantrel::EventParams& param);
    void ResizeFile();
    void JudgeLock() {}

    void OnClickMain();
    // Starts side mission (2, 1); logged when the table lacks it.
    void OnClickShop();
    void OnClickSubMission();
    void OnClickSign();
    void OnClickSavingPot();

    Engine::Ref<MainTop> mainTop;
    Engine::Ref<Engine::Button> startBtn;
    Engine::Ref<Engine::Button> shopBtn;
    Engine::Ref<Engine::Button> subMissionBtn;
    Engine::Ref<Engine::GameObject> submissionParticle;
    Engine::Ref<Engine::Button> signBtn;
    Engine::Ref<Engine::Button> savingPotBtn;
    Engine::Ref<Engine::Transform> mainShowTrans;
    std::shared_ptr<Vantrel::ResLoader> resLoader;
    // Nothing creates it; killed with completion at closing when it exists.
    Engine::Sequence subSequence;
    // Timer ids, -1 when none: the hidden phase and the shown phase's ticks.
    int hideTimeIndex = -1;
    int showTimeIndex = -1;
    // Seconds left of the shown phase.
    int savingPotLeft = 0;

protected:
    void OnDestroy() override;

private:
    void ShowSavingPotTime(const char* colour);
    void SetSavingPotShown(bool shown);
};
