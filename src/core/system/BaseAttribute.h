// Marker attributes: class-level tags the type registry indexes. A class carries a marker when it or a base
// class declares it (see Type.h, Describe); every concrete marker derives from BaseAttribute.
#pragma once

namespace Vantrel {

class BaseAttribute {
public:
    virtual ~BaseAttribute() = default;
};

// Marks a component-system class; the registry makes one instance of each.
class ObjectSystemAttribute : public BaseAttribute {};

// Marks a configuration table class.
class ConfigAttribute : public BaseAttribute {};

} // namespace Vantrel
