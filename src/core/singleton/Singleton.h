// Singleton<T>: one lazily made instance of a plain manager, reached through T::S() from any thread.
// Every read takes the class's own re-entrant lock; the instance is made by T's parameterless constructor
// (it may be private with `friend class Singleton<T>;`) and becomes visible only after OnSingletonInit()
// returns. The instance lives until Dispose() or the end of the process; it is a Lifetime, so what it
// registers ends with it.
#pragma once

#include "core/life/Lifetime.h"
#include "core/singleton/ISingleton.h"
#include "core/system/TypeName.h"
#include "core/utility/Exceptions.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace Vantrel {

// A singleton class that cannot be made, or a read of S() from inside its own OnSingletonInit().
class SingletonError : public TracedError {
public:
    using TracedError::TracedError;
};

// SingletonCreator: makes the one instance of a Singleton<T> class by its parameterless constructor and runs
// its OnSingletonInit().
struct SingletonCreator {
    template <class T> static T* CreateSingleton();
};

template <class T> class Singleton : public ISingleton, public Lifetime {
public:
    static T& S() {
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        if (m_Instance == nullptr) m_Instance = Create();
        return *m_Instance;
    }

    void OnSingletonInit() override {}

    // Disposes the instance when one has been made; makes none.
    static void DisposeIfMade() {
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        if (m_Instance != nullptr) m_Instance->Dispose();
    }

    // Forgets and frees the instance; the next read of S() makes a new one.
    virtual void Dispose() {
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        if (m_Instance == this) {
            m_Instance = nullptr;
            delete this;
        }
    }

protected:
    Singleton() = default;
    ~Singleton() override = default;

private:
    friend struct SingletonCreator;

    static T* Create() {
        if (m_Creating)
            throw SingletonError("Singleton re-entered during OnSingletonInit: " + FullTypeName<T>());
        m_Creating = true;
        struct CreatingReset {
            ~CreatingReset() { m_Creating = false; }
        } reset;
        return SingletonCreator::CreateSingleton<T>();
    }

    // A new T by its parameterless constructor, public or not.
    static std::unique_ptr<T> Construct() {
        if constexpr (requires { new T(); })
            return std::unique_ptr<T>(new T());
        else
            throw SingletonError("Non-Public Constructor() not found! in " + FullTypeName<T>());
    }

    static inline std::recursive_mutex m_Lock;
    static inline T* m_Instance = nullptr;
    static inline bool m_Creating = false;
};

template <class T> T* SingletonCreator::CreateSingleton() {
    std::unique_ptr<T> instance = Singleton<T>::Construct();
    instance->OnSingletonInit();
    return instance.release();
}

} // namespace Vantrel
