/*
 * Runs a Box2D world in fixed steps and keeps it in line with the scene. Registering just lists a
 * body or collider; SyncTransforms later creates and updates the Box2D side from the transforms.
 * Step then simulates, WriteBack copies the motion to the transforms, and the ContactTracker tells
 * the receivers. Box2D works in metres and radians and the engine in its own units and degrees, so
 * values are converted at each crossing by unitsPerMeter. The synced pose kept in each Rigidbody2D
 * tells a move made by game code from one made by the simulation.
 */
#include "engine/physics/Physics2D.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/assets/AppService.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/KinematicContacts.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

namespace Engine {

namespace {

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

struct Pose {
    Vec3 position;
    float angle = 0.0f; // degrees
};

Pose PoseOf(const Transform& t) {
    return {t.position(), t.eulerAngles().z};
}

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    default:
        return b2_dynamicBody;
    }
}

} // namespace

// This gravity is just a start value; SyncTransforms replaces it from the settings.
Physics2D::Physics2D()
    : m_World(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      m_Contacts(std::make_unique<ContactTracker>()) {
}

// Destroying the b2World frees its bodies and fixtures, so components that outlive it must not
// keep pointers to them.
Physics2D::~Physics2D() {
    for (Collider2D* c : m_Colliders) {
        c->m_Fixture = nullptr;
        c->m_OwnBody = nullptr;
        c->m_Holder = nullptr;
    }
    for (Rigidbody2D* b : m_Bodies)
        b->m_Body = nullptr;
}

Physics2D& Physics2D::Current() {
    return AppService<Physics2D>();
}

std::shared_ptr<Physics2D> Physics2D::Find() {
    return FindAppService<Physics2D>();
}

void Physics2D::Register(Rigidbody2D* body) {
    if (std::find(m_Bodies.begin(), m_Bodies.end(), body) == m_Bodies.end()) m_Bodies.push_back(body);
}

void Physics2D::Unregister(Rigidbody2D* body) {
    auto it = std::find(m_Bodies.begin(), m_Bodies.end(), body);
    if (it == m_Bodies.end()) return;
    m_Bodies.erase(it);
    // Fixtures go first: Box2D frees them along with their body, which would leave each collider's
    // m_Fixture dangling. The colliders stay registered and get a new fixture at the next sync,
    // under another body or a static one.
    for (Collider2D* c : m_Colliders)
        if (c->m_Holder == body) DropFixture(*c);
    if (body->m_Body) {
        // Read while the Box2D body still exists; SyncBody starts the next body with this velocity
        // if the component registers again.
        body->m_PendingVelocity = body->velocity();
        m_World->DestroyBody(body->m_Body);
        body->m_Body = nullptr;
    }
}

void Physics2D::Register(Collider2D* collider) {
    if (std::find(m_Colliders.begin(), m_Colliders.end(), collider) != m_Colliders.end()) return;
    // A collider that is disabled and enabled again gets a higher number, so it moves to the end
    // of query results.
    collider->m_Order = ++m_NextOrder;
    m_Colliders.push_back(collider);
}

void Physics2D::Unregister(Collider2D* collider) {
    auto it = std::find(m_Colliders.begin(), m_Colliders.end(), collider);
    if (it == m_Colliders.end()) return;
    m_Colliders.erase(it);
    DropFixture(*collider);
}

// Leaves the collider with no Box2D objects and no holder, and does nothing harmful when there
// were none. The fixture is destroyed before the own body, since destroying the body would free
// the fixture too.
void Physics2D::DropFixture(Collider2D& collider) {
    if (collider.m_Fixture) {
        collider.m_Fixture->GetBody()->DestroyFixture(collider.m_Fixture);
        collider.m_Fixture = nullptr;
    }
    if (collider.m_OwnBody) {
        m_World->DestroyBody(collider.m_OwnBody);
        collider.m_OwnBody = nullptr;
    }
    collider.m_Holder = nullptr;
}

void Physics2D::SyncBody(Rigidbody2D& body) {
    const float upm = m_Settings.unitsPerMeter;
    Pose pose = PoseOf(*body.transform());
    // At 100 units per metre, a transform at (250, -50) puts the new body at (2.5, -0.5). The pose
    // is stored as synced, so the comparison further down sees no move.
    if (!body.m_Body) {
        b2BodyDef def;
        def.type = ToBox2D(body.m_Type);
        def.position = {pose.position.x / upm, pose.position.y / upm};
        def.angle = pose.angle * kDeg2Rad;
        def.linearVelocity = {body.m_PendingVelocity.x / upm, body.m_PendingVelocity.y / upm};
        body.m_Body = m_World->CreateBody(&def);
        body.m_SyncedPosition = pose.position;
        body.m_SyncedAngle = pose.angle;
    }
    b2Body* b = body.m_Body;
    if (b->GetType() != ToBox2D(body.m_Type)) b->SetType(ToBox2D(body.m_Type));
    b->SetGravityScale(body.m_GravityScale);
    b->SetFixedRotation(body.m_FreezeRotation);
    // A difference means that something other than WriteBack moved the transform, so the body is
    // placed there. It must also be woken, because SetTransform leaves a sleeping body asleep and
    // it could hang in the air.
    if (pose.position != body.m_SyncedPosition || pose.angle != body.m_SyncedAngle) {
        b->SetTransform({pose.position.x / upm, pose.position.y / upm}, pose.angle * kDeg2Rad);
        b->SetAwake(true);
        body.m_SyncedPosition = pose.position;
        body.m_SyncedAngle = pose.angle;
    }
}

void Physics2D::SyncCollider(Collider2D& collider) {
    const float upm = m_Settings.unitsPerMeter;
    Transform& t = *collider.transform();
    Rigidbody2D* holder = collider.attachedRigidbody();
    if (holder && !holder->m_Body) holder = nullptr; // not registered (yet): static for now

    Pose bodyPose = holder ? PoseOf(*holder->transform()) : PoseOf(t);
    Vec3 scale = t.lossyScale();
    Collider2D::Geometry g = collider.ShapeGeometry({scale.x, scale.y});
    // The offset from the body is turned back by the body's angle to get a centre in its frame.
    // For a body at (10, 0) turned by 90 degrees and a collider centre at (10, 2), the difference
    // is (0, 2), c is 0 and s is -1, which gives (2, 0).
    Vec3 center = t.TransformPoint(Vec3(collider.m_Offset)) - bodyPose.position;
    float c = std::cos(-bodyPose.angle * kDeg2Rad);
    float s = std::sin(-bodyPose.angle * kDeg2Rad);
    g.center = {c * center.x - s * center.y, s * center.x + c * center.y};
    // Without a holder the static body itself carries the rotation, so adding it here would apply
    // it twice.
    g.angle = holder ? t.eulerAngles().z - bodyPose.angle : 0.0f;

    // A box needs a positive, finite width and height, a circle a positive, finite radius; without them there
    // is nothing to touch: no fixture at all, rather than a sliver the solver would still see.
    const auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    if (!positive(g.size.x) || (g.shape == Collider2D::Shape::Box && !positive(g.size.y))) {
        if (collider.m_Fixture || collider.m_OwnBody) DropFixture(collider);
        return;
    }
    bool sameHolder = collider.m_Fixture && collider.m_Holder == holder && (holder || collider.m_OwnBody);
    // A new holder, geometry or trigger flag means a new fixture. Otherwise the old one is kept,
    // because destroying it would also discard its Box2D contacts.
    if (!sameHolder || !(collider.m_Made == g) || collider.m_MadeTrigger != collider.m_IsTrigger) {
        DropFixture(collider);
        b2Body* body;
        if (holder) {
            body = holder->m_Body;
        } else {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = {bodyPose.position.x / upm, bodyPose.position.y / upm};
            def.angle = bodyPose.angle * kDeg2Rad;
            body = collider.m_OwnBody = m_World->CreateBody(&def);
        }
        b2FixtureDef def;
        def.isSensor = collider.m_IsTrigger;
        def.density = 1.0f;
        def.friction = 0.4f;
        // Both ColliderOf functions read this pointer back, so the fixture must be dropped before
        // the collider is freed.
        def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        b2PolygonShape box;
        b2CircleShape circle;
        if (g.shape == Collider2D::Shape::Box) {
            // SetAsBox takes half extents: a width of 64 at 100 units per metre gives 0.32. The
            // lower bound of b2_linearSlop keeps a tiny but positive size from making a degenerate
            // polygon.
            box.SetAsBox(std::max(g.size.x * 0.5f / upm, b2_linearSlop),
                         std::max(g.size.y * 0.5f / upm, b2_linearSlop), {g.center.x / upm, g.center.y / upm},
                         g.angle * kDeg2Rad);
            def.shape = &box;
        } else {
            circle.m_radius = std::max(g.size.x / upm, b2_linearSlop);
            circle.m_p = {g.center.x / upm, g.center.y / upm};
            def.shape = &circle;
        }
        collider.m_Fixture = body->CreateFixture(&def);
        collider.m_Holder = holder;
        collider.m_Made = g;
        collider.m_MadeTrigger = collider.m_IsTrigger;
    } else if (!holder && collider.m_OwnBody) {
        b2Vec2 at{bodyPose.position.x / upm, bodyPose.position.y / upm};
        if (at != collider.m_OwnBody->GetPosition() ||
            bodyPose.angle * kDeg2Rad != collider.m_OwnBody->GetAngle())
            collider.m_OwnBody->SetTransform(at, bodyPose.angle * kDeg2Rad);
    }
}

void Physics2D::SyncTransforms() {
    const float upm = m_Settings.unitsPerMeter;
    m_World->SetGravity({m_Settings.gravity.x / upm, m_Settings.gravity.y / upm});
    // Bodies before colliders: SyncCollider attaches to a holder only if its Box2D body exists, so
    // in the other order the colliders of a new body would be static until the next sync.
    for (Rigidbody2D* body : m_Bodies)
        SyncBody(*body);
    for (Collider2D* collider : m_Colliders)
        SyncCollider(*collider);
}

void Physics2D::WriteBack() {
    const float upm = m_Settings.unitsPerMeter;
    for (Rigidbody2D* body : m_Bodies) {
        if (!body->m_Body || body->m_Type == RigidbodyType2D::Static) continue;
        Transform* t = body->transform();
        b2Vec2 p = body->m_Body->GetPosition();
        // The simulation has no depth, so z is kept from the transform, as are the x and y angles
        // below.
        Vec3 position{p.x * upm, p.y * upm, t->position().z};
        if (position != body->m_SyncedPosition) t->SetPosition(position);
        float angle = body->m_Body->GetAngle() * kRad2Deg;
        if (!body->m_FreezeRotation && angle != body->m_SyncedAngle) {
            Vec3 euler = t->eulerAngles();
            t->SetEulerAngles({euler.x, euler.y, angle});
        }
        // The pose is read back from the transform, not taken from Box2D, because setting it can
        // round or wrap the values. SyncBody compares against the same reading, and a stored
        // difference would look like a move by game code.
        Pose now = PoseOf(*t);
        body->m_SyncedPosition = now.position;
        body->m_SyncedAngle = now.angle;
    }
}

void Physics2D::CollectSimulatedTouches(std::vector<ContactTracker::Touch>& out) const {
    const float upm = m_Settings.unitsPerMeter;
    for (b2Contact* contact = m_World->GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D lists a contact as soon as the bounding boxes overlap, before the shapes touch.
        if (!contact->IsTouching()) continue;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        ContactTracker::Touch touch{ColliderOf(fa), ColliderOf(fb), fa->IsSensor() || fb->IsSensor(), {}, {}};
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Sensor contacts have no manifold points, so the position of the first fixture's body is
        // used for them.
        if (!touch.trigger && contact->GetManifold()->pointCount > 0)
            touch.point = {manifold.points[0].x * upm, manifold.points[0].y * upm};
        else
            touch.point = {fa->GetBody()->GetPosition().x * upm, fa->GetBody()->GetPosition().y * upm};
        touch.normal = {manifold.normal.x, manifold.normal.y};
        out.push_back(std::move(touch));
    }
}

void Physics2D::Step(float dt) {
    // Callbacks may add or remove entries, which would break a loop over the live list. With the
    // copy, one removed by an earlier callback is skipped, and one added now waits for the next
    // step.
    auto callbacks = m_FixedCallbacks;
    for (const FixedCallback& callback : callbacks)
        if (std::any_of(m_FixedCallbacks.begin(), m_FixedCallbacks.end(),
                        [&](const FixedCallback& live) { return live.token == callback.token; }))
            callback.call();
    // Runs after the callbacks, so that what they move or create takes part in this step.
    SyncTransforms();
    // Kinematic bodies against static colliders are tested on the places the step starts from, as the
    // simulation tests its own pairs.
    std::vector<ContactTracker::Touch> kinematic;
    FindKinematicTouches(*m_World, m_Settings.unitsPerMeter, kinematic);
    // The last two arguments are Box2D's velocity and position iterations.
    m_World->Step(dt, 8, 3);
    WriteBack();
    std::vector<ContactTracker::Touch> touches;
    CollectSimulatedTouches(touches);
    touches.insert(touches.end(), kinematic.begin(), kinematic.end());
    // Told last, with the transforms already written back and Box2D's step over, because bodies
    // and fixtures cannot be destroyed during that step.
    m_Contacts->Update(std::move(touches));
}

void Physics2D::Tick() {
    const double fixed = m_Settings.fixedDeltaTime;
    // A step of zero or less would never use up the accumulator, and the loop would not end.
    if (fixed <= 0.0) return;
    m_Accumulator +=
        std::min(static_cast<double>(Time::deltaTime()), static_cast<double>(m_Settings.maximumDeltaTime));
    // A step's worth short by rounding still counts.
    while (m_Accumulator + 1e-9 >= fixed) {
        m_Accumulator -= fixed;
        Step(static_cast<float>(fixed));
    }
    // The rounding allowance can let a step start slightly short and leave a tiny negative rest.
    if (m_Accumulator < 0.0) m_Accumulator = 0.0;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius) {
    // Written as a negation so that NaN is refused along with negative radii; zero is allowed and
    // tests a point.
    if (!(radius >= 0.0f)) return {};
    // Takes in transforms changed since the last step, so the query sees colliders where they are
    // now.
    SyncTransforms();
    const float upm = m_Settings.unitsPerMeter;
    b2CircleShape circle;
    circle.m_radius = radius / upm;
    b2Transform at;
    at.Set({center.x / upm, center.y / upm}, 0.0f);

    struct Query final : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            found.push_back(fixture);
            return true;
        }
    } query;
    b2AABB box;
    circle.ComputeAABB(&box, at, 0);
    m_World->QueryAABB(&query, box);

    std::vector<Collider2D*> out;
    // The query matched bounding boxes alone, so each shape is tested exactly. A collider has at
    // most one fixture and so appears at most once.
    for (b2Fixture* fixture : query.found)
        if (b2TestOverlap(&circle, 0, fixture->GetShape(), 0, at, fixture->GetBody()->GetTransform()))
            out.push_back(ColliderOf(fixture));
    // Box2D's order depends on its internal tree; sorting by registration makes results
    // repeatable.
    std::sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return a->m_Order < b->m_Order; });
    return out;
}

std::uint64_t Physics2D::AddFixedUpdate(std::function<void()> callback) {
    m_FixedCallbacks.push_back({m_NextToken, std::move(callback)});
    // Returns the token just stored and then advances it, so each callback gets its own.
    return m_NextToken++;
}

bool Physics2D::RemoveFixedUpdate(std::uint64_t token) {
    auto before = m_FixedCallbacks.size();
    std::erase_if(m_FixedCallbacks, [&](const FixedCallback& c) { return c.token == token; });
    // False when no callback has this token, for example on a second removal.
    return m_FixedCallbacks.size() != before;
}

} // namespace Engine
