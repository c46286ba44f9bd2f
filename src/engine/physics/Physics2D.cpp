#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/detail/FrameSystems.h"
#include "engine/detail/NoDestructor.h"
#include "engine/detail/SlotList.h"
#include "engine/detail/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/World2D.h"

#include <box2d/b2_distance.h>

namespace Engine {

namespace detail {

namespace {

// Casts of unlimited length stop here.
constexpr float kMaxCastLength = 100000.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Up to this many sleeping bodies, a changed collider is tested against each of them rather than looked
// up in Box2D's tree of every fixture.
constexpr std::size_t kFewSleepers = 32;
// Taking a fixture out of Box2D's tree rebalances the tree up to its root: a field dropping hundreds of
// cells in one frame leaves their fixtures to the frames after it, this many a frame.
constexpr std::size_t kParkedPerFrame = 32;
// Parked fixtures still cost every query and every move of their body: past this many, a leaving collider's
// fixtures go at once, so that a field cleared again and again does not pile them up.
constexpr std::size_t kMaxParked = 256;

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

Collider2D* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}
Rigidbody2D* RigidbodyOf(b2Body* body) {
    return reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer);
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

struct Pose {
    Vector2 position;
    float angle = 0;  // degrees about z
};

Pose ReadPose(const Transform& t) {
    const Vector3 p = t.position();
    return {{p.x, p.y}, t.eulerAngles().z};
}

// Two colliders touching through one or more fixture contacts.
struct Pair {
    Ref<Collider2D> a, b;
    int contacts = 0;
    bool reported = false;  // touching as last told to the handlers
    bool trigger = false;
};

class ContactListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { Count(contact, 1); }
    void EndContact(b2Contact* contact) override { Count(contact, -1); }

private:
    static void Count(b2Contact* contact, int delta);
};

// A fixture left for later (World2D::Park) names no collider and meets nothing.
class ContactFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return a->GetUserData().pointer && b->GetUserData().pointer && b2ContactFilter::ShouldCollide(a, b);
    }
};

struct State {
    std::unique_ptr<b2World> world;
    ContactListener listener;
    ContactFilter filter;
    Vector2 gravity{0, -9.81f};
    float fixedDeltaTime = 0.02f;
    int maxSteps = 8;
    bool queriesHitTriggers = false;
    double accumulator = 0;
    // Registration order, which keeps stepping deterministic; null where one left. The bodies are closed up
    // at a sync, the colliders as one leaves.
    SlotList<Rigidbody2D> bodies;
    SlotList<Collider2D> colliders;
    std::uint64_t joined = 0;  // bodies and colliders that joined the world so far
    // The bodies outside the moving frame as last looked up, in registration order: those a move of the
    // frame moves.
    std::vector<Rigidbody2D*> outside;
    // The bodies and colliders in the world by the transform they sit on, so that a moved transform is read
    // without a look at its other components. A transform holds the index of its entry
    // (World2D::CarriedSlot); a free entry has no transform.
    struct Carried {
        const Transform* transform = nullptr;
        std::vector<Rigidbody2D*> bodies;
        std::vector<Collider2D*> colliders;
    };
    std::vector<Carried> carried;
    std::vector<std::int32_t> freeCarried;
    // Colliders whose shape is to be built again; null where one left.
    std::vector<Collider2D*> pending;
    // What a sync looks at, in registration order.
    std::vector<Rigidbody2D*> syncBodies;
    std::vector<Collider2D*> syncColliders;
    std::map<std::pair<std::int64_t, std::int64_t>, Pair> pairs;
    // Every collider looks its body and the frame up again at the next sync (the frame changed).
    bool lookUpAll = false;
    bool massesChanged = false;  // some body's mass is to be set again
    // The moving frame as followed last (Physics2D::SetMovingFrame), and the world position of Box2D's
    // origin: the frame's position as read last.
    Transform* frame = nullptr;
    Vector2 origin;
    float frameAxes[4] = {1, 0, 0, 1};  // the frame's turn and scale as read last
    // The static colliders in the frame share these bodies at Box2D's origin: few bodies for Box2D to walk
    // on every step, few fixtures for it to search when one goes.
    std::array<b2Body*, 64> frameBodies{};
    // The colliders with a body of their own, in registration order.
    std::vector<Collider2D*> owning;
    // Fixtures of colliders that left a shared body touching nothing, still in Box2D's tree: a few are
    // freed each frame (kParkedPerFrame), and never more than kMaxParked wait.
    std::vector<b2Fixture*> parked;
    // The last step found every awake body at rest, and nothing in Box2D's world changed since: another
    // step would find the same contacts and move nothing.
    bool settled = false;
    // Fixtures were reshaped in place since the last search for new contacts.
    bool reshaped = false;
};

// Never freed, so that components destroyed at exit can still leave the world.
State& S() {
    static detail::NoDestructor<State> s;
    return *s;
}

b2Vec2 ToBox(Vector2 world) {
    return ToB2(world - S().origin);
}
Vector2 FromBox(const b2Vec2& p) {
    return FromB2(p) + S().origin;
}
// The transform's pose in Box2D's coordinates.
Pose BoxPose(const Transform& t) {
    Pose pose = ReadPose(t);
    pose.position = pose.position - S().origin;
    return pose;
}

// What the transform carries; null when nothing. A slot left from before a reset names another transform
// or none.
State::Carried* CarriedBy(Transform& t) {
    auto& carried = S().carried;
    const std::int32_t slot = World2D::CarriedSlot(t);
    if (slot < 0 || static_cast<std::size_t>(slot) >= carried.size() || carried[slot].transform != &t)
        return nullptr;
    return &carried[slot];
}

State::Carried& Carry(Transform& t) {
    if (State::Carried* entry = CarriedBy(t)) return *entry;
    State& s = S();
    std::int32_t slot;
    if (s.freeCarried.empty()) {
        slot = static_cast<std::int32_t>(s.carried.size());
        s.carried.emplace_back();
    } else {
        slot = s.freeCarried.back();
        s.freeCarried.pop_back();
    }
    World2D::CarriedSlot(t) = slot;
    s.carried[slot].transform = &t;
    return s.carried[slot];
}

