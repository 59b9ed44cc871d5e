/*
 * Loads and copies an animation's template, finds the skeletal-animation component on the copy and
 * lists the unit. No timer is set and no animation is started here: a unit stays listed until
 * someone recycles it, directly or by id. Its reset then calls Forget, which drops the list's
 * reference.
 */
#include "services/audio/SpineMgr.h"

#include "services/audio/EffectTemplate.h"
#include "services/resources/ResLoader.h"

#include <algorithm>

namespace Vantrel {

std::shared_ptr<SpineUnit> SpineMgr::Make(const std::string& name, const Engine::Vec3& position,
                                          Engine::Transform* parent) {
    std::shared_ptr<SpineUnit> unit = SpineUnit::Allocate();
    unit->m_ResLoader = ResLoader::Allocate();
    unit->m_Name = name;
    unit->m_SpineGo = CopyEffectTemplate(unit->m_ResLoader->LoadSync(name), position, parent);
    // Without a copy the component reference is not set here, and the unit's animation calls then
    // return null.
    if (Engine::GameObject* copy = unit->m_SpineGo.get())
        unit->m_SkeletonAnimation = copy->GetComponentInChildren<Engine::SkeletonAnimation>();
    m_SpineUnitList.push_back(unit);
    return unit;
}

std::shared_ptr<SpineUnit> SpineMgr::PlaySpine(const std::string& spineName, const Engine::Vec3& Pos) {
    return Make(spineName, Pos, nullptr);
}

int SpineMgr::PlaySpineWithParent(const std::string& spineName, const Engine::Vec3& Pos,
                                  Engine::Transform* parTrans) {
    return Make(spineName, Pos, parTrans)->id();
}

void SpineMgr::RecycleSpine(int id) {
    // The local reference keeps the unit alive after its reset has taken it off the list.
    if (std::shared_ptr<SpineUnit> unit = GetSpineUnit(id)) unit->Recycle2Cache();
}

std::shared_ptr<SpineUnit> SpineMgr::GetSpineUnit(int id) const {
    const auto found = std::find_if(m_SpineUnitList.begin(), m_SpineUnitList.end(),
                                    [id](const auto& unit) { return unit->id() == id; });
    return found == m_SpineUnitList.end() ? nullptr : *found;
}

void SpineMgr::Forget(const SpineUnit& unit) {
    std::erase_if(m_SpineUnitList, [&unit](const auto& listed) { return listed.get() == &unit; });
}

} // namespace Vantrel
