#pragma once
// Component: a part attached to one GameObject. Clonable so templates can be instantiated: a
// copy-constructible type is cloned by copy automatically; others override Clone(). OnCloned lets a clone
// remap references to objects of the copied tree.
#include "engine/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Transform;
class CloneMap;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return m_GameObject; }
    Transform* transform() const;
    // The name of the owning object.
    const std::string& name() const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // A new unattached copy of this component. The default copies through the copy constructor recorded when
    // the component was added; it throws std::logic_error for a type that is neither copyable nor overrides
    // it.
    virtual std::unique_ptr<Component> Clone() const;
    // Called on each component of a fresh copy, after the whole tree is copied; map originals to copies.
    virtual void OnCloned(const CloneMap& map) {}

    // Display name of the dynamic type, for messages.
    std::string TypeName() const;

private:
    friend class GameObject;
    using CloneFn = std::unique_ptr<Component> (*)(const Component&);

    GameObject* m_GameObject = nullptr;
    CloneFn m_CloneFn = nullptr;
};

// Maps objects of a template tree to their copies during Instantiate.
class CloneMap {
public:
    // The copy of an object of the template, or the object itself when it lies outside the template.
    template <class T> T* Map(T* original) const {
        if (!original) return nullptr;
        for (const auto& [from, to] : m_Pairs)
            if (from == static_cast<const Object*>(original)) return dynamic_cast<T*>(to);
        return original;
    }
    void Add(const Object* from, Object* to) { m_Pairs.emplace_back(from, to); }

private:
    std::vector<std::pair<const Object*, Object*>> m_Pairs;
};

} // namespace Engine
