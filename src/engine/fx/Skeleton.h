#pragma once
// The live pose of one skeleton: local bone values (set from the setup pose, then changed by animations),
// slot alphas, and the bones' transforms relative to the skeleton's own origin.
#include "engine/Math.h"
#include "engine/fx/SkeletonData.h"

#include <memory>
#include <vector>

namespace Engine {

struct BonePose {
    Vec2 position;
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *m_Data; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return m_Data; }

    std::vector<BonePose>& bones() { return m_Bones; }
    const std::vector<BonePose>& bones() const { return m_Bones; }
    std::vector<float>& slotAlphas() { return m_SlotAlpha; }
    const std::vector<float>& slotAlphas() const { return m_SlotAlpha; }

    void SetToSetupPose();
    // Poses an animation at `time` (seconds into it), blended over the current pose by `alpha`.
    void ApplyAnimation(const AnimationData& animation, double time, float alpha);
    // Recomputes every bone's transform, parents first.
    void UpdateWorldTransform();
    const Affine& BoneTransform(int bone) const { return m_World[static_cast<size_t>(bone)]; }

private:
    std::shared_ptr<const SkeletonData> m_Data;
    std::vector<BonePose> m_Bones;
    std::vector<float> m_SlotAlpha;
    std::vector<Affine> m_World;
};

} // namespace Engine
