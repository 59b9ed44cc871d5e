#pragma once
// AnswerController: one slot of the items-to-find bar: the item's picture from the stage atlas, a lock
// icon while it is not found and two filled marks once it is. It sits on a child of the pooled slot object.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/prefab/PrefabFields.h"

#include <string>

namespace Engine {
class Transform;
}

class AnswerController : public Engine::Behaviour {
public:
    void LayoutFields(Engine::PrefabFields& fields);

    // Sets the slot up, locked, for the image `name` of `scene`.
    void SetProp(const std::string& scene, const std::string& name);
    void SetUnlock() { unLock = true; }
    // Shows the slot as found: the lock goes, the marks fill in 0.2 s.
    void SetUnlockView();
    // Shows the slot as found at once (an item found before the bar opened).
    void ShowFound();
    // Puts the object back under the parent and at the local position it had when it was set up.
    void Back2InitPos();

    bool UnLock() const { return unLock; }

    Engine::Transform* getedTrans = nullptr;
    Engine::Transform* getedArrowTrans = nullptr;
    Engine::Transform* lockTrans = nullptr;
    std::string answerName;
    Engine::Transform* parTrans = nullptr;
    Engine::Vec3 initPos;
    bool unLock = false;

    static constexpr float kFillTime = 0.2f;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    // The lock hidden and both marks shown (their fill aside).
    void ShowMarks();
};