template <class T>
void Uncarry(Transform& t, std::vector<T*> State::Carried::*list, T* item) {
    State::Carried* entry = CarriedBy(t);
    if (!entry) return;
    std::erase(entry->*list, item);
    if (!entry->bodies.empty() || !entry->colliders.empty()) return;
    entry->transform = nullptr;
    S().freeCarried.push_back(World2D::CarriedSlot(t));
    World2D::CarriedSlot(t) = -1;
}

void ContactListener::Count(b2Contact* contact, int delta) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (a == b) return;
    if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
    Pair& pair = S().pairs[{a->GetInstanceID(), b->GetInstanceID()}];
    if (delta > 0) {
        if (!pair.a) {
            pair.a = a;
            pair.b = b;
        }
        pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    }
    pair.contacts += delta;
}

// The nearest Rigidbody2D on the collider's object or above it.
Rigidbody2D* FindRigidbody(const Collider2D& c) {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        if (auto* rb = t->gameObject().GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

Pose2D ScalePose(const Transform& t) {
    const Vector3 s = t.lossyScale();
    return {s.x, 0, 0, s.y, 0, 0};
}

// The collider object's local space in the frame of a body with the given pose (in Box2D's coordinates).
Pose2D RelativePose(const Transform& t, const Pose& body) {
    const Matrix4x4 w = t.PeekWorldMatrix();
    const float cs = std::cos(body.angle * Mathf::Deg2Rad), sn = std::sin(body.angle * Mathf::Deg2Rad);
    const Vector2 origin = S().origin;
    const float dx = w.at(0, 3) - origin.x - body.position.x, dy = w.at(1, 3) - origin.y - body.position.y;
    return {cs * w.at(0, 0) + sn * w.at(1, 0),
            cs * w.at(0, 1) + sn * w.at(1, 1),
            -sn * w.at(0, 0) + cs * w.at(1, 0),
            -sn * w.at(0, 1) + cs * w.at(1, 1),
            cs * dx + sn * dy,
            -sn * dx + cs * dy};
}

// Box2D keeps a fixture's broad-phase proxies to itself; a member pointer named through a derived class
// reaches them.
struct FixtureProxies : b2Fixture {
    static b2FixtureProxy* Of(b2Fixture& fixture) { return fixture.*&FixtureProxies::m_proxies; }
};

bool Near(const Pose2D& p, const float (&q)[6]) {
    const float v[6] = {p.a, p.b, p.c, p.d, p.tx, p.ty};
    for (int i = 0; i < 6; ++i)
        if (std::fabs(v[i] - q[i]) > 1e-5f * std::max(1.0f, std::fabs(q[i]))) return false;
    return true;
}

}  // namespace

void World2D::DestroyFixtures(Collider2D& c) {
    if (c.body_) {
        Unsettle();
        for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
        if (Rigidbody2D* rb = RigidbodyOf(c.body_)) {
            rb->massDirty_ = true;
            S().massesChanged = true;
        }
    }
    c.fixtures_.clear();
    c.body_ = nullptr;
}

bool World2D::Park(Collider2D& c) {
    b2Body* body = c.body_;
    if (!body || body == c.ownBody_ || RigidbodyOf(body)) return false;
    if (S().parked.size() + c.fixtures_.size() > kMaxParked) return false;
    const auto own = [&c](const b2Fixture* f) {
        return std::ranges::find(c.fixtures_, f) != c.fixtures_.end();
    };
    for (const b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next)
        if (own(edge->contact->GetFixtureA()) || own(edge->contact->GetFixtureB())) return false;
    Unsettle();
    for (b2Fixture* f : c.fixtures_) {
        f->GetUserData().pointer = 0;
        S().parked.push_back(f);
    }
    c.fixtures_.clear();
    c.body_ = nullptr;
    return true;
}

void World2D::ReleaseParked(std::size_t count) {
    auto& parked = S().parked;
    for (; count > 0 && !parked.empty(); --count) {
        b2Fixture* f = parked.back();
        parked.pop_back();
        f->GetBody()->DestroyFixture(f);
    }
}

bool World2D::Reshape(Collider2D& c, const Pose2D& pose) {
    ShapeBuilder2D builder(*c.body_, pose, c, true);
    c.BuildShape(builder);
    return builder.Reshaped();
}

void World2D::DestroyOwnBody(Collider2D& c) {
    if (!c.ownBody_) return;
    if (c.body_ == c.ownBody_) DestroyFixtures(c);
    Unsettle();
    S().world->DestroyBody(c.ownBody_);
    c.ownBody_ = nullptr;
    std::erase(S().owning, &c);
}

ShapeBuilder2D::ShapeBuilder2D(b2Body& body, const Pose2D& pose, Collider2D& collider, bool reshape)
    : body_(body), pose_(pose), collider_(collider), reshape_(reshape) {}

bool ShapeBuilder2D::Reshaped() const {
    return !failed_ && next_ == collider_.fixtures_.size();
}

void ShapeBuilder2D::AddCircle(Vector2 center, float radius) {
    const float scale = std::max(std::hypot(pose_.a, pose_.c), std::hypot(pose_.b, pose_.d));
    b2CircleShape circle;
    circle.m_p = ToB2(pose_.Apply(center));
    circle.m_radius = radius * scale;
    if (circle.m_radius > 0) Add(circle);
}

void ShapeBuilder2D::AddPolygon(const Vector2* points, int count) {
    b2Vec2 v[b2_maxPolygonVertices];
    count = std::min(count, b2_maxPolygonVertices);
    float area = 0;
    for (int i = 0; i < count; ++i) v[i] = ToB2(pose_.Apply(points[i]));
    for (int i = 0; i < count; ++i) {
        const b2Vec2& p = v[i];
        const b2Vec2& q = v[(i + 1) % count];
        if (b2Distance(p, q) < b2_linearSlop) return;  // too thin for Box2D
        area += b2Cross(p, q);
    }
    if (std::fabs(area) < b2_linearSlop * b2_linearSlop) return;
    b2PolygonShape polygon;
    polygon.Set(v, count);
    Add(polygon);
}

void ShapeBuilder2D::AddSegment(Vector2 from, Vector2 to) {
    const b2Vec2 a = ToB2(pose_.Apply(from)), b = ToB2(pose_.Apply(to));
    if (b2Distance(a, b) < b2_linearSlop) return;
    b2EdgeShape edge;
    edge.SetTwoSided(a, b);
    Add(edge);
}

void ShapeBuilder2D::Add(const b2Shape& shape) {
    if (reshape_) {
        if (next_ < collider_.fixtures_.size() && collider_.fixtures_[next_]->GetType() == shape.GetType())
            Replace(*collider_.fixtures_[next_++], shape);
        else
            failed_ = true;
        return;
    }
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1;
    def.isSensor = collider_.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider_);
    World2D::Unsettle();
    collider_.fixtures_.push_back(body_.CreateFixture(&def));
}

