#include "stage/runtime/EffectController.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "stage/panels/GamingPanel.h"
#include "stage/panels/SceneGroup.h"

#include <iterator>
#include <map>
#include <vector>

namespace {

// The shakes running on each target and where it rested before the first of them: a shake started while
// another runs would otherwise take the shaken offset as its rest and leave the target there.
struct Rest {
    Engine::Vec3 position;
    std::vector<Engine::Tween> shakes;
};
std::map<const Engine::Transform*, Rest> s_Rests;

// The resting position of the target, for a shake starting on it now.
Engine::Vec3 RestOf(Engine::Transform* target, const Engine::Tween& shake) {
    for (auto it = s_Rests.begin(); it != s_Rests.end();) {
        std::erase_if(it->second.shakes, [](const Engine::Tween& t) { return !t.IsActive(); });
        it = it->second.shakes.empty() ? s_Rests.erase(it) : std::next(it);
    }
    Rest& rest = s_Rests[target];
    if (rest.shakes.empty()) rest.position = target->localPosition();
    rest.shakes.push_back(shake);
    return rest.position;
}

// A screen shake moves the scene the object lives in, and only while that scene is the one shown and at
// rest: a scene slid away, or one still sliding in, is never moved by it.
Engine::Transform* TargetOf(const EffectData& entry, Engine::Transform* own, SceneGroup* scene) {
    switch (entry.effectType) {
    case EffectType::ScreenShake: {
        const GamingPanel* panel = GamingPanel::S();
        if (!scene || !panel || panel->curSceneGroup.get() != scene || panel->Sliding()) return nullptr;
        return scene->transform();
    }
    case EffectType::SelfShake:
        return own;
    }
    return nullptr;
}

} // namespace

void EffectController::Turn2AppointState(int stateIndex) {
    SetCurrentState(stateIndex);
    if (!Data()) return;
    for (const auto& [index, entry] : Data()->AllEffectDataMap) {
        if (entry.StateIndex != stateIndex) continue;
        StartShake(entry);
        Vantrel::Log::I("EffectController<color=red>{0}</color>Turn2AppointState:{1}", name(), stateIndex);
    }
}

void EffectController::StartShake(const EffectData& entry) {
    Engine::Transform* target = TargetOf(entry, transform(), DependSceneGroup);
    if (!target) return;
    Engine::ShakeSettings settings;
    settings.strength = entry.VecValue.Arr2Vector3();
    settings.vibrato = 10;
    settings.randomness = 90;
    settings.snapping = false;
    settings.fadeOut = true;
    Engine::Tween shake = Engine::Tweens::ShakePosition(target, entry.FloatValue, settings);
    const Engine::Vec3 rest = RestOf(target, shake);
    shake.SetEase(Engine::Ease::Linear).OnComplete([ref = Engine::Ref<Engine::Transform>(target), rest] {
        if (Engine::Transform* t = ref.get()) t->SetLocalPosition(rest);
    });
}
