// ShopLogicAdapter: the cross-binding adaptor through which an interpreted class derives from the game's
// shop logic. The shop logic class lives in a higher layer, which names it as TShopLogic (see
// InheritanceRegister::UseShopLogic); its Adapter forwards PanelInit, PanelOpen and PanelClose to the
// interpreted methods of the same names.
#pragma once

#include "core/system/TypeName.h"
#include "services/hotfix/HotFixAdaptor.h"
#include "services/hotfix/HotFixDomain.h"
#include "services/hotfix/HotFixMethod.h"

#include <memory>
#include <string>
#include <typeindex>

namespace Vantrel {

template <class TShopLogic> class ShopLogicAdapter : public HotFixAdaptor {
public:
    class Adapter : public TShopLogic, public IHotFixInstance {
    public:
        Adapter(std::shared_ptr<HotFixDomain> appdomain, HotFixObject instance)
            : instance(std::move(instance)), appdomain(std::move(appdomain)) {}

        void PanelInit() override { mPanelInit_0.Invoke(instance); }
        void PanelOpen() override { mPanelOpen_1.Invoke(instance); }
        void PanelClose() override { mPanelClose_2.Invoke(instance); }

        const HotFixObject& ScriptInstance() const override { return instance; }

        // The interpreted object's ToString when its class has one and no such call is running on this
        // adaptor; otherwise the interpreted class's full name.
        std::string ToString() {
            if (!isInvokingToString && appdomain->HasMethod(instance, "ToString")) {
                isInvokingToString = true;
                std::optional<std::string> text = appdomain->Invoke(instance, "ToString");
                isInvokingToString = false;
                if (text) return *text;
            }
            return instance.typeName();
        }

    private:
        HotFixMethod mPanelInit_0{"PanelInit"};
        HotFixMethod mPanelOpen_1{"PanelOpen"};
        HotFixMethod mPanelClose_2{"PanelClose"};
        bool isInvokingToString = false;
        HotFixObject instance;
        std::shared_ptr<HotFixDomain> appdomain;
    };

    std::type_index BaseType() const override { return typeid(TShopLogic); }
    const std::string& BaseTypeName() const override { return ShortTypeName<TShopLogic>(); }

    std::shared_ptr<void> CreateInstance(std::shared_ptr<HotFixDomain> appdomain,
                                         HotFixObject instance) override {
        std::shared_ptr<TShopLogic> adapter =
            std::make_shared<Adapter>(std::move(appdomain), std::move(instance));
        return adapter;
    }
};

} // namespace Vantrel