// As Box2D moves a fixture of a moved body: its proxy takes the new bounds, and is paired again only when
// they leave the margin it was given.
void ShapeBuilder2D::Replace(b2Fixture& fixture, const b2Shape& shape) {
    b2Shape& own = *fixture.GetShape();
    switch (shape.GetType()) {
        case b2Shape::e_circle:
            static_cast<b2CircleShape&>(own) = static_cast<const b2CircleShape&>(shape);
            break;
        case b2Shape::e_polygon:
            static_cast<b2PolygonShape&>(own) = static_cast<const b2PolygonShape&>(shape);
            break;
        case b2Shape::e_edge:
            static_cast<b2EdgeShape&>(own) = static_cast<const b2EdgeShape&>(shape);
            break;
        default:
            failed_ = true;
            return;
    }
    b2FixtureProxy& proxy = FixtureProxies::Of(fixture)[0];
    own.ComputeAABB(&proxy.aabb, body_.GetTransform(), 0);
    auto& contacts = const_cast<b2ContactManager&>(S().world->GetContactManager());
    contacts.m_broadPhase.MoveProxy(proxy.proxyId, proxy.aabb, b2Vec2_zero);
    World2D::Unsettle();
    S().reshaped = true;
}

b2World& World2D::World() {
    State& s = S();
    if (!s.world) {
        s.world = std::make_unique<b2World>(ToB2(s.gravity));
        s.world->SetContactListener(&s.listener);
        s.world->SetContactFilter(&s.filter);
    }
    return *s.world;
}

void World2D::AddBody(Rigidbody2D& rb) {
    FollowFrame();  // so that the origin is the frame's position now
    const Pose pose = BoxPose(rb.transform());
    b2BodyDef def;
    def.type = ToB2(rb.bodyType_);
    def.position = ToB2(pose.position);
    def.angle = pose.angle * Mathf::Deg2Rad;
    def.gravityScale = rb.gravityScale_;
    def.linearVelocity = ToB2(rb.velocity_);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    Unsettle();
    rb.body_ = World().CreateBody(&def);
    rb.syncedPosition_ = pose.position;
    rb.syncedAngle_ = pose.angle;
    ApplyMass(rb);
    rb.order_ = S().joined++;
    S().bodies.Add(rb, &Rigidbody2D::listSlot_);
    rb.inFrame_ = true;
    LookUpFrame(rb);
    Carry(rb.transform()).bodies.push_back(&rb);
    Uses(rb.transform());
    rb.transform().QueueForPhysics();
    BodyChanged(rb);
}

std::int32_t& World2D::CarriedSlot(Transform& t) {
    return t.physicsCarried_;
}

void World2D::BodyChanged(Rigidbody2D& rb) {
    LookUpBodiesFrom(rb.transform());
}

void World2D::LookUpBodiesFrom(Transform& t) {
    if (t.physicsUsers_)
        if (const State::Carried* entry = CarriedBy(t))
            for (Collider2D* c : entry->colliders) {
                c->bodyStale_ = true;
                Pend(*c);
            }
    for (int i = 0; i < t.childCount(); ++i) LookUpBodiesFrom(*t.GetChild(i));
}

void World2D::ShapeChanged(Collider2D& c) {
    Pend(c);
}

void World2D::Pend(Collider2D& c) {
    if (c.pendingSlot_ >= 0) return;
    auto& pending = S().pending;
    c.pendingSlot_ = static_cast<std::int32_t>(pending.size());
    pending.push_back(&c);
}

void World2D::Uses(Transform& t) {
    ++t.physicsUsers_;
}

void World2D::Leaves(Transform& t) {
    if (--t.physicsUsers_ || t.physicsSlot_ < 0) return;
    auto& moved = World::S().physicsMoved;
    const auto slot = static_cast<std::size_t>(t.physicsSlot_);
    if (slot < moved.size() && moved[slot] == &t) moved[slot] = nullptr;
    t.physicsSlot_ = -1;
}

void World2D::RemoveBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    State& s = S();
    rb.velocity_ = FromB2(rb.body_->GetLinearVelocity());
    // Box2D frees the attached fixtures with the body; the colliders re-attach at the next sync.
    for (b2Fixture* f = rb.body_->GetFixtureList(); f; f = f->GetNext()) {
        Collider2D* c = ColliderOf(f);
        c->fixtures_.clear();
        c->body_ = nullptr;
    }
    s.world->DestroyBody(rb.body_);
    Unsettle();
    rb.body_ = nullptr;
    s.bodies.Remove(rb, &Rigidbody2D::listSlot_);
    if (!rb.inFrame_) std::erase(s.outside, &rb);
    Uncarry(rb.transform(), &State::Carried::bodies, &rb);
    Leaves(rb.transform());
    BodyChanged(rb);
}

