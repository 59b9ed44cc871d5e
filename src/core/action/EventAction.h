// EventAction: a node that calls its callback once and finishes in the same step.
#pragma once

#include "core/action/NodeAction.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Vantrel {

class EventAction : public NodeAction {
public:
    // A fresh node from ObjectPool<EventAction> whose callback is every given one combined, in order.
    static std::shared_ptr<EventAction> Allocate(const std::vector<std::function<void()>>& events);
    template <class... F>
    requires(std::is_invocable_v<F&>&&...) static std::shared_ptr<EventAction> Allocate(F&&... events) {
        return Allocate(
            std::vector<std::function<void()>>{std::function<void()>(std::forward<F>(events))...});
    }
    // Gives the node back to ObjectPool<EventAction>.
    void Recycle2Cache() override;

    ActionCallback m_OnExecuteEvent;

protected:
    void OnExecute(float delta) override;
    // Drops the callback.
    void OnReset() override;
};

} // namespace Vantrel
