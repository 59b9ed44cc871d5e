// HotFixObject: a handle on one object of the interpreter (an instance table of an interpreted class). It
// keeps the object and its domain alive for as long as the handle lives.
#pragma once

#include <memory>
#include <string>

namespace Vantrel {

class HotFixDomain;

class HotFixObject {
public:
    HotFixObject(std::shared_ptr<HotFixDomain> domain, int ref, std::string typeName);
    ~HotFixObject();
    HotFixObject(HotFixObject&& other) noexcept;
    HotFixObject& operator=(HotFixObject&& other) noexcept;
    HotFixObject(const HotFixObject&) = delete;
    HotFixObject& operator=(const HotFixObject&) = delete;

    const std::shared_ptr<HotFixDomain>& domain() const { return m_Domain; }
    // The object's slot in the interpreter's registry.
    int ref() const { return m_Ref; }
    // The full name of the interpreted class it is an instance of.
    const std::string& typeName() const { return m_TypeName; }

private:
    void Release();

    std::shared_ptr<HotFixDomain> m_Domain;
    int m_Ref;
    std::string m_TypeName;
};

} // namespace Vantrel
