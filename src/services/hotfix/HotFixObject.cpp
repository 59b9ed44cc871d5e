/*
 * Each handle owns one slot of the interpreter's registry and gives it back when destroyed or
 * assigned over, with a null domain marking a handle that owns nothing.
 */
#include "services/hotfix/HotFixObject.h"

#include "services/hotfix/HotFixDomain.h"

#include <utility>

namespace Vantrel {

HotFixObject::HotFixObject(std::shared_ptr<HotFixDomain> domain, int ref, std::string typeName)
    : m_Domain(std::move(domain)), m_Ref(ref), m_TypeName(std::move(typeName)) {
}

HotFixObject::~HotFixObject() {
    Release();
}

HotFixObject::HotFixObject(HotFixObject&& other) noexcept
    : m_Domain(std::move(other.m_Domain)), m_Ref(other.m_Ref), m_TypeName(std::move(other.m_TypeName)) {
}

HotFixObject& HotFixObject::operator=(HotFixObject&& other) noexcept {
    if (this != &other) {
        Release();
        m_Domain = std::move(other.m_Domain);
        m_Ref = other.m_Ref;
        m_TypeName = std::move(other.m_TypeName);
    }
    return *this;
}

void HotFixObject::Release() {
    // The slot is freed before the pointer is dropped, since that may destroy the domain.
    if (m_Domain) m_Domain->Unref(m_Ref);
    m_Domain.reset();
}

} // namespace Vantrel
