#pragma once
// DrawLinePanel: the heads-up panel of the draw-line jump, over its map: the shared parts (music, coins,
// settings) and the countdown of the row's LimitTime, which ticks once a second of scaled time and loses the
// game at zero. It stops at the goal's touch and when the game is over; added time (GEID.AddTime) restarts
// it.
#include "minigames/frame/MiniGameHud.h"

class JumpObject;

class DrawLinePanel : public MiniGameHud {
public:
    void LayoutFields(Engine::PrefabFields& fields) override;
    // The shared opening, then the countdown: listens for added time, ticks on TimeID::Gaming and reads the
    // row's LimitTime (no whole number: logged, no limit). The text is first written by the first tick.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Stops listening and ticking.
    void OnPanelClose() override;
    // The game is over: the countdown stops.
    void OnGameOver(int key, const Vantrel::EventParams& param) override;

    // One tick: a second less, its text, and at zero the loss.
    void OnCountTime();
    // The constant "AddTime" becomes the time left (the remaining time is replaced, not added to); the
    // countdown ticks again, shows it at once, and GEID.GameStart is sent. No whole number: logged, nothing.
    void OnAddTime(int key, const Vantrel::EventParams& param);

    // Seconds of added time the player may take now: the countdown ran out in this game, no time was added
    // yet and "AddTime" is at least 1; else 0.
    int AddTimeOnOffer() const;

    Engine::Text* countDownTxt = nullptr;
    // Seconds granted; below 1 there is no countdown.
    int totalTime = 0;
    // Seconds left.
    int lastTime = 0;
    // At or below this many seconds left the countdown shows red.
    int changeColorTime = 30;

protected:
    void OnDestroy() override;

private:
    void StartCountDown();
    void StopCountDown();
    // The constant "AddTime" in seconds, or none (logged when `log`) when it is no whole number.
    static std::optional<int> AddTimeSeconds(bool log);

    Engine::Ref<JumpObject> m_Cat;
    bool m_Ticking = false;
    bool m_TimedOut = false;
    bool m_AddedTime = false;
};
