// InheritanceRegister: registers the cross-binding adaptors of the game classes that interpreted classes
// may derive from. The shop logic class belongs to a higher layer, which names it once, before the hot-fix
// service wakes, with InheritanceRegister::UseShopLogic<ShopLogic>().
#pragma once

#include "services/hotfix/HotFixAdaptor.h"
#include "services/hotfix/ShopLogicAdapter.h"

#include <functional>
#include <memory>

namespace Vantrel {

class InheritanceRegister {
public:
    template <class TShopLogic> static void UseShopLogic() {
        s_MakeShopLogicAdapter = [] { return std::make_shared<ShopLogicAdapter<TShopLogic>>(); };
    }
    // Registers a new ShopLogicAdapter with HotFixComponent::Appdomain; logged when no class was named.
    void Register();

private:
    static inline std::function<std::shared_ptr<HotFixAdaptor>()> s_MakeShopLogicAdapter;
};

} // namespace Vantrel
