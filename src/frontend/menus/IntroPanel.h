// IntroPanel: the first-launch introduction. Its clip plays; the skip button grows in after 25 seconds.
// When the clip ends, or Skip is pressed, the screen fades to black, the order card's text shows, and two
// seconds later chapter 1 stage 1 starts.
#pragma once

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "engine/video/VideoPlayer.h"
#include "services/ui/AbstractPanel.h"

class IntroPanel : public Vantrel::AbstractPanel {
public:
    // Size of the rectangle that shows the clip, local units.
    static constexpr float kLoadWidth = 750.0f;
    static constexpr float kLoadHeight = 1545.8333f;
    // Seconds of real time before Skip grows in, and of its growing.
    static constexpr float kSkipDelay = 25.0f;
    static constexpr float kSkipGrow = 1.0f;
    // Seconds of Skip's shrinking, of the fade to black, and of the wait on the order card.
    static constexpr float kSkipShrink = 0.2f;
    static constexpr float kFadeTime = 1.0f;
    static constexpr float kOrderWait = 2.0f;

    void LayoutFields(Engine::PrefabFields& fields) override;
    // Sizes loadTrans, binds the clip's end and Skip, and hides Skip and the order card.
    void OnPanelInit() override;
    // Stops the menu music, plays the clip and arms Skip's appearance.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Stops the clip and whatever of the ending is still pending.
    void OnPanelClose() override;
    // The clip's end: Skip shrinks away, the order card fades to black, shows "UI_IntroOrder", and chapter 1
    // stage 1 starts two seconds later. Runs once per opening; the clip stops.
    void EndReached(Engine::VideoPlayer& source);
    // Does what the clip's end does.
    void OnClickSkip();

private:
    void BeginEnding();
    void ShowOrder();
    void CancelTimers();

    Engine::Ref<Engine::RectTransform> loadTrans;
    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    Engine::Ref<Engine::Image> orderImage;
    Engine::Ref<Engine::Text> orderText;
    Engine::Ref<Engine::Button> skipBtn;
    // The ending has begun in this opening.
    bool m_Ending = false;
    // Timer ids, -1 when none: Skip's appearance, the wait on the order card.
    int m_SkipTimer = -1;
    int m_OrderTimer = -1;
};
