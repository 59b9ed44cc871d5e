// The cross-binding contract between game classes and interpreted ones: an adaptor stands for one game
// class an interpreted class may derive from and wraps each new interpreted instance in a game-side object
// of that class (which implements IHotFixInstance).
#pragma once

#include "services/hotfix/HotFixObject.h"

#include <memory>
#include <string>
#include <typeindex>

namespace Vantrel {

class HotFixDomain;

// What every adaptor instance offers back to the interpreter: the interpreted object it forwards to.
class IHotFixInstance {
public:
    virtual ~IHotFixInstance() = default;
    virtual const HotFixObject& ScriptInstance() const = 0;
};

class HotFixAdaptor {
public:
    virtual ~HotFixAdaptor() = default;
    // The game class interpreted classes derive from through this adaptor.
    virtual std::type_index BaseType() const = 0;
    // The name interpreted classes give as their base ("ShopLogic").
    virtual const std::string& BaseTypeName() const = 0;
    // A new adaptor instance over the interpreted object, as a pointer to the game class.
    virtual std::shared_ptr<void> CreateInstance(std::shared_ptr<HotFixDomain> appdomain,
                                                 HotFixObject instance) = 0;
};

} // namespace Vantrel
