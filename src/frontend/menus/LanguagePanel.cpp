/*
 * Shows the current language as one of two labels that slide sideways, and switches it on a button
 * press. Place holds the whole layout rule: opening uses it without animation, OnClickRight with a
 * slide before the language is switched. Both labels move by animX, so OnPanelInit has to set it
 * before the first Place.
 */
#include "frontend/menus/LanguagePanel.h"

#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/i18n/I18NMgr.h"

#include <string>

namespace {

void SetX(Engine::Transform* t, float x) {
    if (!t) return;
    const Engine::Vec3 p = t->localPosition();
    t->SetLocalPosition({x, p.y, 0.0f});
}

void SlideX(Engine::Transform* t, float x) {
    if (!t) return;
    // Ends the slide of an earlier press, so two tweens don't pull the label to different places.
    Engine::Tweens::Kill(t);
    Engine::Tweens::LocalMoveX(t, x, LanguagePanel::kSlideTime)
        .SetEase(Engine::Ease::Linear)
        .SetIgnoreTimeScale(true);
}

// Hides by zero scale; the button's object stays active.
void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (Engine::Button* b = button.get())
        b->transform()->SetLocalScale(shown ? Engine::Vec3::one() : Engine::Vec3::zero());
}

} // namespace

void LanguagePanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("closeBtn", closeBtn);
    fields.Reference("Left18Btn", Left18Btn);
    fields.Reference("Right18Btn", Right18Btn);
    fields.Reference("englishTrans", englishTrans);
    fields.Reference("chineseTrans", chineseTrans);
}

void LanguagePanel::OnPanelInit() {
    if (closeBtn) closeBtn->onClick().AddListener([this] { OnClickClose(); });
    if (Left18Btn) Left18Btn->onClick().AddListener([this] { OnClickRight(false); });
    if (Right18Btn) Right18Btn->onClick().AddListener([this] { OnClickRight(true); });
    animX = 300.0f;
}

void LanguagePanel::OnPanelOpen(const std::vector<std::any>&) {
    Place(Vantrel::I18NMgr::S().language() == Vantrel::I18NMgr::kChineseSimplified, false);
}

void LanguagePanel::Place(bool chinese, bool animate) {
    // With animX at 300, Chinese puts the English and Chinese labels at -300 and 0, English puts
    // them at 0 and 300, so exactly one sits at 0.
    const float english = chinese ? -animX : 0.0f;
    const float other = chinese ? 0.0f : animX;
    if (animate) {
        SlideX(englishTrans, english);
        SlideX(chineseTrans, other);
    } else {
        SetX(englishTrans, english);
        SetX(chineseTrans, other);
    }
    // Only the button that leads to the other language is shown.
    SetShown(Left18Btn, chinese);
    SetShown(Right18Btn, !chinese);
}

void LanguagePanel::OnClickRight(bool b) {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
    Place(b, true);
    Vantrel::I18NMgr::S().SwitchLanguage(b ? Vantrel::I18NMgr::kChineseSimplified
                                           : Vantrel::I18NMgr::kEnglish);
}

void LanguagePanel::OnClickClose() {
    PanelClose();
}

void LanguagePanel::OnDestroy() {
    // The slides target the labels, not the panel, so they are stopped here before the panel is
    // torn down.
    for (Engine::Transform* label : {englishTrans, chineseTrans})
        if (label) Engine::Tweens::Kill(label);
    AbstractPanel::OnDestroy();
}
