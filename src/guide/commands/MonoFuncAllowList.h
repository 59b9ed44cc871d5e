// MonoFuncAllowList: the component methods a guide step may call by name, as (component type name, method
// name) pairs. Step cells can come from tables replaced in the writable data folder, so a step reaches only
// what is listed here. Built in: "Engine.Transform" with "Find" (argument 0: a child path).
#pragma once

#include "core/singleton/Singleton.h"
#include "core/system/TypeName.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Transform;
}

class MonoFuncAllowList : public Vantrel::Singleton<MonoFuncAllowList> {
public:
    // A listed method: called on the node's component with the text arguments; the node it gives, or null.
    using Method = std::function<Engine::Transform*(Engine::Component&, const std::vector<std::string>&)>;

    struct Entry {
        // The node's component of the type, or null.
        std::function<Engine::Component*(Engine::GameObject&)> getComponent;
        std::map<std::string, Method, std::less<>> methods;
    };

    // Lists the method of component class T under T's full name ("Engine.Transform"); a second listing of
    // the same pair replaces the first.
    template <class T>
    void Allow(const std::string& methodName,
               std::function<Engine::Transform*(T&, const std::vector<std::string>&)> method) {
        Entry& entry = m_Types[Vantrel::FullTypeName<T>()];
        entry.getComponent = [](Engine::GameObject& node) -> Engine::Component* {
            return node.GetComponent<T>();
        };
        entry.methods.insert_or_assign(
            methodName, [method](Engine::Component& component, const std::vector<std::string>& args) {
                return method(static_cast<T&>(component), args);
            });
    }

    // The listed type of that name, or null.
    const Entry* FindType(std::string_view typeName) const;

private:
    friend class Vantrel::Singleton<MonoFuncAllowList>;
    MonoFuncAllowList();

    std::map<std::string, Entry, std::less<>> m_Types;
};
