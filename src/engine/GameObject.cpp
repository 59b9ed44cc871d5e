/*
 * Builds, copies, activates and destroys the tree of objects, where each parent owns its children
 * and components and the scene owns the roots. A cached active flag flows from parent to child,
 * and a change in it is what enables or disables behaviours. New and copied objects are therefore
 * linked into the tree first and refreshed last. Destruction runs in the opposite sense: unlink,
 * run the callbacks, mark as destroyed, then hand the memory to the scene, so raw pointers outlast
 * the call.
 */
#include "engine/GameObject.h"

#include "engine/App.h"
#include "engine/BehaviourRunner.h"
#include "engine/Console.h"
#include "engine/SceneGraph.h"

#include <algorithm>

namespace Engine {
namespace {

// The cast is unchecked, so this must be stored only on a component whose dynamic type is T.
template <class T> std::unique_ptr<Component> CopyOf(const Component& c) {
    return std::make_unique<T>(static_cast<const T&>(c));
}

} // namespace

GameObject::GameObject(std::string name) : m_Name(std::move(name)) {
}

GameObject::~GameObject() {
    // Children first, then components in reverse attach order (the transform last).
    m_Children.clear();
    // Popping one at a time fixes the order, which vector's own clear does not promise.
    while (!m_Components.empty())
        m_Components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // The parent's transform type decides the child's, so a tree under a RectTransform stays
    // rectangular.
    const bool rect = parent && dynamic_cast<RectTransform*>(parent) != nullptr;
    App& app = App::Get();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    std::unique_ptr<Component> transform;
    if (rect)
        transform = std::make_unique<RectTransform>();
    else
        transform = std::make_unique<Transform>();
    raw->m_Transform = static_cast<Transform*>(transform.get());
    raw->Attach(std::move(transform), rect ? &CopyOf<RectTransform> : &CopyOf<Transform>);
    if (parent && !parent->alive())
        ConsoleWrite(ConsoleLevel::Warning,
                     "The parent of " + raw->m_Name + " is destroyed; it becomes a root");
    if (parent && parent->alive()) {
        raw->m_Parent = parent->gameObject();
        parent->gameObject()->m_Children.push_back(std::move(object));
    } else {
        app.scene().InsertRoot(std::move(object));
    }
    // The flag starts out true. Clearing it lets the refresh see a change under an active parent;
    // under an inactive one it simply stays false.
    raw->m_ActiveInHierarchy = false;
    raw->RefreshActiveInHierarchy();
    return raw;
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    GameObject* object = Create(std::move(name), parent);
    object->EnsureRectTransform();
    return object;
}

RectTransform* GameObject::rectTransform() const {
    return dynamic_cast<RectTransform*>(m_Transform);
}

// Replaces a plain Transform in its own slot of the component list, so the transform keeps its
// place in attach order. Returns the existing one when it is already a RectTransform. Pointers to
// the old Transform no longer refer to this object's transform after the call.
RectTransform* GameObject::EnsureRectTransform() {
    if (auto* rect = rectTransform()) return rect;
    auto rect = std::make_unique<RectTransform>();
    RectTransform* raw = rect.get();
    Transform* old = m_Transform;
    // Attach would append a second transform, so the owner and clone function are set by hand.
    rect->m_GameObject = this;
    rect->m_CloneFn = &CopyOf<RectTransform>;
    const Vec3 position = old->localPosition();
    raw->SetLocalEulerAngles(old->rawLocalEulerAngles());
    raw->SetLocalScale(old->localScale());
    auto it =
        std::find_if(m_Components.begin(), m_Components.end(), [&](const auto& c) { return c.get() == old; });
    std::unique_ptr<Component> retired = std::move(*it);
    *it = std::move(rect);
    m_Transform = raw;
    raw->SetLocalPosition(position);
    retired->MarkDestroyed();
    // Buried instead of freed here, because callers may still hold the old pointer.
    App::Get().scene().Bury(std::move(retired));
    return raw;
}

// Takes ownership and, for a behaviour, stamps the frame and registers it before enabling it. On
// an inactive object enabling is left to a later RefreshActiveInHierarchy.
Component* GameObject::Attach(std::unique_ptr<Component> component, Component::CloneFn cloneFn) {
    Component* raw = component.get();
    raw->m_GameObject = this;
    // A function already carried over by the copy constructor is kept.
    if (!raw->m_CloneFn) raw->m_CloneFn = cloneFn;
    m_Components.push_back(std::move(component));
    if (auto* behaviour = dynamic_cast<Behaviour*>(raw)) {
        App& app = App::Get();
        behaviour->m_AddedFrame = app.clock().frameCount();
        app.scene().Register(behaviour);
        if (m_ActiveInHierarchy) BehaviourRunner::SyncEnabled(*behaviour);
    }
    return raw;
}

// Recomputes the cached flag from this object's state and its parent's cached flag, so parents
// must be refreshed before children. If the result is unchanged, the subtree cannot change either
// and is skipped. For example, switching on a child of an inactive parent gives now = false, equal
// to the old flag, and no behaviour is touched.
void GameObject::RefreshActiveInHierarchy() {
    const bool now =
        m_ActiveSelf && !m_Building && alive() && (m_Parent ? m_Parent->m_ActiveInHierarchy : true);
    if (now == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = now;
    // Indexing with a fresh size check tolerates components added by code that SyncEnabled runs,
    // where iterators could be invalidated by reallocation.
    for (std::size_t i = 0; i < m_Components.size(); ++i)
        if (auto* behaviour = dynamic_cast<Behaviour*>(m_Components[i].get()))
            if (behaviour->alive()) BehaviourRunner::SyncEnabled(*behaviour);
    for (std::size_t i = 0; i < m_Children.size(); ++i)
        m_Children[i]->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    RefreshActiveInHierarchy();
}

// Parents come before their children. An inactive object cuts off its whole subtree unless
// includeInactive is set.
void GameObject::CollectDepthFirst(std::vector<const GameObject*>& out, bool includeInactive) const {
    if (!includeInactive && !m_ActiveInHierarchy) return;
    out.push_back(this);
    for (const auto& child : m_Children)
        child->CollectDepthFirst(out, includeInactive);
}

std::vector<Component*> GameObject::GetAllComponents() const {
    std::vector<Component*> out;
    for (const auto& c : m_Components)
        if (c->alive()) out.push_back(c.get());
    return out;
}

// The callbacks run while the component is still alive and attached, so they can use its object.
// Returns false for null, another object's component, one already destroyed, or the transform.
bool GameObject::RemoveComponent(Component* component) {
    if (!component || component->gameObject() != this || !component->alive()) return false;
    if (component == m_Transform) {
        ConsoleWrite(ConsoleLevel::Warning, "The transform of " + m_Name + " cannot be removed");
        return false;
    }
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
        BehaviourRunner::OnDisable(*behaviour);
        BehaviourRunner::OnDestroy(*behaviour);
    }
    component->MarkDestroyed();
    // Searched only after the callbacks, which may have altered the list; a component no longer in
    // it still counts as removed.
    auto it = std::find_if(m_Components.begin(), m_Components.end(),
                           [&](const auto& c) { return c.get() == component; });
    if (it == m_Components.end()) return true;
    std::unique_ptr<Component> owned = std::move(*it);
    m_Components.erase(it);
    App::Get().scene().Bury(std::move(owned));
    return true;
}

void Destroy(Component* component) {
    if (!component || !component->alive() || !component->gameObject()) return;
    component->gameObject()->RemoveComponent(component);
}

void Destroy(GameObject* object) {
    // alive() stays true until the callbacks have finished, so m_DestroyStarted is what stops a
    // callback from destroying the same object again.
    if (!object || !object->alive() || object->m_DestroyStarted) return;
    object->m_DestroyStarted = true;
    SceneGraph& scene = App::Get().scene();
    // Holds the unlinked tree so that it survives the callbacks below.
    std::unique_ptr<GameObject> owned;
    if (GameObject* parent = object->m_Parent) {
        auto& list = parent->m_Children;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == object; });
        if (it != list.end()) {
            owned = std::move(*it);
            list.erase(it);
        }
    } else {
        owned = scene.TakeRoot(object);
    }

    std::vector<const GameObject*> tree;
    // Inactive objects are included, since they must be marked destroyed as well.
    object->CollectDepthFirst(tree, true);
    auto eachBehaviour = [&](auto&& call) {
        for (const GameObject* o : tree)
            for (std::size_t i = 0; i < o->m_Components.size(); ++i)
                if (auto* b = dynamic_cast<Behaviour*>(o->m_Components[i].get())) call(*b);
    };
    // Two full passes: every behaviour in the collected tree gets the disable step before the
    // first gets the destroy step.
    eachBehaviour([](Behaviour& b) { BehaviourRunner::OnDisable(b); });
    eachBehaviour([](Behaviour& b) { BehaviourRunner::OnDestroy(b); });
    // Marking comes last, so callbacks still find the other objects of the tree alive.
    for (const GameObject* o : tree) {
        auto* go = const_cast<GameObject*>(o);
        go->m_ActiveInHierarchy = false;
        go->MarkDestroyed();
        for (auto& c : go->m_Components)
            c->MarkDestroyed();
    }
    if (owned) scene.Bury(std::move(owned));
}

