#pragma once
// Builds a value tween on a scene component: the component is its target and its liveness ends the tween.
#include "engine/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"

namespace Engine::Tweens {

template <class T, class Target>
Tween MakeTargetTween(Target* target, std::function<T()> get, std::function<void(const T&)> set, const T& to,
                      float duration, typename ValueTween<T>::EndResolver resolve = nullptr) {
    if (!target) return Tween();
    auto core = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to, duration, DefaultEase());
    if (resolve) core->SetEndResolver(std::move(resolve));
    core->SetTarget(target);
    core->SetAlive([ref = Ref<Target>(target)] { return ref.alive(); });
    Manager().Add(core);
    return Tween(core);
}

} // namespace Engine::Tweens