void World2D::ApplyMass(Rigidbody2D& rb) {
    rb.massDirty_ = false;
    if (!rb.body_) return;
    Unsettle();  // also after a change of the body's type
    if (rb.body_->GetType() != b2_dynamicBody) return;
    rb.body_->ResetMassData();
    b2MassData md;
    rb.body_->GetMassData(&md);
    if (md.mass > 0) {
        md.I *= rb.mass_ / md.mass;
    } else {
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = rb.mass_;
    rb.body_->SetMassData(&md);
}

void World2D::AddCollider(Collider2D& c) {
    State& s = S();
    c.shapeDirty_ = true;
    c.order_ = s.joined++;
    s.colliders.Add(c, &Collider2D::listSlot_);
    Carry(c.transform()).colliders.push_back(&c);
    Uses(c.transform());
    ShapeChanged(c);
}

void World2D::RemoveCollider(Collider2D& c) {
    State& s = S();
    if (!Park(c)) DestroyFixtures(c);  // the body it leaves takes its mass again
    DestroyOwnBody(c);
    // No walk over the colliders calls out, so the list closes up as soon as its holes are many: a field
    // cleared in one frame leaves none for a later one.
    s.colliders.Remove(c, &Collider2D::listSlot_);
    s.colliders.Close(&Collider2D::listSlot_);
    if (c.pendingSlot_ >= 0) {
        const auto slot = static_cast<std::size_t>(c.pendingSlot_);
        if (slot < s.pending.size() && s.pending[slot] == &c) s.pending[slot] = nullptr;
        c.pendingSlot_ = -1;
    }
    Uncarry(c.transform(), &State::Carried::colliders, &c);
    Leaves(c.transform());
}

void World2D::Sync() {
    FollowFrame();
    State& s = S();
    std::vector<Transform*>& moved = World::S().physicsMoved;
    const bool bodiesChanged = s.lookUpAll;
    // Nothing that was read last time has moved, and no shape, mass or body has changed.
    if (moved.empty() && s.pending.empty() && !bodiesChanged && !s.massesChanged) return;
    b2World& world = World();
    s.bodies.Close(&Rigidbody2D::listSlot_);
    // After a frame change every collider looks its body and frame up again; otherwise only what moved,
    // changed its shape or may have another body is looked at.
    auto& bodies = s.syncBodies;
    auto& colliders = s.syncColliders;
    bodies.clear();
    colliders.clear();
    if (bodiesChanged) {
        std::copy_if(s.bodies.items.begin(), s.bodies.items.end(), std::back_inserter(bodies),
                     [](const Rigidbody2D* rb) { return rb; });
        std::copy_if(s.colliders.items.begin(), s.colliders.items.end(), std::back_inserter(colliders),
                     [](const Collider2D* c) { return c; });
    } else {
        for (Transform* t : moved) {
            const State::Carried* entry = t ? CarriedBy(*t) : nullptr;
            if (!entry) continue;
            bodies.insert(bodies.end(), entry->bodies.begin(), entry->bodies.end());
            colliders.insert(colliders.end(), entry->colliders.begin(), entry->colliders.end());
        }
        for (Collider2D* c : s.pending)
            if (c) colliders.push_back(c);
        const auto joined = [](const auto* x, const auto* y) { return x->order_ < y->order_; };
        std::sort(bodies.begin(), bodies.end(), joined);
        std::sort(colliders.begin(), colliders.end(), joined);
        colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
    }
    for (Transform* t : moved)
        if (t) t->physicsSlot_ = -1;
    moved.clear();
    for (Collider2D* c : s.pending)
        if (c) c->pendingSlot_ = -1;
    s.pending.clear();
    s.lookUpAll = false;

    for (Rigidbody2D* rb : bodies) SyncBody(*rb);
    Sleepers sleepers;
    for (Collider2D* c : colliders)
        if (bodiesChanged || c->shapeDirty_ || c->bodyStale_ || !c->transform().physicsKnown_)
            SyncCollider(*c, world, bodiesChanged, sleepers);
    if (s.massesChanged)
        for (Rigidbody2D* rb : s.bodies.items)
            if (rb && rb->massDirty_) ApplyMass(*rb);
    s.massesChanged = false;
    for (Rigidbody2D* rb : bodies) rb->transform().PhysicsRead();
    for (Collider2D* c : colliders) c->transform().PhysicsRead();
    // A new fixture has its contacts found before the next step's collisions; so has a reshaped one.
    if (s.reshaped) {
        const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
        s.reshaped = false;
    }
}

void World2D::SyncBody(Rigidbody2D& rb) {
    if (rb.transform().physicsKnown_) return;
    LookUpFrame(rb);
    const Pose pose = BoxPose(rb.transform());
    if (pose.position == rb.syncedPosition_ && pose.angle == rb.syncedAngle_) return;
    rb.body_->SetTransform(ToB2(pose.position), pose.angle * Mathf::Deg2Rad);
    rb.body_->SetAwake(true);
    Unsettle();
    rb.syncedPosition_ = pose.position;
    rb.syncedAngle_ = pose.angle;
}

void World2D::SyncCollider(Collider2D& c, b2World& world, bool bodiesChanged, Sleepers& sleepers) {
    const Transform& t = c.transform();
    b2Body* target = nullptr;
    Pose2D pose;
    bool moved = false;  // its own body
    // A collider that moved may have been moved under another object; one that comes back may have too.
    if (bodiesChanged || c.shapeDirty_ || c.bodyStale_ || !t.physicsKnown_) {
        c.rigidbody_ = FindRigidbody(c);
        c.inFrame_ = InFrame(t);
        c.bodyStale_ = false;
    }
    if (Rigidbody2D* rb = c.rigidbody_) {
        DestroyOwnBody(c);
        target = rb->body_;  // none while the rigidbody is not simulated
        if (target)
            pose = &rb->gameObject() == &c.gameObject()
                       ? ScalePose(t)
                       : RelativePose(t, {rb->syncedPosition_, rb->syncedAngle_});
    } else if (c.inFrame_) {
        DestroyOwnBody(c);
        b2Body*& shared = S().frameBodies[c.order_ % S().frameBodies.size()];
        if (!shared) {
            b2BodyDef def;
            shared = world.CreateBody(&def);
        }
        target = shared;
        pose = RelativePose(t, {});
    } else {
        const Pose own = BoxPose(t);
        if (!c.ownBody_) {
            b2BodyDef def;
            def.position = ToB2(own.position);
            def.angle = own.angle * Mathf::Deg2Rad;
            c.ownBody_ = world.CreateBody(&def);
            InsertJoined(S().owning, c);
        } else if (!(own.position == c.ownPosition_ && own.angle == c.ownAngle_)) {
            c.ownBody_->SetTransform(ToB2(own.position), own.angle * Mathf::Deg2Rad);
            Unsettle();
            moved = true;
        }
        c.ownPosition_ = own.position;
        c.ownAngle_ = own.angle;
        target = c.ownBody_;
        pose = ScalePose(t);
    }
    if (target == c.body_ && !c.shapeDirty_ && Near(pose, c.builtPose_)) {
        if (moved) WakeAround(c, sleepers);
        return;
    }
    const float built[6] = {pose.a, pose.b, pose.c, pose.d, pose.tx, pose.ty};
    if (target && target == c.body_ && !c.shapeDirty_ && !RigidbodyOf(target) && Reshape(c, pose)) {
        std::copy(built, built + 6, c.builtPose_);
        WakeAround(c, sleepers);
        return;
    }
    DestroyFixtures(c);
    c.shapeDirty_ = false;
    std::copy(built, built + 6, c.builtPose_);
    if (!target) return;
    c.body_ = target;
    ShapeBuilder2D builder(*target, pose, c);
    c.BuildShape(builder);
    if (Rigidbody2D* rb = RigidbodyOf(target)) {
        rb->massDirty_ = true;
        S().massesChanged = true;
        target->SetAwake(true);  // so that its new fixtures' contacts are updated
    } else {
        WakeAround(c, sleepers);
    }
}

void World2D::Sleepers::Find() {
    found = true;
    bodies.clear();
    for (const Rigidbody2D* rb : S().bodies.items)
        if (rb && !rb->body_->IsAwake() && rb->body_->GetType() != b2_staticBody) {
            if (bodies.size() == kFewSleepers) {
                many = true;
                return;
            }
            bodies.push_back(rb->body_);
        }
}

void World2D::WakeAround(const Collider2D& c, Sleepers& sleepers) {
    struct Query : b2QueryCallback {
        const b2Fixture* self = nullptr;
        bool ReportFixture(b2Fixture* other) override {
            b2Body& body = *other->GetBody();
            if (!body.IsAwake() && body.GetType() != b2_staticBody &&
                b2TestOverlap(self->GetShape(), 0, other->GetShape(), 0, self->GetBody()->GetTransform(),
                              body.GetTransform()))
                body.SetAwake(true);
            return true;
        }
    } query;
    for (b2Fixture* f : c.fixtures_) {
        // Moved off a sleeping body, it would be left touching it.
        for (b2ContactEdge* edge = f->GetBody()->GetContactList(); edge; edge = edge->next)
            if (edge->contact->IsTouching() &&
                (edge->contact->GetFixtureA() == f || edge->contact->GetFixtureB() == f))
                edge->other->SetAwake(true);
        if (!sleepers.found) sleepers.Find();
        if (sleepers.many) {
            query.self = f;
            S().world->QueryAABB(&query, f->GetAABB(0));
            continue;
        }
        for (b2Body* body : sleepers.bodies) {
            if (body->IsAwake()) continue;
            for (b2Fixture* other = body->GetFixtureList(); other; other = other->GetNext())
                if (b2TestOverlap(f->GetAABB(0), other->GetAABB(0)) &&
                    b2TestOverlap(f->GetShape(), 0, other->GetShape(), 0, f->GetBody()->GetTransform(),
                                  body->GetTransform())) {
                    body->SetAwake(true);
                    break;
                }
        }
    }
}

void World2D::CollidersAt(Vector2 point, int layerMask, bool hitTriggers, std::vector<Collider2D*>& out) {
    Sync();
    State& s = S();
    if (!s.world) return;
    struct Query : b2QueryCallback {
        b2Vec2 p;
        int mask;
        bool triggers;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            if (c && (triggers || !f->IsSensor()) && LayerMask::Contains(mask, c->gameObject().layer()) &&
                f->TestPoint(p) && std::find(out->begin(), out->end(), c) == out->end())
                out->push_back(c);
            return true;
        }
    } query;
    query.p = ToBox(point);
    query.mask = layerMask;
    query.triggers = hitTriggers;
    query.out = &out;
    b2AABB box;
    box.lowerBound = query.p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = query.p + b2Vec2(b2_linearSlop, b2_linearSlop);
    s.world->QueryAABB(&query, box);
}

