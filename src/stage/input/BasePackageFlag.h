#pragma once
// BasePackageFlag: the base of the tappable flags inside the item-use widget of a scene. The input systems
// find flags under the pointer and call their TriggerEvent; a flag reports which of the three widget parts
// it is, which sets the order in which flags on one element are tried.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

class SceneGroup;

class BasePackageFlag : public Engine::Behaviour {
public:
    // The widget parts, in the order the pick tries them.
    enum class FlagKind { Choice, Left, Right, None };

    // Whether sceneGroup is the scene group the in-stage scene panel shows.
    bool CheckCurSceneGroup() const;
    void SetSceneGroup(SceneGroup* group);
    virtual void TriggerEvent() {}

    FlagKind flagKind() const { return m_Kind; }

    // The scene group whose widget holds the flag.
    Engine::Ref<SceneGroup> sceneGroup;

protected:
    explicit BasePackageFlag(FlagKind kind = FlagKind::None) : m_Kind(kind) {}

private:
    FlagKind m_Kind;
};
