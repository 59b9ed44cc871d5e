// EvaluatePanel: the rating screen. The player picks one to five stars; five and confirm start the store's
// review flow and close the panel, fewer show the feedback box instead. Skip closes it.
#pragma once

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "services/ui/AbstractPanel.h"

#include <vector>

class EmailPanel;

class EvaluatePanel : public Vantrel::AbstractPanel {
public:
    static constexpr int kStarCount = 5;

    void LayoutFields(Engine::PrefabFields& fields) override;
    // Binds the confirm, skip and star buttons (star i, from 1, plays the click sound and runs CountStar(i));
    // sets up the feedback box.
    void OnPanelInit() override;
    // No star lit; the feedback box opened and hidden.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Closes the feedback box.
    void OnPanelClose() override;

    // Lights the first `sum` stars (their buttons' first children) and unlights the rest; starSum := sum.
    void CountStar(int sum);
    // Plays the click sound; five stars start the review flow and close the panel, fewer show the feedback
    // box.
    void OnClickFill();
    // Plays the click sound and closes the panel.
    void OnClickExit();

    Engine::Ref<Engine::Button> fillBtn;
    Engine::Ref<Engine::Button> skipBtn;
    Engine::Ref<EmailPanel> emailPanel;
    // The stars, first to fifth.
    std::vector<Engine::Ref<Engine::Button>> starBtnList;
    // Stars chosen, 0 to 5.
    int starSum = 0;
};
