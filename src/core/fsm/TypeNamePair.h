// TypeNamePair: a class and a name (empty when not given) that together key one state machine.
#pragma once

#include <cstddef>
#include <string>
#include <typeinfo>

namespace Vantrel {

class TypeNamePair {
public:
    explicit TypeNamePair(const std::type_info& type, std::string name = {});

    const std::type_info& type() const { return *m_Type; }
    const std::string& name() const { return m_Name; }

    // The class's full name when the name is empty, else "<full name>.<name>".
    std::string ToString() const;

    bool operator==(const TypeNamePair& other) const {
        return *m_Type == *other.m_Type && m_Name == other.m_Name;
    }

private:
    const std::type_info* m_Type;
    std::string m_Name;
};

struct TypeNamePairHash {
    std::size_t operator()(const TypeNamePair& pair) const;
};

} // namespace Vantrel
