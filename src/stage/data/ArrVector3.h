#pragma once
// The three-float vector of the stage scene data.
#include "engine/Math.h"

#include <string>

class ArrVector3 {
public:
    float X = 0;
    float Y = 0;
    float Z = 0;

    ArrVector3() = default;
    ArrVector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
    explicit ArrVector3(const Engine::Vec3& v) : X(v.x), Y(v.y), Z(v.z) {}

    Engine::Vec3 Arr2Vector3() const { return {X, Y, Z}; }

    // "({0},{1},{2})" with the floats in their default text form.
    std::string ToString() const;

    bool operator==(const ArrVector3&) const = default;

    template <class V> void Fields(V& v) {
        v("X", X);
        v("Y", Y);
        v("Z", Z);
    }
};
