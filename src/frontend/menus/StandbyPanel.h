// StandbyPanel: the title screen. While it is open its scene moves: background layers and the river scroll
// endlessly, the car shakes on spinning tyres, a character flips through its frames, lights and river
// highlights blink, rain sets in after a minute, and the title and buttons drop in. Its start button
// introduces the game on the very first start (the title closes a second later) and otherwise starts the
// newest stage; its language button opens the language choice inside the title.
#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "services/ui/AbstractPanel.h"
#include "stage/answer/Extension.h"

#include <vector>

class LanguagePanel;

class StandbyPanel : public Vantrel::AbstractPanel {
public:
    using TransformList = std::vector<Engine::Ref<Engine::Transform>>;

    // Seconds of real time between opening the introduction and closing the title.
    static constexpr float kCloseDelay = 1.0f;
    // Local units of one pass of a scrolling layer (the width of one tile).
    static constexpr float kPassLength = 1500.0f;
    // Seconds of real time before the rain sets in, from each opening.
    static constexpr float kRainWait = 62.0f;
    // The tower: local x where a pass starts, seconds of real time it waits there, seconds it takes to cross.
    static constexpr float kTowerStartX = 1500.0f;
    static constexpr float kTowerWait = 10.0f;
    static constexpr float kTowerCross = 0.8f;

    void LayoutFields(Engine::PrefabFields& fields) override;
    // Sets up the language choice, suitHeight and the button handlers.
    void OnPanelInit() override;
    // Plays the title music and starts every animation afresh (the car's shake resumes where it paused).
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Stops the music and every animation, pausing the car's shake; closes the language choice.
    void OnPanelClose() override;
    // Plays the click sound. First start: sends "set_player_id" with the device's identifier, clears the
    // save's first-start flag, opens the introduction and closes the title one second of real time later;
    // later presses wait for the title to close. Otherwise starts the newest stage.
    void OnClickStart();
    // Opens the language choice.
    void OnClickLanguage();

    // The tower crossing the scene every few seconds; nothing in the title starts it.
    void PlayTowerAnim();

    // Seconds per pass of the scrolling layers.
    float construction0Speed = 4.0f; // construction0List, invertedList and riverList
    float construction1Speed = 9.0f;
    float construction2Speed = 20.0f;
    float rainSpeed = 5.0f;
    // Seconds between visibility flips of the blinking objects.
    float rainDelayTime = 0.1f;
    float riverDelayTime = 1.0f;
    float light1DelayTime = 2.0f;
    // Seconds per half of the car's shake, and its height in local units.
    float carShakeSpan = 0.2f;
    float carShakeDis = 2.0f;
    // Seconds per full turn of a tyre; seconds each flip-book frame shows.
    float tyreInterval = 0.05f;
    float roleInterval = 0.1f;
    // The flip-book's first frame, and passes through its frames per run.
    int roleIndex = 0;
    int rolePlayCount = 1;
    // Seconds before the title and the buttons appear, and of their appearance.
    float startBtnInitSpeed = 1.5f;
    float titleSpan = 0.3f;
    // The height of the 750 x 1334 design screen scaled to the canvas width, local units.
    float suitHeight = 0.0f;

    // The car's shake: made on the first opening, paused by closing, resumed by opening.
    Engine::Sequence carSequence;
    // The running flip-book run.
    CarouselHandle roleTween;
    // Timer ids, -1 when none: the wait for the rain, the blinks of the rain drops, the river and the
    // lights, the tower's wait.
    int rainWaitTimerIndex = -1;
    int rainTimerIndex = -1;
    int riverTimerIndex = -1;
    int light1TimerIndex = -1;
    int towerTimerIndex = -1;

private:
    // When the save cannot be read or written this run (its settings are missing or broken), tells the
    // player so.
    void TellWhenSavingIsOff();
    void TitleAnim();
    void PlayStartbtnAnim();
    void PlayCarAnim();
    void PlayRoleAnim();
    void PlayBGAnim();
    void PlayRiverAnim();
    void PlayRainAnim();
    void PlayLightAnim(float delay);
    void PlayRiverFlameAnim(float delay);
    void PlayRainDropAnim(float delay);
    // Starts a scrolling layer: its tiles placed side by side from local x 0, each on its pass.
    void StartLayer(TransformList& bridgeList, float speed);
    // One pass of a tile; at its end the tile goes behind the layer's first tile and passes again.
    void MoveConstruction(Engine::Transform* bridge, TransformList& bridgeList, float speed, int dirFlag);
    // Arms the blink of the list: every `delay` seconds each object's active state flips.
    void Blink(TransformList& list, float delay, int& timerIndex);
    // Kills the tweens, the flip-book and the timers of the animations.
    void StopAnims();

    Engine::Ref<LanguagePanel> languagePanel;
    Engine::Ref<Engine::Transform> titleTrans;
    Engine::Ref<Engine::Button> startBtn;
    Engine::Ref<Engine::Button> languageBtn;
    TransformList construction0List;
    TransformList construction1List;
    TransformList construction2List;
    TransformList invertedList;
    Engine::Ref<Engine::Transform> carTrans;
    TransformList riverList;
    TransformList riverFlameList;
    TransformList tyreList;
    TransformList roleList;
    TransformList light1List;
    TransformList rainList;
    TransformList rainFlameList;
    Engine::Ref<Engine::Transform> towerTrans;
    // The first start has opened the introduction; further presses wait for the title to close.
    bool m_Introducing = false;
};
