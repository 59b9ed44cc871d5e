// SpineUnit: one skeletal animation placed in the scene: the copy of its template, the skeletal-animation
// component found on it and the loader holding the template. Pooled and returned by its user; returning
// it clears the animation state, destroys the copy, gives the loader back and takes it off the manager's
// list.
#pragma once

#include "core/pool/ICacheAble.h"
#include "core/pool/ICacheType.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/fx/AnimationState.h"
#include "engine/fx/SkeletonAnimation.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vantrel {

class ResLoader;

class SpineUnit : public ICacheAble, public ICacheType, public std::enable_shared_from_this<SpineUnit> {
public:
    // The next id to hand out; the first unit taken gets 0.
    static inline int s_NextID = 0;

    // A unit from the pool with the next id.
    static std::shared_ptr<SpineUnit> Allocate();

    int id() const { return m_ID; }
    const std::string& name() const { return m_Name; }
    // The copy; null when the name loaded no template.
    Engine::GameObject* SpineGo() const { return m_SpineGo.get(); }
    // The skeletal-animation component on the copy or its first descendant with one, and its state.
    Engine::SkeletonAnimation* skeletonAnimation() const { return m_SkeletonAnimation.get(); }
    Engine::AnimationState* spineAnimationState() const;

    // Starts the animation on the track, replacing what it played; the entry's completion can be listened
    // to. Null without a skeletal-animation component or for an unknown animation.
    std::shared_ptr<Engine::TrackEntry> SetAnimation(int trackIndex, std::string_view animationName,
                                                     bool loop);

    void OnCacheReset() override;
    bool cacheFlag() const override { return m_CacheFlag; }
    void setCacheFlag(bool value) override { m_CacheFlag = value; }
    void Recycle2Cache() override;

private:
    friend class SpineMgr;

    int m_ID = -1;
    std::string m_Name;
    std::shared_ptr<ResLoader> m_ResLoader;
    Engine::Ref<Engine::GameObject> m_SpineGo;
    Engine::Ref<Engine::SkeletonAnimation> m_SkeletonAnimation;
    bool m_CacheFlag = false;
};

} // namespace Vantrel
