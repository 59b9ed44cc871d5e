/*
 * Builds a skeleton's pose in two stages. SetToSetupPose and ApplyAnimation change only local bone
 * values and slot alphas; UpdateWorldTransform then combines the local values along the parent
 * chain, so BoneTransform shows a change only after that last call.
 */
#include "engine/fx/Skeleton.h"

namespace Engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_Data(std::move(data)) {
    // All three arrays are indexed like the data's bones and slots, so their sizes must keep
    // matching it. The data must not be null.
    m_Bones.resize(m_Data->bones().size());
    m_SlotAlpha.resize(m_Data->slots().size());
    m_World.resize(m_Data->bones().size());
    SetToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::SetToSetupPose() {
    const auto& setup = m_Data->bones();
    for (size_t i = 0; i < setup.size(); ++i)
        m_Bones[i] = {setup[i].position, setup[i].rotation, setup[i].scale};
    const auto& slots = m_Data->slots();
    for (size_t i = 0; i < slots.size(); ++i)
        m_SlotAlpha[i] = slots[i].color.a;
}

void Skeleton::ApplyAnimation(const AnimationData& animation, double time, float alpha) {
    const auto& setup = m_Data->bones();
    for (const BoneTimeline& timeline : animation.bones) {
        const BoneData& base = setup[static_cast<size_t>(timeline.bone)];
        BonePose& pose = m_Bones[static_cast<size_t>(timeline.bone)];
        // The target is setup plus key, and the current pose moves towards it by alpha. With setup
        // 30, key 20, current 10 and alpha 0.5 the result is 10 + (50 - 10) * 0.5 = 30. A property
        // without keys keeps its current value.
        if (!timeline.rotate.empty())
            pose.rotation =
                LerpUnclamped(pose.rotation, base.rotation + timeline.rotate.Sample(time).x, alpha);
        if (!timeline.translate.empty())
            pose.position =
                Vec2::LerpUnclamped(pose.position, base.position + timeline.translate.Sample(time), alpha);
        if (!timeline.scale.empty())
            pose.scale =
                Vec2::LerpUnclamped(pose.scale, Vec2::Scale(base.scale, timeline.scale.Sample(time)), alpha);
    }
    const auto& slots = m_Data->slots();
    for (const SlotTimeline& timeline : animation.slots) {
        float& value = m_SlotAlpha[static_cast<size_t>(timeline.slot)];
        if (!timeline.alpha.empty())
            value = LerpUnclamped(
                value, slots[static_cast<size_t>(timeline.slot)].color.a * timeline.alpha.Sample(time).x,
                alpha);
    }
}

void Skeleton::UpdateWorldTransform() {
    const auto& setup = m_Data->bones();
    for (size_t i = 0; i < setup.size(); ++i) {
        const BonePose& pose = m_Bones[i];
        Affine local = Affine::TRS(Vec3(pose.position), Vec3(0.0f, 0.0f, pose.rotation),
                                   Vec3(pose.scale.x, pose.scale.y, 1.0f));
        // Reads the parent's result from this same pass, which works because a parent's index is
        // lower than its child's.
        m_World[i] = setup[i].parent < 0 ? local : m_World[static_cast<size_t>(setup[i].parent)] * local;
    }
}

} // namespace Engine
