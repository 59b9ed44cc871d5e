// GamingRewardPanel: the in-stage reward offer: a button that slides in during play and counts down 30
// seconds of real time; tapped, it shows one reward drawn by weight from the game-reward table. An accepted
// offer asks for a rewarded advert when the stage ends and pays the row that was shown when it was accepted.
#pragma once

#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "services/config/tables/GamingRewardTable.h"
#include "services/ui/AbstractPanel.h"

#include <memory>

class GamingRewardPanel : public Vantrel::AbstractPanel {
public:
    // Seconds of the countdown; the button's slide: its offset to the left (units) and seconds.
    static constexpr int kShowSeconds = 30;
    static constexpr float kSlideOffset = 50.0f;
    static constexpr float kSlideTime = 0.3f;
    static constexpr const char* kTimeFormat = "<color=red>{0}:{1}</color>";

    void LayoutFields(Engine::PrefabFields& fields) override;
    // Binds the buttons and remembers the offer button's resting world position.
    void OnPanelInit() override;
    // Draws a row and, when there is one, shows its icon and sum, starts the countdown and slides the button
    // in; with no row nothing shows. Arguments are ignored.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Stops this opening's countdown.
    void OnPanelClose() override;

    // The offer button: shows the offer box.
    void OnClickOffer();
    // Keeps the shown row for the stage's end, when its advert is asked for, and closes.
    void OnClickAccept();
    // Refuse and close: closes.
    void OnClickRefuse();
    // The stage-end action: leaves GameOver and asks for the advert of the accepted row.
    void OnGameOverReward(int key, const Vantrel::EventParams& param);
    // The advert's result: only shown and rewarded counts WatchAD in the current stage's chapter and pays the
    // accepted row (HP also spends the day's HP-by-advert count) with its analytics event.
    void OnADResult(bool shown, bool rewarded);

    Engine::Ref<Engine::Button> savingPotBtn;
    Engine::Ref<Engine::GameObject> panelGo;
    Engine::Ref<Engine::Button> acceptBtn;
    Engine::Ref<Engine::Button> refuseBtn;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Image> rewardImage;
    Engine::Ref<Engine::Text> sumText;
    // The row drawn by the last opening; null when it drew none.
    std::shared_ptr<const TDGamingReward> gamingRewardData;
    // The row of the last accepted offer, paid by the advert at the stage's end; null when none waits.
    std::shared_ptr<const TDGamingReward> acceptedRewardData;
    // Timer id of the running countdown; -1 when none.
    int showTimeIndex = -1;
    // Seconds the countdown still shows.
    int remainTime = 0;
    Engine::Vec3 savingPotPos;

private:
    void OnCountdownTick();
    void ShowRemainTime();
};
