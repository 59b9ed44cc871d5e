// PrefabComponentAttribute: marks a component class that layouts name by its class name ("type":
// "FloatMessagePanel"). Its registration adds the class, with the fields its LayoutFields(PrefabFields&)
// binds, to the component types layouts are built with.
#pragma once

#include "core/system/BaseAttribute.h"
#include "core/system/TypeName.h"
#include "engine/prefab/PrefabTypeRegistry.h"

namespace Vantrel {

class PrefabComponentAttribute : public BaseAttribute {
public:
    PrefabComponentAttribute() = default;

    template <class T> static PrefabComponentAttribute For() {
        PrefabComponentAttribute attribute;
        attribute.m_Register = [](Engine::PrefabTypeRegistry& types) {
            types.Register<T>(ShortTypeName<T>(), [](T& component, Engine::PrefabFields& fields) {
                if constexpr (requires { component.LayoutFields(fields); }) component.LayoutFields(fields);
            });
        };
        return attribute;
    }

    // Adds the class to `types` (replacing an earlier entry of its name).
    void RegisterTo(Engine::PrefabTypeRegistry& types) const {
        if (m_Register) m_Register(types);
    }

private:
    void (*m_Register)(Engine::PrefabTypeRegistry&) = nullptr;
};

} // namespace Vantrel
