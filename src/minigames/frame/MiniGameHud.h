#pragma once
// MiniGameHud: what the heads-up panels of the mini-games share: the row's music, the coin count with the
// flight of a picked coin to it, and the settings button.
#include "core/event/EventSystem.h"
#include "services/ui/AbstractPanel.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

class MiniGameHud : public Vantrel::AbstractPanel {
public:
    // Seconds a picked coin takes to fly to the coin count.
    static constexpr float kCoinFlightTime = 0.3f;

    void LayoutFields(Engine::PrefabFields& fields) override;
    // Binds the settings button.
    void OnPanelInit() override;
    // Starts the music "BGM_<row's BGM>" (looping), shows the coins and listens for coin flights and the end
    // of the game.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Stops listening.
    void OnPanelClose() override;

    // Click sound, then the in-stage settings panel.
    void OnClickSetting();
    // param: [the coin's scene object]. The coin spins three turns and flies to the coin count, which then
    // shows the player's coins; its picture goes off there.
    void OnAddCoinWithTween(int key, const Vantrel::EventParams& param);
    virtual void OnGameOver(int key, const Vantrel::EventParams& param) {}

    Engine::Text* coinTxt = nullptr;
    Engine::Button* settingBtn = nullptr;

protected:
    void ShowCoins();
    // A panel destroyed while open stops listening too.
    void OnDestroy() override;

private:
    void Listen(bool on);

    bool m_Listening = false;
};
