/*
 * Adds up step times until they reach the delay; nodes are drawn from and returned to a shared
 * pool.
 */
#include "core/action/DelayAction.h"

#include "core/pool/ObjectPool.h"

namespace Vantrel {

std::shared_ptr<DelayAction> DelayAction::Allocate(float delayTime, std::function<void()> onDelayFinish) {
    std::shared_ptr<DelayAction> node = ObjectPool<DelayAction>::S().Allocate();
    // Renew comes before the assignments because its OnReset clears the callback.
    node->Renew();
    node->m_DelayTime = delayTime;
    node->m_OnDelayFinish = std::move(onDelayFinish);
    return node;
}

void DelayAction::Recycle2Cache() {
    if (auto self = std::dynamic_pointer_cast<DelayAction>(weak_from_this().lock()))
        ObjectPool<DelayAction>::S().Recycle(std::move(self));
}

void DelayAction::OnExecute(float delta) {
    m_CurrentSeconds += delta;
    // With a delay of 0.5 and steps of 0.2, the sums 0.2, 0.4 and 0.6 finish the node on the third
    // step.
    const bool passed = m_CurrentSeconds >= m_DelayTime;
    if (passed && m_OnDelayFinish) m_OnDelayFinish();
    SetFinished(passed);
}

void DelayAction::OnReset() {
    m_OnDelayFinish = nullptr;
    m_CurrentSeconds = 0.0f;
}

} // namespace Vantrel
