// GuideFactory<Base>: classes of one guide contract by their simple class name (exact, case-sensitive), each
// with a parameterless creator. The three registries derive from it.
#pragma once

#include "core/collections/OrderedMap.h"
#include "core/log/Log.h"
#include "core/system/TypeName.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

template <class Base> class GuideFactory {
public:
    using Creator = std::function<std::unique_ptr<Base>()>;

    // Adds the pair; a name present already is warned about and keeps its first creator.
    void RegisterCreator(const std::string& name, Creator creator) {
        if (m_CreatorMap.contains(name)) {
            Vantrel::Log::W("Already Add Creator for :{0}", name);
            return;
        }
        m_CreatorMap.emplace(name, std::move(creator));
    }

    // T under its simple class name; a class without a parameterless constructor is skipped.
    template <class T> void Register() {
        static_assert(std::is_base_of_v<Base, T>, "T does not implement the registry's contract");
        if constexpr (std::is_default_constructible_v<T>)
            RegisterCreator(Vantrel::ShortTypeName<T>(),
                            [] { return std::unique_ptr<Base>(std::make_unique<T>()); });
    }

    bool Contains(std::string_view name) const { return m_CreatorMap.contains(std::string(name)); }

    // A new instance of the class registered under `name`, or null when there is none.
    std::unique_ptr<Base> Create(std::string_view name) const {
        const auto found = m_CreatorMap.find(std::string(name));
        return found == m_CreatorMap.end() ? nullptr : found->second();
    }

private:
    Vantrel::OrderedMap<std::string, Creator> m_CreatorMap;
};
