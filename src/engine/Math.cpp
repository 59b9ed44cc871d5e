/*
 * Does the matrix and smoothing work. TRS builds an affine transform, the product chains two and
 * Inverse undoes one, each returning a new value. SmoothDamp keeps no state of its own, so the
 * caller must hand back the same velocity on every call.
 */
#include "engine/Math.h"

namespace Engine {
namespace {

// out must be a different array from a and b, as it is written while they are still read.
void Multiply(const float a[3][3], const float b[3][3], float out[3][3]) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out[r][c] = a[r][0] * b[0][c] + a[r][1] * b[1][c] + a[r][2] * b[2][c];
}

} // namespace

Affine Affine::TRS(const Vec3& translation, const Vec3& eulerDegrees, const Vec3& scale) {
    const float cx = std::cos(eulerDegrees.x * kDeg2Rad), sx = std::sin(eulerDegrees.x * kDeg2Rad);
    const float cy = std::cos(eulerDegrees.y * kDeg2Rad), sy = std::sin(eulerDegrees.y * kDeg2Rad);
    const float cz = std::cos(eulerDegrees.z * kDeg2Rad), sz = std::sin(eulerDegrees.z * kDeg2Rad);
    const float rx[3][3] = {{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}};
    const float ry[3][3] = {{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}};
    const float rz[3][3] = {{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}};
    float yx[3][3];
    float rot[3][3];
    // Multiplied as y * x * z, and the rightmost factor acts first on a vector.
    Multiply(ry, rx, yx);
    Multiply(yx, rz, rot);
    Affine a;
    const float s[3] = {scale.x, scale.y, scale.z};
    // Scaling the columns applies the scale before the rotation: scale (2, 1, 1) with 90 degrees
    // about z sends (1, 0, 0) to (0, 2, 0).
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            a.m[r][c] = rot[r][c] * s[c];
    a.t = translation;
    return a;
}

Affine Affine::operator*(const Affine& o) const {
    Affine a;
    Multiply(m, o.m, a.m);
    // o acts first, so its translation is carried through this linear part.
    a.t = Vector(o.t) + t;
    return a;
}

Affine Affine::Inverse() const {
    const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Affine inv;
    // A uniform scale of 0.00001 has determinant 1e-15 and already counts as singular.
    if (std::fabs(det) < 1e-12f) {
        for (auto& row : inv.m)
            for (float& v : row)
                v = 0.0f;
        inv.t = Vec3::zero();
        return inv;
    }
    const float d = 1.0f / det;
    inv.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * d;
    inv.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * d;
    inv.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * d;
    inv.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * d;
    inv.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * d;
    inv.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * d;
    inv.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * d;
    inv.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * d;
    inv.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * d;
    // Needs the finished inverse matrix, since Vector reads it.
    inv.t = -inv.Vector(t);
    return inv;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0.0f) return current;
    // A spring of angular frequency omega, its exponential decay approximated by a Pade-like polynomial.
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limits how far away the target seems: from 0 to 100 with maxSpeed 10 and smoothTime 1,
    // change is -10 and goal 10.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float impulse = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * impulse) * decay;
    float output = goal + (change + impulse) * decay;
    // Past the target: stop there.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        // Otherwise the leftover speed would carry into the next call.
        velocity = 0.0f;
    }
    return output;
}

} // namespace Engine
