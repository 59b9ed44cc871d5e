#pragma once
// SkeletonAnimation: shows a skeleton on a canvas and plays its animations on the scaled clock. The skeleton
// is set directly or named (resolved from the loaded bundles and the resources folder when the object
// wakes); each slot draws its sprite at its bone, tinted by the component's colour and the slot's alpha.
#include "engine/Graphic.h"
#include "engine/Sprite.h"
#include "engine/fx/AnimationState.h"
#include "engine/fx/Skeleton.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SkeletonAnimation : public Graphic {
public:
    SkeletonAnimation() = default;
    // A copy shows the same skeleton from its setup pose, with nothing playing.
    SkeletonAnimation(const SkeletonAnimation& other);

    const std::string& skeletonName() const { return m_SkeletonName; }
    // The name is looked up when the object wakes (and at once when it is already awake).
    void SetSkeletonName(std::string name);
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    bool valid() const { return m_State != nullptr; }

    // Null until a skeleton is set.
    AnimationState* state() const { return m_State.get(); }
    Skeleton* skeleton() const { return m_Skeleton.get(); }
    // Starts an animation on a track; null without a skeleton or for an unknown name.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);

    float timeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }

    void OnDraw(RenderContext& context) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Resolve();

    std::string m_SkeletonName;
    float m_TimeScale = 1.0f;
    bool m_Awake = false;
    std::shared_ptr<const SkeletonData> m_Data;
    std::shared_ptr<Skeleton> m_Skeleton;
    std::shared_ptr<AnimationState> m_State;
    std::vector<SpritePtr> m_SlotSprites;
};

} // namespace Engine
