// Component records of the entity-component-system sketch and what is known about each record class:
// its type index (counted from 1 in order of first use), and whether filters ignore it or it resets itself.
#pragma once

#include <atomic>
#include <type_traits>
#include <typeindex>

namespace Vantrel {

// Marks component records that filters are to ignore.
class IECSIgnoreInFilter {};

// A component record that resets itself.
template <class T> class IECSAutoReset {
public:
    virtual ~IECSAutoReset() = default;
    virtual void AutoReset(T& component) = 0;
};

// An empty component record.
struct ECSComponent {};

template <class T = void> class ECSComponentPool;

// The counter behind the component type indexes.
template <> class ECSComponentPool<void> {
public:
    static inline std::atomic<int> ComponentTypesCount{0};
};

template <class T> struct ECSComponentType {
    // Taken from the shared counter when first asked for, once per record class.
    static int TypeIndex() {
        static const int index = ++ECSComponentPool<>::ComponentTypesCount;
        return index;
    }
    static std::type_index Type() { return typeid(T); }
    static constexpr bool IsIgnoreInFilter = std::is_base_of_v<IECSIgnoreInFilter, T>;
    static constexpr bool IsAutoReset = std::is_base_of_v<IECSAutoReset<T>, T>;
};

} // namespace Vantrel
