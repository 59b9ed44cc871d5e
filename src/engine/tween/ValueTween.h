#pragma once
// A tween of one value read and written through accessors: from the value at its start to an end value.
#include "engine/tween/TweenCore.h"

#include <functional>

namespace Engine {

template <class T> class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Turns the end given at creation into the real end once the start value is known (relative moves,
    // shortest-way rotations).
    using EndResolver = std::function<T(const T& from, const T& end)>;

    ValueTween(Getter get, Setter set, const T& end, float duration, Ease ease)
        : TweenCore(duration, ease), m_Get(std::move(get)), m_Set(std::move(set)), m_End(end), m_To(end) {}

    void SetEndResolver(EndResolver resolve) { m_Resolve = std::move(resolve); }

protected:
    void OnStart() override {
        m_From = m_Get();
        m_To = m_Resolve ? m_Resolve(m_From, m_End) : m_End;
    }
    void Apply(float progress) override { m_Set(m_From + (m_To - m_From) * progress); }

private:
    Getter m_Get;
    Setter m_Set;
    EndResolver m_Resolve;
    T m_End;
    T m_From{};
    T m_To;
};

} // namespace Engine