void DestroyAtEndOfFrame(GameObject* object) {
    // m_DestroyStarted is only read here, not set, so a direct Destroy later in the frame still
    // takes effect.
    if (!object || !object->alive() || object->m_DestroyStarted) return;
    App& app = App::Get();
    SceneGraph& scene = app.scene();
    // The callback is added only when QueueDestroy returns true; it handles the queue as a whole,
    // not this one object.
    if (scene.QueueDestroy(object)) app.AddFrameCallback([&scene] { scene.DestroyQueued(); });
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->alive()) return;
    if (object->m_Parent) {
        ConsoleWrite(ConsoleLevel::Warning,
                     "DontDestroyOnLoad only works for root objects: " + object->m_Name);
        return;
    }
    object->m_Persistent = true;
}

std::vector<GameObject*> SceneRoots() {
    std::vector<GameObject*> out;
    // Instance() is tested for null, so without an App the list is empty.
    if (App* app = App::Instance())
        for (const auto& root : app->scene().roots())
            out.push_back(root.get());
    return out;
}

// Copies the whole tree detached, registers its behaviours, links it in, places it, lets
// components remap references, and only then activates it. A destroyed parent is treated like
// none, making the copy a root.
GameObject* Instantiate(const GameObject& templ, Transform* parent, bool worldPositionStays) {
    if (!templ.alive()) {
        ConsoleWrite(ConsoleLevel::Error, "Instantiate: the template " + templ.name() + " is destroyed");
        return nullptr;
    }
    App& app = App::Get();
    CloneMap map;
    std::vector<GameObject*> copies;
    // Clone() can throw for a component that cannot be copied. Nothing has been registered or
    // linked by this point, so the partial copy is simply freed.
    std::unique_ptr<GameObject> root = GameObject::CopyForInstantiate(templ, map, copies);
    GameObject* raw = root.get();
    GameObject::RegisterBehaviours(copies);
    raw->m_Name = templ.m_Name + "(Clone)";
    // Keeps the root inactive, and with it the tree, even if an OnCloned handler calls SetActive
    // on it.
    raw->m_Building = true;
    if (parent && parent->alive()) {
        raw->m_Parent = parent->gameObject();
        parent->gameObject()->m_Children.push_back(std::move(root));
    } else {
        app.scene().InsertRoot(std::move(root));
    }
    // Must follow linking, because world values depend on the parent. Only position and rotation
    // are matched; scale keeps its copied local value.
    if (worldPositionStays) {
        raw->transform()->SetPosition(templ.transform()->position());
        raw->transform()->SetEulerAngles(templ.transform()->eulerAngles());
    }
    // The map is complete by now, so a component can resolve references to objects copied after
    // it.
    for (GameObject* copy : copies)
        for (auto& c : copy->m_Components)
            c->OnCloned(map);
    raw->m_Building = false;
    raw->RefreshActiveInHierarchy();
    return raw;
}

