#pragma once
// GamingTop: the overlay's top bar: the HP count, the settings button, the dialogue history button with its
// pop-up, and the story-pen hint that appears when a dialogue with a tip closes.
#include "core/event/EventSystem.h"
#include "services/ui/AbstractPanel.h"

namespace Engine {
class Button;
class Text;
class Transform;
} // namespace Engine
class ReviewPanel;

class GamingTop : public Vantrel::AbstractPanel {
public:
    static constexpr float kPenStartScale = 10.0f;
    static constexpr float kPenTime = 0.3f;

    // Leaves the bus also here: a panel set up while hidden is never awoken, so OnDestroy may not run.
    ~GamingTop() override;
    void LayoutFields(Engine::PrefabFields& fields) override;
    // Sets up the history pop-up from the history button, binds the buttons and listens for the pen hint.
    void OnPanelInit() override;
    // Clears the history, hides the pop-up and the pen, shows the HP and follows HPChange.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    void OnPanelClose() override;

    void OnHPChange(int key, const Vantrel::EventParams& param);
    void OnShowStroyPenTip(int key, const Vantrel::EventParams& param);
    void OnClickSetting();
    void OnClickReview();

    Engine::Text* hpTxt = nullptr;
    Engine::Button* settingBtn = nullptr;
    Engine::Button* reviewBtn = nullptr;
    Engine::Transform* penTrans = nullptr;
    ReviewPanel* reviewPanel = nullptr;

protected:
    void OnDestroy() override;

private:
    void ShowHp();
    void StopListening();

    bool m_PenListening = false;
    bool m_HpListening = false;
};
