// MainTop: the resource bar at the top of the menu screens: coins, glasses, stars and HP with its bar and the
// countdown to the next regenerated HP point; its add buttons open the shop. A sub-panel its screen drives.
#pragma once

#include "core/event/EventSystem.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "services/ui/AbstractPanel.h"

class MainTop : public Vantrel::AbstractPanel {
public:
    void LayoutFields(Engine::PrefabFields& fields) override;
    // Binds the add buttons and listens for HP changes, new resources and the HP clock's start, for the
    // life of the bar.
    void OnPanelInit() override;
    // Shows the numbers and the bar; starts the countdown while the HP clock counts.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Stops the countdown.
    void OnPanelClose() override;

    void OnHPChange(int key, const Vantrel::EventParams& param);
    void OnStartCountHPTime(int key, const Vantrel::EventParams& param);
    void OnUpdateShowData(int key, const Vantrel::EventParams& param);
    // Once per second of the HP clock's ticker: the time left, or nothing (and no more ticks) once it has
    // run out or the clock has stopped.
    void OnCountTimeChangHp();
    void OnClickOpenShop();

    Engine::Ref<Engine::Button> addCoinBtn;
    Engine::Ref<Engine::Button> addHpBtn;
    Engine::Ref<Engine::Button> addStarBtn;
    Engine::Ref<Engine::Image> hpImg;
    Engine::Ref<Engine::Text> coinTxt;
    Engine::Ref<Engine::Text> findTxt;
    Engine::Ref<Engine::Text> hpTxt;
    Engine::Ref<Engine::Text> StarTxt;
    Engine::Ref<Engine::Text> hpCountTimeTxt;

protected:
    void OnDestroy() override;

private:
    void ShowNumbers();
    void ShowCountdown();
    void StopCountdown();
};
