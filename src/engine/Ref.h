#pragma once
// Ref<T>: a liveness handle to a GameObject or Component; false (and get() null) once the object is
// destroyed.
#include "engine/Object.h"

#include <memory>
#include <type_traits>

namespace Engine {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_Object(object), m_Life(object ? object->life() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    bool alive() const { return m_Life && m_Life->alive; }
    explicit operator bool() const { return alive(); }
    T* get() const { return alive() ? m_Object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() {
        m_Object = nullptr;
        m_Life.reset();
    }

    // Two handles are equal when they watch the same object (dead ones compare by identity too).
    template <class U> bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(m_Object) == static_cast<const void*>(other.m_Object) &&
               m_Life == other.m_Life;
    }
    bool operator==(std::nullptr_t) const { return !alive(); }

private:
    template <class U> friend class Ref;
    T* m_Object = nullptr;
    std::shared_ptr<ObjectLife> m_Life;
};

} // namespace Engine
