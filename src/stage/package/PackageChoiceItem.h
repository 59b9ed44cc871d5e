#pragma once
// PackageChoiceItem: the item-use widget beside a scene object: a small carousel over the inventory with
// arrows, two turning rings and a lock symbol while the inventory is empty. Offering the expected item runs
// the owner's callback; a wrong one shakes the widget and is reported.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {
class Image;
class Transform;
} // namespace Engine
class SceneGroup;
class TriggerPackageData;

class PackageChoiceItem : public Engine::Behaviour {
public:
    static constexpr float kSlideDis = 130.0f;
    static constexpr float kSlideTime = 0.2f;
    static constexpr float kRingTime = 3.0f;
    static constexpr float kShakeNear = 4.0f;
    static constexpr float kShakeFar = 8.0f;
    static constexpr float kShakeStep = 0.04f;
    static constexpr int kShakeLoops = 3;

    void LayoutFields(Engine::PrefabFields& fields);
    // A copy of the template points at its own parts.
    void OnCloned(const Engine::CloneMap& map) override;

    // Starts at the first item; every flag of the widget takes the scene group.
    void Init(SceneGroup* sceneGroup);
    void SetData(const TriggerPackageData* data, std::function<void()> action);
    void SetShow(bool active);
    void OnClickChoice();
    void OnClickChangePackage(bool bLeft);
    void ClickError();
    void SetAnim();

    // The item shown, or nothing when the index is outside the inventory.
    std::optional<std::string> curSprite() const;
    Engine::Image* prepareImage() const;
    const TriggerPackageData* CurTriggerData() const { return curTriggerData; }

    Engine::Transform* leftBtn = nullptr;
    Engine::Transform* rightBtn = nullptr;
    Engine::Image* showImage0 = nullptr;
    Engine::Image* showImage1 = nullptr;
    Engine::Transform* insideTrans = nullptr;
    Engine::Transform* outsideTrans = nullptr;
    Engine::Transform* arrowLeftTrans = nullptr;
    Engine::Transform* arrowRightTrans = nullptr;
    Engine::Transform* arrowUpTrans = nullptr;
    Engine::Transform* arrowDownTrans = nullptr;
    Engine::Transform* unLockTrans = nullptr;
    Engine::Transform* lockTrans = nullptr;
    float initDis = 70.0f;

    Engine::Image* curShowImage = nullptr;
    const TriggerPackageData* curTriggerData = nullptr;
    int savePackageListIndex = 0;
    std::function<void()> callback;
    Engine::Sequence errorSequence;

protected:
    void OnDestroy() override;

private:
    void SuitArrows();
    void KillAnim();

    SceneGroup* m_SceneGroup = nullptr;
};
