/*
 * Keeps the top bar in step with the game: the HP text follows HPChange while the bar is open, and
 * the pen hint pops up on its event from set-up to destruction. Opening brings everything back to
 * a known state, with the history and the pen at scale 0. A flag for each subscription keeps
 * registering and unregistering paired over repeated opening, closing and destruction.
 */
#include "stage/overlay/GamingTop.h"

#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "stage/dialogue/ReviewPanel.h"

#include <string>

void GamingTop::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("hpTxt", hpTxt);
    fields.Reference("settingBtn", settingBtn);
    fields.Reference("reviewBtn", reviewBtn);
    fields.Reference("penTrans", penTrans);
    fields.Reference("reviewPanel", reviewPanel);
}

void GamingTop::OnPanelInit() {
    if (reviewPanel)
        reviewPanel->PanelInit(reviewBtn ? reviewBtn->transform()->position() : transform()->position());
    if (settingBtn) settingBtn->onClick().AddListener([this] { OnClickSetting(); });
    if (reviewBtn) reviewBtn->onClick().AddListener([this] { OnClickReview(); });
    if (!m_PenListening) {
        m_PenListening = true;
        Vantrel::EventSystem::S().Register(Vantrel::GEID::ShowStroyPenTip, this,
                                           &GamingTop::OnShowStroyPenTip);
    }
}

void GamingTop::OnPanelOpen(const std::vector<std::any>&) {
    if (reviewPanel) {
        reviewPanel->PanelOpen();
        // Set after PanelOpen, so the pop-up starts at scale 0 whatever opening does to its scale;
        // OnClickReview asks for it later.
        reviewPanel->transform()->SetLocalScale(Engine::Vec3::zero());
    }
    if (penTrans) {
        // A pen animation left from before would scale the pen up again after it is hidden.
        Engine::Tweens::Kill(penTrans);
        penTrans->SetLocalScale(Engine::Vec3::zero());
    }
    // Changes of HP are missed while the bar is closed, so the text is refreshed on every opening.
    ShowHp();
    if (!m_HpListening) {
        m_HpListening = true;
        Vantrel::EventSystem::S().Register(Vantrel::GEID::HPChange, this, &GamingTop::OnHPChange);
    }
}

void GamingTop::OnPanelClose() {
    if (reviewPanel) reviewPanel->PanelClose();
    if (m_HpListening) {
        m_HpListening = false;
        Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::HPChange, this, &GamingTop::OnHPChange);
    }
}

// Called by OnDestroy and by the destructor; the cleared flags turn the second call into nothing.
void GamingTop::StopListening() {
    if (m_HpListening)
        Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::HPChange, this, &GamingTop::OnHPChange);
    if (m_PenListening)
        Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::ShowStroyPenTip, this,
                                             &GamingTop::OnShowStroyPenTip);
    m_HpListening = m_PenListening = false;
}

void GamingTop::OnDestroy() {
    StopListening();
    AbstractPanel::OnDestroy();
}

GamingTop::~GamingTop() {
    StopListening();
}

void GamingTop::ShowHp() {
    // Shows 0 when there is no player data.
    if (hpTxt) hpTxt->SetText(std::to_string(PlayerData::S ? PlayerData::S->Hp() : 0));
}

void GamingTop::OnHPChange(int, const Vantrel::EventParams&) {
    ShowHp();
}

void GamingTop::OnShowStroyPenTip(int, const Vantrel::EventParams&) {
    if (!penTrans) return;
    // A second hint restarts the animation instead of leaving two tweens on one scale. The pen
    // shrinks from 10 times its size to 1 in 0.3 s and then stays until the bar opens again.
    Engine::Tweens::Kill(penTrans);
    penTrans->SetLocalScale(Engine::Vec3::one() * kPenStartScale);
    Engine::Tweens::Scale(penTrans, 1.0f, kPenTime);
}

void GamingTop::OnClickReview() {
    if (reviewPanel) reviewPanel->ShowPanel();
}

void GamingTop::OnClickSetting() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
    Vantrel::UIMgr::S().OpenPanelTop(Vantrel::UIID::SettingPanel);
}
