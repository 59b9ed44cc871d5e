/*
 * Gives a component access to its owner's transform and name, and copies it by dynamic type
 * through a function pointer kept in the object.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"

#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>
#include <typeinfo>

namespace Engine {

// m_GameObject is left at its null default, so a copy starts unattached. The clone function
// carries over so the copy can be cloned in turn.
Component::Component(const Component& other) : Object(other), m_CloneFn(other.m_CloneFn) {
}

Component::~Component() = default;

Transform* Component::transform() const {
    return m_GameObject ? m_GameObject->transform() : nullptr;
}

const std::string& Component::name() const {
    static const std::string empty;
    return m_GameObject ? m_GameObject->name() : empty;
}

std::unique_ptr<Component> Component::Clone() const {
    std::unique_ptr<Component> copy = m_CloneFn ? m_CloneFn(*this) : nullptr;
    if (!copy) throw std::logic_error("component cannot be cloned: " + TypeName());
    return copy;
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates with malloc, hence free. A failed call yields null, which free
    // accepts, and the mangled name is used.
    std::free(demangled);
    return name;
}

} // namespace Engine
