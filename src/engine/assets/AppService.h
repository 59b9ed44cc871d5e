#pragma once
// Engine services that belong to the running App but live outside it (asset loads, audio, physics, HTTP, SDK
// stand-ins): made on first use and owned by a per-frame callback of that App, which calls the service's
// Tick() each frame. They go away with the App, and a new App starts with fresh ones.
#include "engine/App.h"

#include <memory>

namespace Engine {

template <class T>
concept Ticking = requires(T& t) {
    t.Tick();
};

namespace Detail {
template <class T> std::weak_ptr<T>& ServiceSlot() {
    static std::weak_ptr<T> s_Instance;
    return s_Instance;
}
} // namespace Detail

// The service of the running App, made when missing; requires an App (App::Get throws without).
template <class T> std::shared_ptr<T> SharedAppService() {
    auto& slot = Detail::ServiceSlot<T>();
    if (auto existing = slot.lock()) return existing;
    App& app = App::Get();
    auto made = std::make_shared<T>();
    slot = made;
    app.AddFrameCallback([made] {
        if constexpr (Ticking<T>) made->Tick();
    });
    return made;
}

template <class T> T& AppService() {
    return *SharedAppService<T>();
}

// The service if it has been made and its App is still there; never makes one.
template <class T> std::shared_ptr<T> FindAppService() {
    return Detail::ServiceSlot<T>().lock();
}

} // namespace Engine
