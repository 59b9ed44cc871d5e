/*
 * Points a hand at the nodes named by the opening arguments. OnPanelOpen resolves the finders into
 * world positions, puts the hand on the first one and lets the number of positions choose the
 * motion: one pulses, two or more slide. The pulse sequence outlives a closing and is only held,
 * while the slide is made anew for each opening that needs it.
 */
#include "guide/panels/GuideHandPanel.h"

#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "guide/panels/GuideOverlayArgs.h"
#include "guide/params/UINodeFinder.h"

namespace {

// Pulse: up to this scale and back, each half in kPulseHalf seconds. Slide: seconds from one target to the
// other.
constexpr float kPulseScale = 1.2f;
constexpr float kPulseHalf = 0.5f;
constexpr float kSlideTime = 1.5f;

// At the world point with its local z set to 0.
void PlaceAt(Engine::Transform& hand, Engine::Vec2 world) {
    // World z 0 need not be local z 0 under a parent moved in depth, so the local z is cleared
    // after the world position is set.
    hand.SetPosition({world.x, world.y, 0.0f});
    Engine::Vec3 local = hand.localPosition();
    local.z = 0.0f;
    hand.SetLocalPosition(local);
}

} // namespace

void GuideHandPanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("handGo", m_HandGo);
}

void GuideHandPanel::OnPanelOpen(const std::vector<std::any>& args) {
    finderPosList.clear();
    transform()->SetLocalPosition({0.0f, 0.0f, -1000.0f});
    Engine::Transform* hand = m_HandGo ? m_HandGo->transform() : nullptr;
    if (args.empty() || hand == nullptr) return;
    const Engine::Vec2 offset = GuideOverlayArgs::Offset(args, 0);
    // Without a found target the hand stays here, with the offset as its world position; with one,
    // the offset is added in local units instead.
    PlaceAt(*hand, offset);
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::shared_ptr<UINodeFinder> finder = GuideOverlayArgs::NodeFinder(args, i);
        if (!finder) continue;
        Engine::Transform* node =
            UINodeFinder::FindTransformInPanel(finder->targetPanel(), finder->targetUINode());
        // The static lookup does not touch the finder, so its result is stored here, null
        // included.
        finder->setResult(node);
        if (node != nullptr) finderPosList.push_back(node->position().xy());
    }
    if (!finderPosList.empty()) {
        PlaceAt(*hand, finderPosList.front());
        hand->SetLocalPosition(hand->localPosition() + Engine::Vec3(offset.x, offset.y, 0.0f));
    }
    // A slide left from the last opening would go on moving the hand against the new placement.
    m_MoveLoop.Kill();
    m_MoveLoop = {};
    if (finderPosList.size() == 1) {
        // OnPanelClose only sets the speed to 0, so the sequence is still active and resumes here
        // instead of being built twice.
        if (m_Sequence.IsActive()) {
            m_Sequence.SetSpeed(1.0f);
        } else {
            m_Sequence = Engine::Tweens::NewSequence();
            m_Sequence
                .Append(Engine::Tweens::Scale(hand, kPulseScale, kPulseHalf).SetEase(Engine::Ease::Linear))
                .Append(Engine::Tweens::Scale(hand, 1.0f, kPulseHalf).SetEase(Engine::Ease::Linear))
                .SetLoops(-1)
                .SetIgnoreTimeScale();
        }
    } else if (finderPosList.size() >= 2) {
        // Positions after the second are not used.
        const Engine::Vec2 to = finderPosList[1];
        m_MoveLoop = Engine::Tweens::Move(hand, {to.x, to.y, 0.0f}, kSlideTime)
                         .SetEase(Engine::Ease::Linear)
                         .SetLoops(-1);
    }
}

void GuideHandPanel::OnPanelClose() {
    m_Sequence.SetSpeed(0.0f);
}
