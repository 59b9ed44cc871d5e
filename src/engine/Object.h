#pragma once
// Base of scene objects and components: identity (instance id) and the liveness flag that Ref<T> watches.
#include <memory>

namespace Engine {

// Shared between an object and the handles that watch it; flips to false when the object is destroyed.
struct ObjectLife {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    // A copy is a new object: fresh instance id and liveness.
    Object(const Object&);
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return m_InstanceId; }
    // False once destroyed (even before the memory is freed at the end of the frame).
    bool alive() const { return m_Life->alive; }
    const std::shared_ptr<ObjectLife>& life() const { return m_Life; }

private:
    friend class GameObject;
    friend void Destroy(class GameObject*);
    void MarkDestroyed() { m_Life->alive = false; }

    int m_InstanceId;
    std::shared_ptr<ObjectLife> m_Life;
};

} // namespace Engine
