// Variable: the holder of one named value of a state machine's data. Concrete kinds derive from it.
#pragma once

#include <any>
#include <typeindex>

namespace Vantrel {

class Variable {
public:
    virtual ~Variable() = default;

    // The class of the value held.
    virtual std::type_index Type() const = 0;
    virtual std::any GetValue() const = 0;
    virtual void SetValue(const std::any& value) = 0;
    virtual void Reset() = 0;
};

} // namespace Vantrel
