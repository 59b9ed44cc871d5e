/*
 * Owns a skeleton pose and the animation state that drives it, and draws one textured quad per
 * visible slot. SetSkeletonData rebuilds pose, state and sprite list together, so they always
 * belong to the same data. Update advances the state and applies it to the pose, which OnDraw then
 * reads.
 */
#include "engine/fx/SkeletonAnimation.h"

#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/assets/AssetFinder.h"
#include "engine/render/RenderContext.h"

namespace Engine {

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Graphic(other), m_SkeletonName(other.m_SkeletonName), m_TimeScale(other.m_TimeScale) {
    // Builds a separate pose and state for the copy, so only the read-only data is shared.
    if (other.m_Data) SetSkeletonData(other.m_Data);
}

void SkeletonAnimation::SetSkeletonName(std::string name) {
    m_SkeletonName = std::move(name);
    if (m_Awake) Resolve();
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    m_Data = std::move(data);
    m_Skeleton = m_Data ? std::make_shared<Skeleton>(m_Data) : nullptr;
    m_State = m_Data ? std::make_shared<AnimationState>(m_Data) : nullptr;
    m_SlotSprites.clear();
    if (!m_Data) return;
    // Adds one entry per slot, found or not, because OnDraw uses the slot's index to pick its
    // sprite.
    for (const SlotData& slot : m_Data->slots())
        m_SlotSprites.push_back(FindSprite(slot.sprite));
}

void SkeletonAnimation::Resolve() {
    if (m_SkeletonName.empty()) return;
    auto data = FindLoadedAsset<SkeletonData>(m_SkeletonName);
    if (!data) {
        ConsoleWrite(ConsoleLevel::Error,
                     "SkeletonAnimation on " + name() + ": no skeleton \"" + m_SkeletonName + "\"");
        return;
    }
    SetSkeletonData(std::move(data));
}

void SkeletonAnimation::Awake() {
    m_Awake = true;
    if (!m_Data) Resolve();
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view animation,
                                                            bool loop) {
    if (!m_State) return nullptr;
    auto entry = m_State->SetAnimation(track, animation, loop);
    if (!entry)
        ConsoleWrite(ConsoleLevel::Warning,
                     "SkeletonAnimation on " + name() + ": no animation \"" + std::string(animation) + "\"");
    return entry;
}

void SkeletonAnimation::Update() {
    // Held here: a completion callback may replace the skeleton while its state is updating.
    auto state = m_State;
    if (!state) return;
    state->Update(Time::deltaTime() * m_TimeScale);
    // Reads the members again instead of the held state, so a skeleton swapped in by a callback is
    // posed by its own state, and a removed one is skipped.
    if (m_State && m_Skeleton) m_State->Apply(*m_Skeleton);
}

void SkeletonAnimation::OnDraw(RenderContext& context) {
    if (!m_Skeleton || color().a <= 0.0f) return;
    const Affine toWorld = transform()->localToWorldMatrix();
    const auto& slots = m_Data->slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        const SpritePtr& sprite = m_SlotSprites[i];
        if (!sprite || !sprite->texture()) continue;
        const float alpha = m_Skeleton->slotAlphas()[i];
        if (alpha <= 0.0f) continue;
        // Corners pass through the bone's transform first, then the component's.
        const Affine m = toWorld * m_Skeleton->BoneTransform(slots[i].bone);
        const Vec2 size = sprite->nativeSize();
        // Places the pivot at the bone's origin: a 100 by 50 sprite with pivot (0.5, 0) runs from
        // (-50, 0) to (50, 50).
        const Vec2 lo{-size.x * sprite->pivot().x, -size.y * sprite->pivot().y};
        const Vec2 hi = lo + size;
        const std::array<Vec3, 4> corners{m.Point(Vec3(lo.x, lo.y)), m.Point(Vec3(lo.x, hi.y)),
                                          m.Point(Vec3(hi.x, hi.y)), m.Point(Vec3(hi.x, lo.y))};
        Color tint = color() * slots[i].color;
        // The live slot alpha starts from the setup alpha, so it replaces the product's alpha.
        // With component alpha 1 and setup alpha 0.5 this gives 0.5; multiplying both in would
        // give 0.25.
        tint.a = color().a * alpha;
        context.DrawTexturedQuad(*sprite->texture(), corners, sprite->rect(), tint);
    }
}

} // namespace Engine