bool World2D::AtRest(const b2Body& body) {
    if (body.GetLinearVelocity() != b2Vec2_zero || body.GetAngularVelocity() != 0) return false;
    if (body.GetType() == b2_dynamicBody && body.GetGravityScale() != 0 &&
        S().world->GetGravity() != b2Vec2_zero)
        return false;
    for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        const b2Contact& contact = *edge->contact;
        if (contact.IsTouching() && !contact.GetFixtureA()->IsSensor() && !contact.GetFixtureB()->IsSensor())
            return false;
    }
    return true;
}

bool World2D::Resting() {
    for (const Rigidbody2D* rb : S().bodies.items)
        if (rb && rb->body_->IsAwake() && rb->body_->GetType() != b2_staticBody) return false;
    return true;
}

void World2D::Step(float dt) {
    Sync();
    State& s = S();
    // Nothing changed since a step that found every body asleep: this one would find the same contacts, move
    // nothing and tell nothing.
    if (!s.world || s.settled) return;
    // Without a moving body awake a step moves nothing, and Box2D would still walk every body. What was moved
    // still has its contacts found, which empties Box2D's list of moved shapes (a world's contact manager is
    // only handed out read-only, the world itself is not).
    const bool resting = Resting();
    if (!resting) {
        s.world->Step(dt, kVelocityIterations, kPositionIterations);
        WriteBack();
    } else {
        const_cast<b2ContactManager&>(s.world->GetContactManager()).FindNewContacts();
    }
    // Handlers that change the world unsettle it.
    s.settled = resting;
    Dispatch();
}

