#pragma once
// Extension: static helpers for panels: the found-item star flight, the image carousel and the immediate
// rebuild of a layout and its ancestors.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

// The pending step of a running carousel. Kill stops the carousel wherever it is: the image shown stays
// shown and the callback never runs. A default handle refers to nothing.
class CarouselHandle {
public:
    struct State {
        std::weak_ptr<Engine::TweenCore> pending;
        bool stopped = false;
    };

    CarouselHandle() = default;
    explicit CarouselHandle(std::shared_ptr<State> state) : m_State(std::move(state)) {}

    void Kill();
    // A step is pending.
    bool IsActive() const;
    explicit operator bool() const { return static_cast<bool>(m_State); }

private:
    std::shared_ptr<State> m_State;
};

class Extension {
public:
    // Depth of the star during its flight.
    static constexpr float kStarDepth = 495.0f;
    // World units per second of the star's move.
    static constexpr float kStarSpeed = 150.0f;

    // Plays the found-item sound and flies the "FindedSpine" star from initPos to targetPos (world
    // positions); callback runs when the star arrives while the game is in Gaming or Pause. `name` is unused.
    static void PlayStarAnim(const Engine::Vec3& initPos, const Engine::Vec3& targetPos,
                             const std::string& name, std::function<void()> callback);

    // Shows each image of the list for imageInterval seconds of real time, from imageIndex, the whole list
    // playCount times over, then hides the last one and calls callback. A null handle when nothing is
    // pending (playCount 0 or less: callback at once).
    static CarouselHandle ImageCarousel(std::vector<Engine::Ref<Engine::Transform>> imageList,
                                        float imageInterval, int imageIndex, int playCount,
                                        std::function<void()> callback);

    // Lays out the rectangle of trans and then every ancestor with a rectangle, at once; nothing when trans
    // has no rectangle.
    static void ForceRebuildLayout(Engine::Transform* trans);
};
