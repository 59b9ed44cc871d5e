/*
 * Steps an action once per frame inside a routine, which ends at once for a null action.
 */
#include "core/action/ActionExtension.h"

#include "engine/Time.h"

namespace Vantrel {

Engine::Routine ActionExtension::Execute(std::shared_ptr<IAction> node) {
    if (!node) co_return;
    if (node->Finished()) node->Reset();
    while (!node->Execute(Engine::Time::deltaTime()))
        co_await Engine::NextFrame{};
}

} // namespace Vantrel