void World2D::WriteBack() {
    for (Rigidbody2D* rb : S().bodies.items) {
        if (!rb || rb->bodyType_ == RigidbodyType2D::Static || !rb->body_->IsAwake()) continue;
        // A body at rest did not move in the step, nor would it in the next: it sleeps at once, until
        // something that can move or touch it wakes it.
        if (AtRest(*rb->body_)) {
            rb->body_->SetAwake(false);
            continue;
        }
        Transform& t = rb->transform();
        const Vector2 p = FromBox(rb->body_->GetPosition());
        const Vector3 e = t.eulerAngles();
        t.SetPosition({p.x, p.y, t.position().z});
        t.SetEulerAngles({e.x, e.y, rb->body_->GetAngle() * Mathf::Rad2Deg});
        const Pose written = BoxPose(t);
        rb->syncedPosition_ = written.position;
        rb->syncedAngle_ = written.angle;
    }
}

void World2D::Dispatch() {
    // Enter and exit are decided against what the handlers were last told, so a contact that ends and begins
    // again between two steps (a rebuilt fixture) tells nothing.
    struct Change {
        Ref<Collider2D> a, b;
        bool trigger, enter;
    };
    std::vector<Change> changes;
    auto& pairs = S().pairs;
    for (auto it = pairs.begin(); it != pairs.end();) {
        Pair& pair = it->second;
        const bool touching = pair.contacts > 0;
        if (touching != pair.reported && (pair.trigger || touching))
            changes.push_back({pair.a, pair.b, pair.trigger, touching});
        pair.reported = touching;
        it = touching ? std::next(it) : pairs.erase(it);
    }
    // Handlers may destroy either collider or each other: everything is re-read before each call.
    for (const Change& change : changes) {
        for (int side = 0; side < 2; ++side) {
            const Ref<Collider2D>& selfRef = side == 0 ? change.a : change.b;
            const Ref<Collider2D>& otherRef = side == 0 ? change.b : change.a;
            if (!selfRef || !otherRef) break;
            std::vector<Ref<Component>> handlers;
            for (Component* comp : selfRef->gameObject().GetComponents<Component>())
                handlers.emplace_back(comp);
            for (const Ref<Component>& handler : handlers) {
                Component* h = handler.Get();
                Collider2D* self = selfRef.Get();
                Collider2D* other = otherRef.Get();
                if (!h || !self || !other) continue;
                World::Guard(h, [&] {
                    if (change.trigger) {
                        if (auto* th = dynamic_cast<ITriggerHandler2D*>(h))
                            change.enter ? th->OnTriggerEnter2D(*other) : th->OnTriggerExit2D(*other);
                    } else if (auto* ch = dynamic_cast<ICollisionHandler2D*>(h)) {
                        Collision2D collision{*other, *self};
                        ch->OnCollisionEnter2D(collision);
                    }
                });
            }
        }
    }
}

bool World2D::InFrame(const Transform& t) {
    for (const Transform* p = &t; p; p = p->parent())
        if (p->physicsFrame_) return true;
    return false;
}

template <class T>
void World2D::InsertJoined(std::vector<T*>& list, T& item) {
    const auto joined = [](const T* x, const T* y) { return x->order_ < y->order_; };
    list.insert(std::upper_bound(list.begin(), list.end(), &item, joined), &item);
}

void World2D::LookUpFrame(Rigidbody2D& rb) {
    const bool in = InFrame(rb.transform());
    if (in == rb.inFrame_) return;
    rb.inFrame_ = in;
    std::vector<Rigidbody2D*>& outside = S().outside;
    if (in)
        std::erase(outside, &rb);
    else
        InsertJoined(outside, rb);
}

void World2D::Shift(Vector2 offset, bool outsideOnly) {
    State& s = S();
    if (offset == Vector2::zero()) return;
    // Also what lies in the frame is written back at other world positions.
    Unsettle();
    const b2Vec2 d = ToB2(offset);
    const auto move = [&](b2Body& body, Vector2& matched) {
        body.SetTransform(body.GetPosition() + d, body.GetAngle());
        matched = matched + offset;
    };
    // What lies outside the frame moves against what lies in it, and wakes as if moved.
    if (outsideOnly) {
        for (Rigidbody2D* rb : s.outside) {
            move(*rb->body_, rb->syncedPosition_);
            rb->body_->SetAwake(true);
        }
    } else {
        for (Rigidbody2D* rb : s.bodies.items)
            if (rb) move(*rb->body_, rb->syncedPosition_);
    }
    // Static colliders in the frame have no body of their own.
    Sleepers sleepers;
    for (Collider2D* c : s.owning) {
        move(*c->ownBody_, c->ownPosition_);
        if (outsideOnly) WakeAround(*c, sleepers);
    }
}

void World2D::FollowFrame() {
    State& s = S();
    if (s.frame != World::S().physicsFrame) {
        // The frame was destroyed, and what lay in it with it.
        UseFrame(nullptr);
        return;
    }
    Transform* frame = s.frame;
    if (!frame || frame->physicsKnown_) return;
    const Matrix4x4 m = frame->localToWorldMatrix();
    const float axes[4] = {m.at(0, 0), m.at(0, 1), m.at(1, 0), m.at(1, 1)};
    if (!std::equal(axes, axes + 4, s.frameAxes)) {
        // Positions relative to the frame changed: everything below it is read again.
        std::copy(axes, axes + 4, s.frameAxes);
        for (int i = 0; i < frame->childCount(); ++i) frame->GetChild(i)->Moved();
    }
    const Vector2 at{m.at(0, 3), m.at(1, 3)};
    Shift(s.origin - at, true);
    s.origin = at;
    frame->PhysicsRead();
}

