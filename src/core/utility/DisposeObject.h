// DisposeObject: a base for objects with an explicit disposal and two-phase initialisation, all three empty;
// its text form is the short name of the object's class.
#pragma once

#include "core/system/TypeName.h"

#include <string>
#include <typeinfo>

namespace Vantrel {

class DisposeObject {
public:
    virtual ~DisposeObject() = default;

    virtual void Dispose() {}
    virtual void BeginInit() {}
    virtual void EndInit() {}

    std::string ToString() const { return ShortTypeName(typeid(*this)); }

protected:
    DisposeObject() = default;
};

} // namespace Vantrel
