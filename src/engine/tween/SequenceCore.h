#pragma once
// A timeline of child tweens and callbacks placed at times; plays them as one tween with its own ease and
// loops.
#include "engine/tween/TweenCore.h"

#include <functional>
#include <vector>

namespace Engine {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(0.0f, Ease::Linear) {}

    // Each returns false (and changes nothing) for a missing child, one already in a sequence, or one that is
    // no longer active.
    bool Append(const TweenCorePtr& tween);
    bool Join(const TweenCorePtr& tween);
    bool Insert(double at, const TweenCorePtr& tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

protected:
    void OnStart() override {}
    void Apply(float progress) override;
    void OnLoopEnd() override;
    void OnRewind() override;

private:
    struct Item {
        double at = 0.0;
        TweenCorePtr tween;
        std::function<void()> callback;
        bool fired = false;
    };

    void Place(Item item);
    void Render(double time);
    void RewindChildren();

    std::vector<Item> m_Items;
    double m_End = 0.0;
    double m_LastAppendAt = 0.0;
    double m_LastRender = 0.0;
};

} // namespace Engine
