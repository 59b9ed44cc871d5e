#pragma once
// SettingPanel: the in-stage settings. While it is open the game is paused (time scale 0, GamePause); it
// switches music, sound and the language, and continues, restarts or leaves the stage.
#include "engine/Math.h"
#include "services/ui/AbstractPanel.h"

namespace Engine {
class Button;
class GameObject;
class Transform;
} // namespace Engine

class SettingPanel : public Vantrel::AbstractPanel {
public:
    static constexpr float kShowTime = 0.2f;
    static constexpr float kSlideTime = 0.2f;

    void LayoutFields(Engine::PrefabFields& fields) override;
    void OnPanelInit() override;
    // Pauses the game, shows the current switches and language, and brings the window in.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // However the panel closes: time scale 1 and GamePause false.
    void OnPanelClose() override;

    void OnClickGoOn();
    void OnClickRestart();
    void OnClickExit();
    void OnClickClose();
    void OnClickMusic();
    void OnClickSound();
    // true: simplified Chinese, false: English.
    void OnClickRight(bool b);

    Engine::Button* closeBtn = nullptr;
    Engine::Button* musicBtn = nullptr;
    Engine::Button* soundBtn = nullptr;
    Engine::GameObject* musicCloseGo = nullptr;
    Engine::GameObject* soundCloseGo = nullptr;
    Engine::Button* goonBtn = nullptr;
    Engine::Button* restartBtn = nullptr;
    Engine::Button* exitBtn = nullptr;
    Engine::Button* Left18Btn = nullptr;
    Engine::Button* Right18Btn = nullptr;
    Engine::Transform* englishTrans = nullptr;
    Engine::Transform* chineseTrans = nullptr;
    Engine::Transform* pushTrans = nullptr;
    Engine::Transform* maskTrans = nullptr;
    float animX = 300.0f;
    Engine::Vec3 pushInitPos{190.0f, 310.0f, 0.0f};
    Engine::Vec3 pushTargetPos{184.0f, 302.0f, 0.0f};

private:
    // The labels and arrows of a language; slid over kSlideTime, or placed at once.
    void ShowLanguage(bool chinese, bool slide);
    void ShowSwitches();
};