void World2D::SetFrame(Transform* frame) {
    FollowFrame();
    if (frame != S().frame) UseFrame(frame);
}

void World2D::UseFrame(Transform* frame) {
    State& s = S();
    if (s.frame && World::S().physicsFrame == s.frame) s.frame->physicsFrame_ = false;
    Vector2 at;
    if (frame) {
        const Matrix4x4 m = frame->localToWorldMatrix();
        const float axes[4] = {m.at(0, 0), m.at(0, 1), m.at(1, 0), m.at(1, 1)};
        std::copy(axes, axes + 4, s.frameAxes);
        at = {m.at(0, 3), m.at(1, 3)};
        frame->physicsFrame_ = true;
        frame->PhysicsRead();
    }
    Shift(s.origin - at, false);
    s.origin = at;
    s.frame = frame;
    World::S().physicsFrame = frame;
    s.outside.clear();
    for (Rigidbody2D* rb : s.bodies.items)
        if (rb && !(rb->inFrame_ = InFrame(rb->transform()))) s.outside.push_back(rb);
    // Static colliders move between their own bodies and the frame's.
    for (Collider2D* c : s.colliders.items)
        if (c) c->inFrame_ = InFrame(c->transform());
    s.lookUpAll = true;
}

void World2D::Unsettle() {
    S().settled = false;
}

void World2D::WakeAll() {
    Unsettle();
    for (Rigidbody2D* rb : S().bodies.items)
        if (rb) rb->body_->SetAwake(true);
}

void World2D::Tick() {
    State& s = S();
    ReleaseParked(kParkedPerFrame);
    const double step = s.fixedDeltaTime;
    s.accumulator += Time::deltaTime();
    int steps = 0;
    for (; s.accumulator + step * 1e-6 >= step; ++steps) {
        if (steps == s.maxSteps) {
            s.accumulator = std::fmod(s.accumulator, step);
            break;
        }
        s.accumulator -= step;
        World::RunFixedUpdates();
        Step(s.fixedDeltaTime);
    }
    if (steps > 0) Routines::RunFixedUpdateWaits();
}

void World2D::Reset() {
    State& s = S();
    // A body left here never leaves the world again; a collider still leaves it when it goes.
    for (Rigidbody2D* rb : s.bodies.items) {
        if (!rb) continue;
        rb->body_ = nullptr;
        Leaves(rb->transform());
    }
    for (Collider2D* c : s.colliders.items) {
        if (!c) continue;
        c->fixtures_.clear();
        c->body_ = c->ownBody_ = nullptr;
    }
    for (Collider2D* c : s.pending)
        if (c) c->pendingSlot_ = -1;
    s.pending.clear();
    s.carried.clear();
    s.freeCarried.clear();
    s.massesChanged = false;
    s.reshaped = false;
    if (s.frame && World::S().physicsFrame == s.frame) {
        s.frame->physicsFrame_ = false;
        World::S().physicsFrame = nullptr;
    }
    s.frame = nullptr;
    s.origin = {};
    s.frameAxes[0] = s.frameAxes[3] = 1;
    s.frameAxes[1] = s.frameAxes[2] = 0;
    s.frameBodies.fill(nullptr);
    s.owning.clear();
    s.parked.clear();  // freed with the world
    Unsettle();
    s.bodies.Clear();
    s.outside.clear();
    s.colliders.Clear();
    s.pairs.clear();
    s.world.reset();
    s.gravity = {0, -9.81f};
    s.fixedDeltaTime = 0.02f;
    s.maxSteps = 8;
    s.queriesHitTriggers = false;
    s.accumulator = 0;
}

FrameSystem PhysicsFrameSystem() {
    return {FramePhase::Physics, "physics2d", &World2D::Tick, [] {
                World2D::Reset();
                ResetPhysics3D();
                ResetLayerNames();
            }};
}

}  // namespace detail

using detail::ColliderOf;
using detail::S;
using detail::World2D;

namespace {

// A circle of the given radius at the point, as Box2D's queries take it.
struct QueryCircle {
    b2CircleShape shape;
    b2Transform transform;
    QueryCircle(Vector2 center, float radius) {
        shape.m_radius = radius;
        transform.Set(detail::ToB2(center), 0);
    }
};

bool Overlaps(const b2Fixture& f, const QueryCircle& circle) {
    return b2TestOverlap(f.GetShape(), 0, &circle.shape, 0, f.GetBody()->GetTransform(), circle.transform);
}

bool Accepts(const b2Fixture& f, int layerMask) {
    const Collider2D* c = ColliderOf(&f);
    return c && (S().queriesHitTriggers || !f.IsSensor()) &&
           LayerMask::Contains(layerMask, c->gameObject().layer());
}

bool NearerHit(const RaycastHit2D& x, const RaycastHit2D& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider->GetInstanceID() < y.collider->GetInstanceID();
}

// Normalises the direction and caps the length; false when the cast cannot go anywhere.
bool PrepareCast(Vector2& direction, float distance, float& length) {
    direction = direction.Normalized();
    length = std::min(distance, detail::kMaxCastLength);
    return direction != Vector2::zero() && length > 0;
}

}  // namespace

Vector2 Physics2D::gravity() {
    return S().gravity;
}

void Physics2D::SetGravity(Vector2 gravity) {
    auto& s = S();
    s.gravity = gravity;
    if (!s.world) return;
    s.world->SetGravity(detail::ToB2(gravity));
    World2D::WakeAll();
}

float Physics2D::fixedDeltaTime() {
    return S().fixedDeltaTime;
}

void Physics2D::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0)) {
        Debug::LogError("Physics2D fixed delta time must be positive, got " + std::to_string(seconds));
        return;
    }
    S().fixedDeltaTime = seconds;
}

