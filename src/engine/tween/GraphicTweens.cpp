// Tweens of UI graphics and canvas groups: alpha, colour and fill amount.
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/tween/TargetTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine::Tweens {

namespace {

// Each write reads the current colour and replaces its alpha alone, so a red, green or blue change
// made elsewhere during the fade survives. The lambdas hold a raw pointer; the liveness check that
// MakeTargetTween installs stops them from being run once the graphic is gone.
Tween FadeGraphic(Graphic* g, float alpha, float duration) {
    return MakeTargetTween<float>(
        g, [g] { return g->color().a; },
        [g](const float& a) {
            Color c = g->color();
            c.a = a;
            g->SetColor(c);
        },
        alpha, duration);
}

// Writes alpha along with the other channels, so a fade running on the same graphic competes with
// it for that channel.
Tween ColorGraphic(Graphic* g, const Color& to, float duration) {
    return MakeTargetTween<Color>(
        g, [g] { return g->color(); }, [g](const Color& c) { g->SetColor(c); }, to, duration);
}

} // namespace

// A null image stays null when converted to Graphic*, so the result is an empty handle.
Tween Fade(Image* image, float alpha, float duration) {
    return FadeGraphic(image, alpha, duration);
}

Tween Fade(Text* text, float alpha, float duration) {
    return FadeGraphic(text, alpha, duration);
}

Tween Fade(CanvasGroup* group, float alpha, float duration) {
    return MakeTargetTween<float>(
        group, [group] { return group->alpha(); }, [group](const float& a) { group->SetAlpha(a); }, alpha,
        duration);
}

Tween ColorTo(Image* image, const Color& to, float duration) {
    return ColorGraphic(image, to, duration);
}

Tween ColorTo(Text* text, const Color& to, float duration) {
    return ColorGraphic(text, to, duration);
}

Tween FillAmount(Image* image, float to, float duration) {
    return MakeTargetTween<float>(
        image, [image] { return image->fillAmount(); }, [image](const float& v) { image->SetFillAmount(v); },
        to, duration);
}

} // namespace Engine::Tweens
