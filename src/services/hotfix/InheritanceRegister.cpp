/*
 * Hands a newly made shop logic adaptor to the hot-fix domain; without a domain it returns
 * silently, before the check that logs.
 */
#include "services/hotfix/InheritanceRegister.h"

#include "core/log/Log.h"
#include "services/hotfix/HotFixComponent.h"

namespace Vantrel {

void InheritanceRegister::Register() {
    if (!HotFixComponent::Appdomain) return;
    if (!s_MakeShopLogicAdapter) {
        Log::E("HotFix: no shop logic class is named for ShopLogicAdapter");
        return;
    }
    HotFixComponent::Appdomain->RegisterAdaptor(s_MakeShopLogicAdapter());
}

} // namespace Vantrel
