/*
 * Wraps the component found on the copy so that animation calls on a unit without one give null,
 * and undoes the whole placement when the unit is reset.
 */
#include "services/audio/SpineUnit.h"

#include "core/pool/ObjectPool.h"
#include "services/audio/SpineMgr.h"
#include "services/resources/ResLoader.h"

namespace Vantrel {

std::shared_ptr<SpineUnit> SpineUnit::Allocate() {
    std::shared_ptr<SpineUnit> unit = ObjectPool<SpineUnit>::S().Allocate();
    unit->m_ID = s_NextID++;
    return unit;
}

Engine::AnimationState* SpineUnit::spineAnimationState() const {
    Engine::SkeletonAnimation* animation = m_SkeletonAnimation.get();
    return animation ? animation->state() : nullptr;
}

std::shared_ptr<Engine::TrackEntry> SpineUnit::SetAnimation(int trackIndex, std::string_view animationName,
                                                            bool loop) {
    Engine::SkeletonAnimation* animation = m_SkeletonAnimation.get();
    return animation ? animation->SetAnimation(trackIndex, animationName, loop) : nullptr;
}

void SpineUnit::OnCacheReset() {
    std::shared_ptr<SpineUnit> self = shared_from_this();
    SpineMgr::S().Forget(*this);
    // The state is reached through the component reference, so the tracks are cleared before that
    // reference and the copy go.
    if (Engine::AnimationState* state = spineAnimationState()) state->ClearTracks();
    m_SkeletonAnimation.reset();
    if (Engine::GameObject* copy = m_SpineGo.get()) Engine::Destroy(copy);
    m_SpineGo.reset();
    // Moving the loader out leaves the pooled unit without one, and it is returned only after the
    // copy made from its template was handed over for destruction.
    if (std::shared_ptr<ResLoader> loader = std::move(m_ResLoader)) loader->Recycle2Cache();
}

void SpineUnit::Recycle2Cache() {
    ObjectPool<SpineUnit>::S().Recycle(shared_from_this());
}

} // namespace Vantrel
