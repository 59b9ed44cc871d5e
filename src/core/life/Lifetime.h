// Lifetime: the liveness of an owner that is neither an engine object nor a framework entity. A class that
// registers listeners, tickers, per-frame callbacks or timers derives from it, so that what it registered
// is never called once it is destroyed. A copy is a new owner with a life of its own.
#pragma once

#include "engine/Object.h"

#include <memory>

namespace Vantrel {

class Lifetime {
public:
    Lifetime() : m_Life(std::make_shared<Engine::ObjectLife>()) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() { m_Life->alive = false; }

    // Watched by the registrations made for this owner.
    const std::shared_ptr<Engine::ObjectLife>& life() const { return m_Life; }

protected:
    // Ends what was registered so far; the owner counts as gone until RenewLife().
    void EndLife() { m_Life->alive = false; }
    // A fresh life for an owner that is used again (registrations of its earlier use stay ended).
    void RenewLife() {
        if (!m_Life->alive) m_Life = std::make_shared<Engine::ObjectLife>();
    }

private:
    std::shared_ptr<Engine::ObjectLife> m_Life;
};

} // namespace Vantrel