// Does for copies what Attach does for added components, except enabling, which waits for the
// final refresh.
void GameObject::RegisterBehaviours(const std::vector<GameObject*>& objects) {
    App& app = App::Get();
    for (GameObject* object : objects)
        for (auto& c : object->m_Components)
            if (auto* behaviour = dynamic_cast<Behaviour*>(c.get())) {
                behaviour->m_AddedFrame = app.clock().frameCount();
                app.scene().Register(behaviour);
            }
}

// Copies one object, then recurses into its children. Both map and copies grow parent first: a
// root with childless children A and B yields copies = root, A, B. Destroyed components and
// children are left out.
std::unique_ptr<GameObject> GameObject::CopyForInstantiate(const GameObject& source, CloneMap& map,
                                                           std::vector<GameObject*>& copies) {
    std::unique_ptr<GameObject> copy(new GameObject(source.m_Name));
    copy->m_Tag = source.m_Tag;
    copy->m_Layer = source.m_Layer;
    copy->m_ActiveSelf = source.m_ActiveSelf;
    // The default is true; left so, the final refresh would see no change and enable nothing.
    copy->m_ActiveInHierarchy = false;
    map.Add(&source, copy.get());
    copies.push_back(copy.get());
    for (const auto& c : source.m_Components) {
        if (!c->alive()) continue;
        std::unique_ptr<Component> clone = c->Clone();
        map.Add(c.get(), clone.get());
        // The transform is recognised by address in the source, and its clone becomes the copy's
        // transform.
        if (c.get() == source.m_Transform) copy->m_Transform = static_cast<Transform*>(clone.get());
        clone->m_GameObject = copy.get();
        copy->m_Components.push_back(std::move(clone));
    }
    for (const auto& child : source.m_Children) {
        if (!child->alive()) continue;
        std::unique_ptr<GameObject> childCopy = CopyForInstantiate(*child, map, copies);
        childCopy->m_Parent = copy.get();
        copy->m_Children.push_back(std::move(childCopy));
    }
    return copy;
}

} // namespace Engine
