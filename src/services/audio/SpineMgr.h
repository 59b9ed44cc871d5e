// SpineMgr: places one-off skeletal animations by name. Each call loads the animation's template through a
// new loader, copies it into the scene and hands back a pooled unit that owns the copy and the loader; the
// caller starts the animation and returns the unit when it is done.
#pragma once

#include "core/singleton/Singleton.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "services/audio/SpineUnit.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel {

class SpineMgr : public Singleton<SpineMgr> {
public:
    // The animation's object at world position `Pos`.
    std::shared_ptr<SpineUnit> PlaySpine(const std::string& spineName, const Engine::Vec3& Pos);
    // Under `parTrans` at local position `Pos`; the unit's id.
    int PlaySpineWithParent(const std::string& spineName, const Engine::Vec3& Pos,
                            Engine::Transform* parTrans);
    // The handed-out unit with that id goes back to its pool; nothing for an unknown id.
    void RecycleSpine(int id);
    std::shared_ptr<SpineUnit> GetSpineUnit(int id) const;

    // Takes a unit that went back to its pool off the list.
    void Forget(const SpineUnit& unit);

private:
    friend class Singleton<SpineMgr>;
    SpineMgr() = default;

    std::shared_ptr<SpineUnit> Make(const std::string& name, const Engine::Vec3& position,
                                    Engine::Transform* parent);

    std::vector<std::shared_ptr<SpineUnit>> m_SpineUnitList;
};

} // namespace Vantrel
