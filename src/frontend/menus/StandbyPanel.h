// StandbyPanel: the title screen, with its own music while it is open. Its start button introduces the game
// on the very first start (the title closes a second later) and otherwise starts the newest stage; its
// language button opens the language choice inside the title.
#pragma once

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "services/ui/AbstractPanel.h"

class LanguagePanel;

class StandbyPanel : public Vantrel::AbstractPanel {
public:
    // Seconds of real time between opening the introduction and closing the title.
    static constexpr float kCloseDelay = 1.0f;

    void LayoutFields(Engine::PrefabFields& fields) override;
    // Binds startBtn to OnClickStart and languageBtn to OnClickLanguage; sets up the language choice.
    void OnPanelInit() override;
    // Plays the title music, looping.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Stops the title music; closes the language choice.
    void OnPanelClose() override;
    // Plays the click sound. First start: sends "set_player_id" with the device's identifier, clears the
    // save's first-start flag, opens the introduction and closes the title one second of real time later.
    void OnClickStart();
    // Opens the language choice.
    void OnClickLanguage();

private:
    Engine::Ref<Engine::Button> startBtn;
    Engine::Ref<Engine::Button> languageBtn;
    Engine::Ref<LanguagePanel> languagePanel;
};
