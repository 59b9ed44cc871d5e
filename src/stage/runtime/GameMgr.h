// GameMgr: the game flow's manager. The start-up sequence hands over to it once every service is up.
#pragma once

#include "core/singleton/Singleton.h"

class GameMgr : public Vantrel::Singleton<GameMgr> {
public:
    // Seconds of real time between the end of the start-up and the title screen.
    static constexpr float kEnterGameDelay = 1.5f;

    // In the scene "Main": after kEnterGameDelay seconds of real time opens the title screen, then closes
    // the loading screen. In any other scene nothing.
    void OnEnterGame();

private:
    friend class Vantrel::Singleton<GameMgr>;
    GameMgr() = default;
};
