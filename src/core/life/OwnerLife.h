// OwnerLife: a watch on the owner of a registration, taken when it registers. The owner is an engine object,
// a framework entity, a Lifetime, or an object held by std::shared_ptr; alive() turns false for good once
// it is destroyed (an entity: disposed), before its memory can be reused.
#pragma once

#include "engine/Object.h"

#include <concepts>
#include <memory>

namespace Vantrel {

// A class whose objects say whether they still live: Engine::Object, Vantrel::Entity, Vantrel::Lifetime.
template <class O>
concept LifeOwner = requires(const O& owner) {
    { owner.life() } -> std::convertible_to<std::shared_ptr<Engine::ObjectLife>>;
};

class OwnerLife {
public:
    // No owner: a plain function, always alive.
    OwnerLife() = default;
    // A null owner is never alive.
    template <LifeOwner O>
    explicit OwnerLife(const O* owner) : m_Life(owner ? owner->life() : nullptr), m_Watched(true) {}
    template <class T> explicit OwnerLife(const std::weak_ptr<T>& owner) : m_Shared(owner), m_Watched(true) {}
    template <class T>
    explicit OwnerLife(const std::shared_ptr<T>& owner)
        : m_Shared(std::weak_ptr<T>(owner)), m_Watched(true) {}

    bool alive() const {
        if (!m_Watched) return true;
        if (m_Life) return m_Life->alive;
        return !m_Shared.expired();
    }

private:
    std::shared_ptr<const Engine::ObjectLife> m_Life;
    std::weak_ptr<const void> m_Shared;
    bool m_Watched = false;
};

// The watch on `owner`. The build stops, with the reason, where the owner cannot say whether it lives.
template <class T> OwnerLife LifeOf(const std::shared_ptr<T>& owner) {
    return OwnerLife(owner);
}
template <class T> OwnerLife LifeOf(const std::weak_ptr<T>& owner) {
    return OwnerLife(owner);
}
template <class Owner> OwnerLife LifeOf(const Owner* owner) {
    if constexpr (LifeOwner<Owner>) {
        return OwnerLife(owner);
    } else {
        static_assert(LifeOwner<Owner>,
                      "a callback's owner must be an Engine::Object, a Vantrel::Entity or "
                      "derive from Vantrel::Lifetime, so that it is never called once destroyed");
        return OwnerLife();
    }
}

} // namespace Vantrel
