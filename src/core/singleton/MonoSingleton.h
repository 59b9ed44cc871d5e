// MonoSingleton<T>: one lazily made manager that is a component (behaviour) on a scene object, reached
// through T::S() on the main thread. The first read takes an active T already in the loaded scenes, else
// makes a persistent object "Singleton of " + T's class name holding a new T; it reads again after that
// instance was destroyed. OnSingletonInit() runs before the instance becomes visible through S(). Once
// mOnApplicationQuit is set no instance is made any more.
#pragma once

#include "core/singleton/ISingleton.h"
#include "core/system/TypeName.h"
#include "core/utility/Exceptions.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Vantrel {

struct MonoSingletonCreator {
    template <class T> static T* CreateMonoSingleton() {
        T* instance = Engine::FindObjectOfType<T>();
        if (instance == nullptr) {
            Engine::GameObject* holder = Engine::GameObject::Create("Singleton of " + ShortTypeName<T>());
            Engine::DontDestroyOnLoad(holder);
            instance = holder->AddComponent<T>();
        }
        instance->OnSingletonInit();
        return instance;
    }
};

template <class T> class MonoSingleton : public Engine::Behaviour, public ISingleton {
public:
    // Throws InvalidOperationException when there is no live instance and none may be made.
    static T& S() {
        if (!m_Instance.alive()) {
            if (mOnApplicationQuit)
                throw InvalidOperationException("no " + ShortTypeName<T>() + " after the application quit");
            m_Instance = Engine::Ref<T>(MonoSingletonCreator::CreateMonoSingleton<T>());
        }
        return *m_Instance.get();
    }

    // Set, no instance is made any more; nothing in the program sets it.
    static inline bool mOnApplicationQuit = false;

    void OnSingletonInit() override {}

    // Destroys the instance's scene object and forgets the instance.
    virtual void Dispose() {
        if (T* instance = m_Instance.get()) Engine::Destroy(instance->gameObject());
        m_Instance.reset();
    }

private:
    static inline Engine::Ref<T> m_Instance;
};

} // namespace Vantrel
