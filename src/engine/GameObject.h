#pragma once
// GameObject: a named node of the scene with an active flag, a layer, one Transform (or RectTransform),
// children in sibling order and components in attach order. Parents own children and components; roots
// belong to the App's scene. Destroyed objects leave every lookup at once and are freed at the end of the
// frame.
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// Components that only make sense on a RectTransform declare `static constexpr bool kNeedsRectTransform =
// true;` and adding one upgrades the object's Transform.
template <class T>
concept NeedsRectTransform = requires {
    requires T::kNeedsRectTransform;
};

class GameObject final : public Object {
public:
    // A new active object, last child of parent (a root of the active scene when parent is null). Under a
    // RectTransform parent it gets a RectTransform. Requires a running App.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Same, always with a RectTransform.
    static GameObject* CreateUI(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    void SetActive(bool active);
    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    // Kept across scene loads (a root marked by DontDestroyOnLoad).
    bool persistent() const { return m_Persistent; }

    Transform* transform() const { return m_Transform; }
    // The transform as a RectTransform, or nullptr.
    RectTransform* rectTransform() const;

    template <class T, class... Args> T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Depth-first from this object; inactive objects are skipped unless includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    // Removes (destroys) the first component of type T; false when there is none.
    template <class T> bool RemoveComponent();
    bool RemoveComponent(Component* component);

    // Live components in attach order (the transform first).
    std::vector<Component*> GetAllComponents() const;
    // Calls fn(Component*) on each live component in attach order without copying the list; components
    // added meanwhile are visited too.
    template <class F> void ForEachComponent(F&& fn) const {
        for (std::size_t i = 0; i < m_Components.size(); ++i)
            if (m_Components[i]->alive()) fn(m_Components[i].get());
    }

private:
    friend class Transform;
    friend class SceneGraph;
    friend class App;
    friend GameObject* Instantiate(const GameObject&, Transform*, bool);
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void DestroyAtEndOfFrame(GameObject*);
    friend void DontDestroyOnLoad(GameObject*);

    explicit GameObject(std::string name);
    // A detached copy of source's tree; behaviours are not yet registered nor woken.
    static std::unique_ptr<GameObject> CopyForInstantiate(const GameObject& source, CloneMap& map,
                                                          std::vector<GameObject*>& copies);
    static void RegisterBehaviours(const std::vector<GameObject*>& objects);
    Component* Attach(std::unique_ptr<Component> component, Component::CloneFn cloneFn);
    RectTransform* EnsureRectTransform();
    void RefreshActiveInHierarchy();
    void CollectDepthFirst(std::vector<const GameObject*>& out, bool includeInactive) const;
    GameObject* parentObject() const { return m_Parent; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return m_Children; }

    template <class T> static std::unique_ptr<Component> CloneAs(const Component& c) {
        if constexpr (std::is_copy_constructible_v<T>)
            return std::make_unique<T>(static_cast<const T&>(c));
        else
            return nullptr;
    }

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Persistent = false;
    bool m_Building = false;
    bool m_DestroyStarted = false;
    GameObject* m_Parent = nullptr;
    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<GameObject>> m_Children;
};

// A deep copy of the template's tree and components under parent (a root when null), active flags kept; the
// copy's root is named after the template with "(Clone)" appended.
// With worldPositionStays the copy keeps the template's world placement; otherwise its local values.
GameObject* Instantiate(const GameObject& templ, Transform* parent = nullptr,
                        bool worldPositionStays = false);
// Copies the component's object and returns the matching component of the copy.
template <class T> T* Instantiate(const T& component, Transform* parent = nullptr);
// Gone from every lookup at once (OnDisable/OnDestroy run now); the memory is freed at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Leaves the object live, and in every lookup, for the rest of the frame; it is destroyed as by Destroy after
// the late update (before the frame is drawn).
void DestroyAtEndOfFrame(GameObject* object);
// Keeps a root object (and its tree) across scene loads.
void DontDestroyOnLoad(GameObject* object);
inline void DontDestroyOnLoad(Component* component) {
    if (component) DontDestroyOnLoad(component->gameObject());
}

// Every root of the scene in order (persistent ones included).
std::vector<GameObject*> SceneRoots();
// The first component of type T on an active object, depth-first over the roots; nullptr when none.
template <class T> T* FindObjectOfType();
template <class T> std::vector<T*> FindObjectsOfType();

// ---- templates ----

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    if constexpr (std::is_base_of_v<RectTransform, T>) {
        return static_cast<T*>(EnsureRectTransform());
    } else {
        static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one Transform");
        if constexpr (NeedsRectTransform<T>) EnsureRectTransform();
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), &GameObject::CloneAs<T>);
        return raw;
    }
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : m_Components)
        if (c->alive())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_Components)
        if (c->alive())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<const GameObject*> objects;
    CollectDepthFirst(objects, includeInactive);
    for (const GameObject* o : objects)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<const GameObject*> objects;
    CollectDepthFirst(objects, includeInactive);
    std::vector<T*> out;
    for (const GameObject* o : objects)
        for (T* t : o->GetComponents<T>())
            out.push_back(t);
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->m_Parent)
        if (o->m_ActiveInHierarchy)
            if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T> bool GameObject::RemoveComponent() {
    T* c = GetComponent<T>();
    return c && RemoveComponent(c);
}

template <class T> T* Component::GetComponent() const {
    return m_GameObject->GetComponent<T>();
}
template <class T> std::vector<T*> Component::GetComponents() const {
    return m_GameObject->GetComponents<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_GameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return m_GameObject->GetComponentInParent<T>();
}

template <class T> T* Instantiate(const T& component, Transform* parent) {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate needs a GameObject or a Component");
    const GameObject* source = component.gameObject();
    if (!source) return nullptr;
    std::vector<Component*> originals = source->GetAllComponents();
    std::size_t index = 0;
    while (index < originals.size() && originals[index] != &component)
        ++index;
    GameObject* copy = Instantiate(*source, parent);
    std::vector<Component*> copies = copy->GetAllComponents();
    return index < copies.size() ? dynamic_cast<T*>(copies[index]) : nullptr;
}

template <class T> std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    for (GameObject* root : SceneRoots())
        for (T* t : root->GetComponentsInChildren<T>(false))
            out.push_back(t);
    return out;
}

template <class T> T* FindObjectOfType() {
    for (GameObject* root : SceneRoots())
        if (T* t = root->GetComponentInChildren<T>(false)) return t;
    return nullptr;
}

} // namespace Engine
