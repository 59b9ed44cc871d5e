/*
 * Answers hierarchy queries and converts between local and world space. Parent and child links
 * live in the GameObjects, where a parent owns its children through unique_ptr and the scene owns
 * the roots, so moving an object means handing over that ownership. Only local values are stored
 * here; world values are worked out on demand by walking up the parents, so their cost grows with
 * depth.
 */
#include "engine/Transform.h"

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/SceneGraph.h"

#include <algorithm>

namespace Engine {

Transform* Transform::parent() const {
    GameObject* go = gameObject();
    return go && go->m_Parent ? go->m_Parent->transform() : nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent())
        t = p;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

// The checks come first, so a refused move changes nothing. Naming the current parent returns
// early and leaves the sibling order as it was.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (!go || !go->alive()) return;
    if (newParent == parent()) return;
    if (newParent && !newParent->alive()) {
        ConsoleWrite(ConsoleLevel::Warning, "SetParent: the new parent of " + go->name() + " is destroyed");
        return;
    }
    // IsChildOf is true for the object itself, so this also stops it from becoming its own parent;
    // a cycle would make the walks up the parents endless.
    if (newParent && newParent->IsChildOf(this)) {
        ConsoleWrite(ConsoleLevel::Error,
                     "SetParent: " + go->name() + " cannot be placed under its own descendant");
        return;
    }
    // Read before relinking, because these values depend on the old parents.
    const Vec3 worldPos = position();
    const Vec3 worldEuler = eulerAngles();
    const Vec3 worldScale = lossyScale();

    std::unique_ptr<GameObject> owned;
    if (GameObject* oldParent = go->m_Parent) {
        auto& list = oldParent->m_Children;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == go; });
        owned = std::move(*it);
        list.erase(it);
    } else {
        owned = App::Get().scene().TakeRoot(go);
    }
    // Nothing was taken from the scene's roots, so leave before any link changes.
    if (!owned) return;
    GameObject* parentObject = newParent ? newParent->gameObject() : nullptr;
    go->m_Parent = parentObject;
    if (parentObject)
        parentObject->m_Children.push_back(std::move(owned));
    else
        App::Get().scene().InsertRoot(std::move(owned));

    // The setters below go through parent(), so m_Parent must already hold the new parent.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerAngles(worldEuler);
        const Vec3 ps = newParent ? newParent->lossyScale() : Vec3::one();
        // Divides out the new parent's scale: world scale 6 under a parent scale of 2 gives local
        // 3. On an axis where the parent's scale is zero, the world value becomes the local one.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        m_LocalScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    go->RefreshActiveInHierarchy();
}

int Transform::childCount() const {
    GameObject* go = gameObject();
    return go ? static_cast<int>(go->m_Children.size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    GameObject* go = gameObject();
    if (!go || index < 0 || index >= static_cast<int>(go->m_Children.size())) return nullptr;
    return go->m_Children[static_cast<std::size_t>(index)]->transform();
}

// Takes one name per pass: "a/b" looks for a child "a", then for "b" below it. Empty steps are
// skipped, so "/a//b" finds the same object, and an empty path returns this transform. Among
// children of equal name the first in sibling order wins.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (current && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty()) continue;
        const Transform* next = nullptr;
        for (int i = 0; i < current->childCount(); ++i) {
            Transform* child = current->GetChild(i);
            if (child->gameObject()->name() == step) {
                next = child;
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    if (!go) return 0;
    if (!go->m_Parent) {
        App* app = App::Instance();
        return app ? std::max(0, app->scene().RootIndex(go)) : 0;
    }
    const auto& list = go->m_Parent->m_Children;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == go) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    if (!go || !go->alive()) return;
    if (!go->m_Parent) {
        App::Get().scene().MoveRoot(go, index);
        return;
    }
    auto& list = go->m_Parent->m_Children;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == go; });
    if (it == list.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    // Clamped after the erase, so the size no longer counts this object: with three children in
    // the list, index 5 becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

Vec3 Transform::localEulerAngles() const {
    return {WrapAngle360(m_LocalEuler.x), WrapAngle360(m_LocalEuler.y), WrapAngle360(m_LocalEuler.z)};
}

// Reads the position through the virtual localPosition(), so a subclass that overrides it changes
// the matrices too.
Affine Transform::localMatrix() const {
    return Affine::TRS(localPosition(), m_LocalEuler, m_LocalScale);
}

Affine Transform::localToWorldMatrix() const {
    Affine m = localMatrix();
    // Each parent's matrix goes on the left, so a point passes through the local matrix first and
    // the root's last.
    for (const Transform* p = parent(); p; p = p->parent())
        m = p->localMatrix() * m;
    return m;
}

Affine Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().Inverse();
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(const Vec3& worldPosition) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(worldPosition) : worldPosition);
}

Vec3 Transform::eulerAngles() const {
    Vec3 sum = m_LocalEuler;
    for (const Transform* p = parent(); p; p = p->parent())
        sum += p->m_LocalEuler;
    // Wrapped only after adding: 200 and 200 make 400, which is returned as 40.
    return {WrapAngle360(sum.x), WrapAngle360(sum.y), WrapAngle360(sum.z)};
}

void Transform::SetEulerAngles(const Vec3& worldDegrees) {
    Vec3 parentSum;
    for (const Transform* p = parent(); p; p = p->parent())
        parentSum += p->m_LocalEuler;
    // Stored unwrapped: world 90 under parents adding up to 270 stores -180, which
    // localEulerAngles() reads back as 180.
    m_LocalEuler = worldDegrees - parentSum;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = m_LocalScale;
    for (const Transform* p = parent(); p; p = p->parent())
        s = Vec3::Scale(s, p->m_LocalScale);
    return s;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return localToWorldMatrix().Point(local);
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return worldToLocalMatrix().Point(world);
}

Vec3 Transform::TransformVector(const Vec3& local) const {
    return localToWorldMatrix().Vector(local);
}

Vec3 Transform::InverseTransformVector(const Vec3& world) const {
    return worldToLocalMatrix().Vector(world);
}

} // namespace Engine
