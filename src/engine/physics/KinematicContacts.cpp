/*
 * Finds kinematic bodies that touch static colliders and reports them in the form the
 * ContactTracker takes. For each kinematic fixture, a bounding box query gathers static
 * candidates, then an exact test drops those that are merely near. Triggers need just an overlap,
 * while solid pairs also need a manifold for their point and normal. The world is read and not
 * changed, so the result holds for the transforms of the moment.
 */
#include "engine/physics/KinematicContacts.h"

#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

namespace Engine {

namespace {

// The pointer is the one Physics2D::SyncCollider stores when it creates the fixture.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

struct Candidates final : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->GetBody()->GetType() == b2_staticBody) found.push_back(fixture);
        // Returning true keeps the query going; false would end it at the first fixture.
        return true;
    }
};

// The manifold of two solid fixtures, oriented from a to b; false when they do not touch.
bool Collide(const b2Fixture& a, const b2Fixture& b, b2WorldManifold& out) {
    const b2Shape* sa = a.GetShape();
    const b2Shape* sb = b.GetShape();
    const b2Transform& xa = a.GetBody()->GetTransform();
    const b2Transform& xb = b.GetBody()->GetTransform();
    b2Manifold manifold;
    bool flipped = false;
    const bool circleA = sa->GetType() == b2Shape::e_circle;
    const bool circleB = sb->GetType() == b2Shape::e_circle;
    if (circleA && circleB) {
        b2CollideCircles(&manifold, static_cast<const b2CircleShape*>(sa), xa,
                         static_cast<const b2CircleShape*>(sb), xb);
    } else if (circleA) {
        // Box2D takes the polygon first, so a circle in a swaps the two and the manifold then runs
        // from b to a.
        b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(sb), xb,
                                  static_cast<const b2CircleShape*>(sa), xa);
        flipped = true;
    } else if (circleB) {
        b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(sa), xa,
                                  static_cast<const b2CircleShape*>(sb), xb);
    } else {
        b2CollidePolygons(&manifold, static_cast<const b2PolygonShape*>(sa), xa,
                          static_cast<const b2PolygonShape*>(sb), xb);
    }
    if (manifold.pointCount <= 0) return false;
    if (flipped) {
        // Transforms and radii must follow the order of the collide call above. If box b lies
        // above circle a, the normal comes out as (0, -1), from b to a, and negating it gives (0,
        // 1), from a to b.
        out.Initialize(&manifold, xb, sb->m_radius, xa, sa->m_radius);
        out.normal = -out.normal;
    } else {
        out.Initialize(&manifold, xa, sa->m_radius, xb, sb->m_radius);
    }
    return true;
}

} // namespace

void FindKinematicTouches(b2World& world, float unitsPerMeter, std::vector<ContactTracker::Touch>& out) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_kinematicBody) continue;
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            b2AABB box;
            // Child index 0 is enough, as a polygon or circle shape has a single child.
            fixture->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
            Candidates candidates;
            // The query compares bounding boxes that Box2D keeps slightly enlarged, so a candidate
            // may not touch at all.
            world.QueryAABB(&candidates, box);
            for (b2Fixture* other : candidates.found) {
                ContactTracker::Touch touch{
                    ColliderOf(fixture), ColliderOf(other), fixture->IsSensor() || other->IsSensor(), {}, {}};
                if (touch.trigger) {
                    if (!b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, body->GetTransform(),
                                       other->GetBody()->GetTransform()))
                        continue;
                    // An overlap test yields no contact point, so the kinematic body's position is
                    // used and the normal stays at its default.
                    const b2Vec2 at = body->GetPosition();
                    touch.point = {at.x * unitsPerMeter, at.y * unitsPerMeter};
                } else {
                    b2WorldManifold manifold;
                    if (!Collide(*fixture, *other, manifold)) continue;
                    touch.point = {manifold.points[0].x * unitsPerMeter,
                                   manifold.points[0].y * unitsPerMeter};
                    // A direction of unit length, so it is not scaled as the point is.
                    touch.normal = {manifold.normal.x, manifold.normal.y};
                }
                out.push_back(std::move(touch));
            }
        }
    }
}

} // namespace Engine
