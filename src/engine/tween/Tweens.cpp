/*
 * Builds tween cores, registers them with the app's TweenManager and returns handles that share
 * the same core. The core is already in the manager's list when the caller gets the handle, but it
 * first advances at a later update, which leaves time to configure it.
 */
#include "engine/tween/Tweens.h"

#include "engine/assets/AppService.h"
#include "engine/tween/ValueTween.h"

namespace Engine::Tweens {

namespace {

// Waits its duration and then completes; the callback is its completion.
class DelayCore final : public TweenCore {
public:
    explicit DelayCore(float delay) : TweenCore(delay, Ease::Linear) {}

protected:
    void OnStart() override {}
    void Apply(float) override {}
};

} // namespace

TweenManager& Manager() {
    return AppService<TweenManager>();
}

void SetDefaultEase(Ease ease) {
    Manager().SetDefaultEase(ease);
}

Ease DefaultEase() {
    return Manager().defaultEase();
}

Tween To(std::function<float()> get, std::function<void(const float&)> set, float to, float duration) {
    // A missing accessor gives an empty handle and registers nothing, because calling an empty
    // std::function would throw once the tween runs.
    if (!get || !set) return Tween();
    // The default ease is read now, so a later SetDefaultEase does not change this tween.
    auto core =
        std::make_shared<ValueTween<float>>(std::move(get), std::move(set), to, duration, DefaultEase());
    Manager().Add(core);
    return Tween(core);
}

Sequence NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    Manager().Add(core);
    return Sequence(core);
}

Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto core = std::make_shared<DelayCore>(delay);
    core->SetOnComplete(std::move(callback));
    core->SetIgnoreTimeScale(ignoreTimeScale);
    Manager().Add(core);
    return Tween(core);
}

int Kill(const void* target, bool complete) {
    auto manager = FindAppService<TweenManager>();
    // With no manager there is nothing to kill, so the count is 0.
    return manager ? manager->Kill(target, complete) : 0;
}

} // namespace Engine::Tweens