int Physics2D::maxStepsPerFrame() {
    return S().maxSteps;
}

void Physics2D::SetMaxStepsPerFrame(int steps) {
    if (steps < 1) {
        Debug::LogError("Physics2D needs at least one step per frame, got " + std::to_string(steps));
        return;
    }
    S().maxSteps = steps;
}

bool Physics2D::queriesHitTriggers() {
    return S().queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool hit) {
    S().queriesHitTriggers = hit;
}

void Physics2D::SetMovingFrame(Transform* frame) {
    World2D::SetFrame(frame);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
    std::vector<RaycastHit2D> hits;
    float length = 0;
    if (!PrepareCast(direction, distance, length)) return hits;
    World2D::Sync();
    auto& s = S();
    if (!s.world) return hits;
    struct Callback : b2RayCastCallback {
        int mask;
        float length, requested;
        std::vector<RaycastHit2D>* hits;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            if (!Accepts(*f, mask)) return -1;
            Collider2D* c = ColliderOf(f);
            const float dist = fraction * length;
            auto same = std::find_if(hits->begin(), hits->end(),
                                     [&](const RaycastHit2D& h) { return h.collider == c; });
            if (same != hits->end() && same->distance <= dist) return 1;
            RaycastHit2D hit{c, detail::FromBox(point), detail::FromB2(normal), dist, dist / requested};
            if (same != hits->end())
                *same = hit;
            else
                hits->push_back(hit);
            return 1;
        }
    } callback;
    callback.mask = layerMask;
    callback.length = length;
    callback.requested = distance;
    callback.hits = &hits;
    s.world->RayCast(&callback, detail::ToBox(origin), detail::ToBox(origin + direction * length));
    std::sort(hits.begin(), hits.end(), NearerHit);
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    float length = 0;
    if (!PrepareCast(direction, distance, length)) return {};
    World2D::Sync();
    auto& s = S();
    if (!s.world) return {};
    // The ray is cut short at each hit, so Box2D reports nothing beyond the nearest; a hit as near as the
    // best one so far is still reported and told apart the way RaycastAll orders them.
    struct Callback : b2RayCastCallback {
        int mask;
        float length, requested;
        RaycastHit2D best;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            if (!Accepts(*f, mask)) return -1;
            const float dist = fraction * length;
            const RaycastHit2D hit{ColliderOf(f), detail::FromBox(point), detail::FromB2(normal), dist,
                                   dist / requested};
            if (!best || NearerHit(hit, best)) best = hit;
            return fraction;
        }
    } callback;
    callback.mask = layerMask;
    callback.length = length;
    callback.requested = distance;
    s.world->RayCast(&callback, detail::ToBox(origin), detail::ToBox(origin + direction * length));
    return callback.best;
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   int layerMask) {
    float length = 0;
    if (!PrepareCast(direction, distance, length)) return {};
    radius = std::max(radius, 0.0f);
    World2D::Sync();
    auto& s = S();
    if (!s.world) return {};
    struct Query : b2QueryCallback {
        int mask;
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            if (Accepts(*f, mask)) found.push_back(f);
            return true;
        }
    } query;
    query.mask = layerMask;
    // In Box2D's coordinates.
    const Vector2 from = origin - s.origin, to = origin + direction * length - s.origin;
    b2AABB box;
    box.lowerBound = {std::min(from.x, to.x) - radius, std::min(from.y, to.y) - radius};
    box.upperBound = {std::max(from.x, to.x) + radius, std::max(from.y, to.y) + radius};
    s.world->QueryAABB(&query, box);

    const QueryCircle circle(from, radius);
    b2ShapeCastInput cast;
    cast.proxyB.Set(&circle.shape, 0);
    cast.transformB = circle.transform;
    cast.translationB = detail::ToB2(direction * length);
    RaycastHit2D best;
    for (b2Fixture* f : query.found) {
        RaycastHit2D hit;
        hit.collider = ColliderOf(f);
        b2ShapeCastOutput out;
        if (Overlaps(*f, circle)) {
            hit.point = origin;
            hit.normal = -direction;
        } else {
            cast.proxyA.Set(f->GetShape(), 0);
            cast.transformA = f->GetBody()->GetTransform();
            // b2ShapeCast stops where the two radii less one polygon skin meet. Polygons and edges carry
            // that skin; against a circle, which carries none, the cast circle takes it on, so that every
            // cast stops where the shapes themselves touch (to Box2D's tolerance).
            cast.proxyB.m_radius =
                radius + (f->GetShape()->GetType() == b2Shape::e_circle ? b2_polygonRadius : 0.0f);
            if (!b2ShapeCast(&out, &cast)) continue;
            hit.distance = out.lambda * length;
            hit.normal = detail::FromB2(out.normal);
            hit.point = origin + direction * hit.distance - hit.normal * radius;
        }
        hit.fraction = hit.distance / distance;
        if (!best || NearerHit(hit, best)) best = hit;
    }
    return best;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    std::vector<Collider2D*> found;
    World2D::CollidersAt(point, layerMask, S().queriesHitTriggers, found);
    return found.empty() ? nullptr : found.front();
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    World2D::Sync();
    auto& s = S();
    if (!s.world) return nullptr;
    radius = std::max(radius, 0.0f);
    struct Query : b2QueryCallback {
        int mask;
        const QueryCircle* circle;
        Collider2D* found = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            if (!Accepts(*f, mask) || !Overlaps(*f, *circle)) return true;
            found = ColliderOf(f);
            return false;
        }
    } query;
    const Vector2 at = point - s.origin;  // in Box2D's coordinates
    const QueryCircle circle(at, radius);
    query.mask = layerMask;
    query.circle = &circle;
    b2AABB box;
    box.lowerBound = {at.x - radius, at.y - radius};
    box.upperBound = {at.x + radius, at.y + radius};
    s.world->QueryAABB(&query, box);
    return query.found;
}

}  // namespace Engine
