/*
 * Runs the introduction as a chain of callbacks: the clip's end or Skip enters BeginEnding, the
 * end of the fade calls ShowOrder, and a timer set there starts the stage. m_Ending lets the chain
 * start once per opening, and the two timer ids let a close or a new opening cancel what is still
 * waiting. The clip, fade and timer callbacks hold a Ref to the panel and test it, as they may run
 * after it is gone.
 */
#include "frontend/menus/IntroPanel.h"

#include "core/timer/Timer.h"
#include "engine/tween/Tweens.h"
#include "frontend/menus/MainStageStart.h"
#include "frontend/menus/TimerIndex.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/config/tables/LanguageTable.h"

#include <string>

using Engine::Vec3;

namespace {

constexpr Engine::Color kClearBlack{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace

void IntroPanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("loadTrans", loadTrans);
    fields.Reference("videoPlayer", videoPlayer);
    fields.Reference("orderImage", orderImage);
    fields.Reference("orderText", orderText);
    fields.Reference("skipBtn", skipBtn);
}

void IntroPanel::OnPanelInit() {
    if (loadTrans) loadTrans->SetSizeDelta({kLoadWidth, kLoadHeight});
    const Engine::Ref<IntroPanel> self(this);
    if (videoPlayer)
        videoPlayer->loopPointReached().AddListener([self](Engine::VideoPlayer& source) {
            if (self) self->EndReached(source);
        });
    if (skipBtn) {
        skipBtn->transform()->SetLocalScale(Vec3::zero());
        skipBtn->onClick().AddListener([this] { OnClickSkip(); });
    }
    if (orderImage) {
        orderImage->transform()->SetLocalScale(Vec3::zero());
        orderImage->SetColor(kClearBlack);
    }
}

void IntroPanel::OnPanelOpen(const std::vector<std::any>&) {
    // An earlier opening's ending is undone, so each opening plays the whole introduction.
    CancelTimers();
    m_Ending = false;
    if (skipBtn) {
        // A tween still running would overwrite the scale set next.
        Engine::Tweens::Kill(skipBtn->transform());
        skipBtn->transform()->SetLocalScale(Vec3::zero());
    }
    if (orderImage) {
        Engine::Tweens::Kill(orderImage.get());
        orderImage->transform()->SetLocalScale(Vec3::zero());
        orderImage->SetColor(kClearBlack);
    }
    // Clears the text an earlier ending left, which could otherwise show before the next fade is
    // done.
    if (orderText) orderText->SetText("");

    Vantrel::AudioMgr::S().Stop(AudioDefine::BGM);
    if (videoPlayer) videoPlayer->Play();
    const Engine::Ref<IntroPanel> self(this);
    m_SkipTimer = Vantrel::Timer::S().Post2Really(
        this,
        [self](int) {
            if (!self) return;
            // The timer has fired, so its id is forgotten and no later cancel uses it.
            self->m_SkipTimer = -1;
            if (self->skipBtn) Engine::Tweens::Scale(self->skipBtn->transform(), Vec3::one(), kSkipGrow);
        },
        kSkipDelay);
}

void IntroPanel::OnPanelClose() {
    if (videoPlayer) videoPlayer->Stop();
    CancelTimers();
    if (skipBtn) Engine::Tweens::Kill(skipBtn->transform());
    if (orderImage) Engine::Tweens::Kill(orderImage.get());
}

void IntroPanel::OnClickSkip() {
    BeginEnding();
}

void IntroPanel::EndReached(Engine::VideoPlayer&) {
    BeginEnding();
}

void IntroPanel::BeginEnding() {
    // Skip can be pressed and the clip can end in the same opening; the second call stops here, so
    // only one stage start is queued.
    if (m_Ending) return;
    m_Ending = true;
    if (videoPlayer) videoPlayer->Stop();
    // A clip that ends before the 25 seconds are over would otherwise let Skip grow in during the
    // ending.
    CancelTimerIndex(m_SkipTimer);
    if (skipBtn) {
        Engine::Tweens::Kill(skipBtn->transform());
        Engine::Tweens::Scale(skipBtn->transform(), Vec3::zero(), kSkipShrink);
    }
    // Without an image there is no fade to wait for, so the order step follows at once.
    if (!orderImage) {
        ShowOrder();
        return;
    }
    // Scaled up while its colour is still fully transparent; the fade then raises alpha from 0 to
    // 1. Skip pressed at 30 seconds gives full black at about 31 and the stage start at about 33.
    orderImage->transform()->SetLocalScale(Vec3::one());
    const Engine::Ref<IntroPanel> self(this);
    Engine::Tweens::ColorTo(orderImage.get(), Engine::Color::black(), kFadeTime).OnComplete([self] {
        if (self) self->ShowOrder();
    });
}

void IntroPanel::ShowOrder() {
    if (orderText) {
        const auto table = LanguageTable::S();
        orderText->SetText(table ? table->GetValueByKey("UI_IntroOrder") : std::string());
    }
    const Engine::Ref<IntroPanel> self(this);
    m_OrderTimer = Vantrel::Timer::S().Post2Really(
        this,
        [self](int) {
            if (!self) return;
            self->m_OrderTimer = -1;
            StartMainStage(1, 1, "IntroPanel");
        },
        kOrderWait);
}

void IntroPanel::CancelTimers() {
    CancelTimerIndex(m_SkipTimer);
    CancelTimerIndex(m_OrderTimer);
}
