// DelayAction: a node that finishes once its delay has passed, calling its callback then.
#pragma once

#include "core/action/NodeAction.h"

#include <functional>
#include <memory>

namespace Vantrel {

class DelayAction : public NodeAction {
public:
    DelayAction() = default;
    explicit DelayAction(float delayTime) : m_DelayTime(delayTime) {}

    // A fresh node from ObjectPool<DelayAction> with the delay and the callback set.
    static std::shared_ptr<DelayAction> Allocate(float delayTime, std::function<void()> onDelayFinish = {});
    // Gives the node back to ObjectPool<DelayAction>.
    void Recycle2Cache() override;

    float m_DelayTime = 0.0f;
    std::function<void()> m_OnDelayFinish;
    float m_CurrentSeconds = 0.0f;

protected:
    // Adds the step; once the delay has passed, calls the callback and finishes.
    void OnExecute(float delta) override;
    // Drops the callback and the elapsed time.
    void OnReset() override;
};

} // namespace Vantrel
