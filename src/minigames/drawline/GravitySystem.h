#pragma once
// GravitySystem: moves the draw-line cats each frame and loses the game when one falls out of the view: its
// height in the view (its height in the map plus the map's scroll) below the fall limit.
#include "engine/Ref.h"
#include "stage/input/ISystem.h"

#include <list>

class JumpObject;

class GravitySystem : public ISystem {
public:
    // Canvas units of the view's height (from its centre) below which a cat is lost: half the view's height
    // (whole units), negated, less 100.
    static float FallLimit(float viewHeight);

    void Init() override { jumpGoList.clear(); }
    void AddGo(JumpObject* go);
    void Start() override {}
    // Each cat's motion step on the frame's scaled time, then the fall rule.
    void Update() override;
    void Reset() override {}

    std::list<Engine::Ref<JumpObject>> jumpGoList;
};

// The cat's height in the view: in the coordinates of its map's parent.
float HeightInView(const JumpObject& cat);
