#include "platform/physics/PhysicsEngine.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btMinkowskiSumShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/core/Log.h"
#include "platform/physics/BodyState.h"
#include "platform/physics/BulletConversions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderState.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

namespace {

// Touching triggers sit at about +1e-7; solid contacts rest a little apart between solver
// passes, so they count as touching a little further out (like a contact offset).
constexpr float kTriggerTolerance = 1e-3f;
constexpr float kContactTolerance = 1e-2f;
constexpr float kMinMass = 1e-3f;
constexpr float kDefaultGravity = -9.81f;

// What the pairing rules need to know of one side.
struct Participant {
    const BodyState* owner = nullptr;
    bool trigger = false;
    bool hasShape = false;
};

Participant participantOf(const ColliderState& s) {
    return {s.body, s.trigger, s.shape != nullptr};
}

Participant participantOf(const btCollisionObject* o) {
    if (o->getUserIndex() == ColliderState::kOwnObject) {
        return participantOf(*static_cast<const ColliderState*>(o->getUserPointer()));
    }
    if (o->getUserIndex() == BodyState::kBody) {
        const auto* body = static_cast<const BodyState*>(o->getUserPointer());
        return {body, false, !body->parts.empty()};
    }
    return {};
}

// Two colliders meet only when one belongs to a body; parts of one body never meet; solids meet
// only when a moving (non-kinematic) body is involved, since nothing else responds or reports.
bool allowed(const Participant& a, const Participant& b) {
    if (!a.hasShape || !b.hasShape) {
        return false;
    }
    if (a.owner == b.owner) {
        return false;  // the same body, or both still scenery
    }
    if (a.trigger || b.trigger) {
        return true;
    }
    return (a.owner != nullptr && a.owner->isDynamic()) ||
           (b.owner != nullptr && b.owner->isDynamic());
}

btVector3 freeAxes(RigidBody::Axes frozen) {
    return {frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f};
}

float distanceMoved(const btTransform& from, const btTransform& to) {
    return (to.getOrigin() - from.getOrigin()).length();
}

// Places recomputed from the same transforms can differ in the last bits.
bool nearlySame(const btTransform& a, const btTransform& b) {
    constexpr float kClose = 1e-5f;
    return distanceMoved(a, b) < kClose &&
           std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1.0f) < kClose;
}

// Whether two convex shapes touch: one distance query, with no penetration depth to work out.
bool touching(const btConvexShape& a, const btTransform& at, const btConvexShape& b,
              const btTransform& bt) {
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = bt.getOrigin() - at.getOrigin();
    if (!btGjkEpaSolver2::Distance(&a, at, &b, bt, guess, result)) {
        return result.status == btGjkEpaSolver2::sResults::Penetrating;
    }
    // The query measures the shapes without their margins, which round them outwards.
    return result.distance <= a.getMargin() + b.getMargin() + kTriggerTolerance;
}

// Collects the nearest hit, or every hit, of a ray.
class RayCollector : public btCollisionWorld::RayResultCallback {
  public:
    struct Hit {
        ColliderState* collider;
        float fraction;
        btVector3 normal;
    };

    RayCollector(const PhysicsEngine& engine, bool hitTriggers, bool all)
        : engine_(engine), hitTriggers_(hitTriggers), all_(all) {
        // The default test is approximate (millimetres off round shapes); picking wants exact.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() == ColliderState::kOwnObject) {
            return hitTriggers_ || !static_cast<const ColliderState*>(o->getUserPointer())->trigger;
        }
        return o->getUserIndex() == BodyState::kBody;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        const int index =
            result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderState* collider = engine_.colliderOf(result.m_collisionObject, index);
        if (collider == nullptr) {
            return m_closestHitFraction;
        }
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        if (all_) {
            hits.push_back({collider, result.m_hitFraction, normal});
            return m_closestHitFraction;
        }
        hits.assign(1, {collider, result.m_hitFraction, normal});
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        return result.m_hitFraction;
    }

    std::vector<Hit> hits;

  private:
    const PhysicsEngine& engine_;
    bool hitTriggers_;
    bool all_;
};

}  // namespace

bool PhysicsEngine::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a,
                                                        btBroadphaseProxy* b) const {
    return engine_.mayPair(static_cast<const btCollisionObject*>(a->m_clientObject),
                           static_cast<const btCollisionObject*>(b->m_clientObject));
}

PhysicsEngine::PhysicsEngine()
    : dispatcher_(&configuration_),
      filter_(*this),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    world_.getPairCache()->setOverlapFilterCallback(&filter_);
    segment_.addPoint(btVector3(0, 0, 0), false);
    segment_.addPoint(btVector3(0, 0, 0), false);
    segment_.setMargin(0.0f);
    // Still scenery sleeps and is never re-measured; what moves is woken and measured by hand.
    world_.setForceUpdateAllAabbs(false);
    world_.setGravity(btVector3(0.0f, kDefaultGravity, 0.0f));
}

PhysicsEngine::~PhysicsEngine() {
    // Every library object leaves the world before the world goes.
    for (auto& s : colliders_) {
        s->collider.state_ = nullptr;
        if (s->object) {
            world_.removeCollisionObject(s->object.get());
        }
    }
    for (auto& b : bodies_) {
        b->body.state_ = nullptr;
        if (b->inWorld) {
            world_.removeRigidBody(b->rigid.get());
        }
    }
    bodies_.clear();
    colliders_.clear();
    watches_.clear();
}

// --- registration ----------------------------------------------------------------------------

BodyState* PhysicsEngine::bodyFor(const Collider& collider) const {
    for (const SceneObject* o = &collider.object(); o != nullptr; o = o->parent()) {
        for (const auto& component : o->components()) {
            auto* body = dynamic_cast<RigidBody*>(component.get());
            if (body != nullptr && body->state_ != nullptr && !body->isDestroyRequested()) {
                return body->state_;
            }
        }
    }
    return nullptr;
}

void PhysicsEngine::addCollider(Collider& collider) {
    if (collider.state_ != nullptr) {
        return;
    }
    auto owned = std::make_unique<ColliderState>(*this, collider, nextId_++);
    ColliderState& s = *owned;
    collider.state_ = &s;
    s.slot = colliders_.size();
    colliders_.push_back(std::move(owned));
    watches_.push_back({&collider.object(), collider.transform().worldStamp()});
    s.trigger = collider.isTrigger();
    s.body = bodyFor(collider);
    s.shape = s.buildShape();
    if (!s.shape) {
        return;  // registered without a shape until reshape() gives it one
    }
    if (s.isPart()) {
        s.body->parts.push_back(&s);
        placePart(s);
        rebuild(*s.body);
        return;
    }
    addOwnObject(s);
    if (s.body != nullptr) {
        s.body->triggers.push_back(&s);
    }
}

void PhysicsEngine::addOwnObject(ColliderState& s) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(s.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (s.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    object->setCollisionFlags(flags);
    object->setUserPointer(&s);
    object->setUserIndex(ColliderState::kOwnObject);
    object->setWorldTransform(s.worldPlace());
    s.detected = object->getWorldTransform();
    s.object = std::move(object);
    // The pair filter decides; groups and masks let everything through to it.
    world_.addCollisionObject(s.object.get(), btBroadphaseProxy::DefaultFilter,
                              btBroadphaseProxy::AllFilter);
    wake(s);
}

void PhysicsEngine::removeCollider(Collider& collider) {
    ColliderState* s = collider.state_;
    if (s == nullptr) {
        return;
    }
    contacts_.forget(*s);
    unwake(*s);
    if (s->object) {
        world_.removeCollisionObject(s->object.get());
    }
    BodyState* reshaped = nullptr;
    if (s->body != nullptr) {
        if (std::erase(s->body->parts, s) > 0) {
            reshaped = s->body;
        }
        std::erase(s->body->triggers, s);
    }
    collider.state_ = nullptr;
    // The body's compound still holds the shape: it goes after the body is rebuilt without it.
    const std::size_t slot = s->slot;
    std::unique_ptr<ColliderState> leaving = std::move(colliders_[slot]);
    if (slot + 1 != colliders_.size()) {
        colliders_[slot] = std::move(colliders_.back());
        colliders_[slot]->slot = slot;
        watches_[slot] = watches_.back();
    }
    colliders_.pop_back();
    watches_.pop_back();
    if (reshaped != nullptr) {
        rebuild(*reshaped);
    }
}

void PhysicsEngine::readd(Collider& collider) {
    removeCollider(collider);
    addCollider(collider);
}

void PhysicsEngine::reshape(ColliderState& s) {
    std::unique_ptr<btConvexShape> shape = s.buildShape();
    if (!shape) {
        return;  // logged; the old shape stays
    }
    watches_[s.slot].stamp = s.collider.transform().worldStamp();
    std::unique_ptr<btConvexShape> old = std::move(s.shape);
    s.shape = std::move(shape);
    if (s.isPart()) {
        if (!old) {
            s.body->parts.push_back(&s);
        }
        placePart(s);
        rebuild(*s.body);
        return;
    }
    if (!s.object) {
        addOwnObject(s);
        if (s.body != nullptr) {
            s.body->triggers.push_back(&s);
        }
        return;
    }
    // Re-adding drops the old shape's cached pairs; the contacts themselves are kept by the
    // tracker and found again in the next step.
    world_.removeCollisionObject(s.object.get());
    s.object->setCollisionShape(s.shape.get());
    s.object->setWorldTransform(s.worldPlace());
    world_.addCollisionObject(s.object.get(), btBroadphaseProxy::DefaultFilter,
                              btBroadphaseProxy::AllFilter);
    wake(s);
}

void PhysicsEngine::addBody(RigidBody& body) {
    if (body.state_ != nullptr) {
        return;
    }
    auto owned = std::make_unique<BodyState>(*this, body);
    BodyState& b = *owned;
    b.compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(std::max(body.mass(), kMinMass), nullptr,
                                                  b.compound.get());
    b.rigid = std::make_unique<btRigidBody>(info);
    b.rigid->setUserPointer(&b);
    b.rigid->setUserIndex(BodyState::kBody);
    const btTransform place = b.objectPlace();
    b.rigid->setWorldTransform(place);
    b.rigid->setInterpolationWorldTransform(place);
    b.detected = place;
    b.written = place;
    b.stamp = body.transform().worldStamp();
    body.state_ = &b;
    bodies_.push_back(std::move(owned));
    // Colliders already enabled at or below the body now belong to it (unless a nearer body
    // below it has them).
    std::vector<Collider*> adopted;
    for (Collider* c : body.object().getInChildren<Collider>()) {
        if (c->state_ != nullptr && bodyFor(*c) == &b) {
            adopted.push_back(c);
        }
    }
    for (Collider* c : adopted) {
        readd(*c);
    }
    rebuild(b);
    b.rigid->setLinearVelocity(toBullet(body.maskedVelocity(body.velocity_)));
    b.rigid->setAngularVelocity(toBullet(body.maskedAngular(body.angularVelocity_)));
}

void PhysicsEngine::removeBody(RigidBody& body) {
    BodyState* b = body.state_;
    if (b == nullptr) {
        return;
    }
    body.velocity_ = toVec3(b->rigid->getLinearVelocity());
    body.angularVelocity_ = toVec3(b->rigid->getAngularVelocity());
    // Leaving: its colliders go without rebuilding it each time.
    body.state_ = nullptr;
    std::vector<Collider*> members;
    for (ColliderState* s : b->parts) {
        members.push_back(&s->collider);
    }
    for (ColliderState* s : b->triggers) {
        members.push_back(&s->collider);
    }
    for (Collider* c : members) {
        removeCollider(*c);
    }
    if (b->inWorld) {
        world_.removeRigidBody(b->rigid.get());
    }
    std::erase_if(bodies_, [b](const auto& owned) { return owned.get() == b; });
    // The colliders that stay go to the next body up, or become still scenery.
    for (Collider* c : members) {
        if (c->isActiveAndEnabled() && c->object().activeInHierarchy() &&
            !c->isDestroyRequested() && !c->object().isDestroyRequested()) {
            addCollider(*c);
        }
    }
}

void PhysicsEngine::rebuild(BodyState& b) {
    if (b.body.state_ != &b) {
        return;  // leaving
    }
    if (b.inWorld) {
        world_.removeRigidBody(b.rigid.get());
        b.inWorld = false;
    }
    auto compound = std::make_unique<btCompoundShape>();
    for (ColliderState* part : b.parts) {
        compound->addChildShape(part->localToBody, part->shape.get());
    }
    b.rigid->setCollisionShape(compound.get());
    b.compound = std::move(compound);
    applySettings(b);
    // A kinematic body of triggers only has nothing to simulate: its triggers do the work.
    if (b.isDynamic() || !b.parts.empty()) {
        world_.addRigidBody(b.rigid.get(), btBroadphaseProxy::DefaultFilter,
                            btBroadphaseProxy::AllFilter);
        b.inWorld = true;
    }
    if (b.isDynamic()) {
        // Re-adding dropped its cached pairs: a sleeping body would not find them again.
        b.rigid->activate(true);
    }
}

void PhysicsEngine::applySettings(BodyState& b) {
    const RigidBody& body = b.body;
    btRigidBody& rigid = *b.rigid;
    const int flags = rigid.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                                                    btCollisionObject::CF_STATIC_OBJECT);
    // Mass first: setting it sets or clears the static flag, which the flags below override.
    if (body.isKinematic()) {
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
        rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        const float mass = std::max(body.mass(), kMinMass);
        btVector3 inertia(0, 0, 0);
        if (!b.parts.empty()) {
            b.compound->calculateLocalInertia(mass, inertia);
        }
        rigid.setMassProps(mass, inertia);
        rigid.setCollisionFlags(flags);
        if (rigid.getActivationState() == DISABLE_DEACTIVATION) {
            rigid.forceActivationState(ACTIVE_TAG);
        }
    }
    rigid.updateInertiaTensor();
    if (body.useGravity()) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(world_.getGravity());
    } else {
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
    const btVector3 linear = freeAxes(body.frozenPosition());
    const btVector3 angular = freeAxes(body.frozenRotation());
    rigid.setLinearFactor(linear);
    rigid.setAngularFactor(angular);
    rigid.setLinearVelocity(rigid.getLinearVelocity() * linear);
    rigid.setAngularVelocity(rigid.getAngularVelocity() * angular);
}

// --- keeping the library in step with the scene ------------------------------------------

void PhysicsEngine::wake(ColliderState& s) {
    s.object->forceActivationState(ACTIVE_TAG);
    if (!s.awake) {
        s.awake = true;
        awake_.push_back(&s);
    }
}

void PhysicsEngine::unwake(ColliderState& s) {
    if (s.awake) {
        s.awake = false;
        std::erase(awake_, &s);
    }
}

void PhysicsEngine::sleepStill() {
    // A sleeping object is skipped by the bounds update and by pairs with other sleepers; its
    // pairs keep their last contact points, which stay true while neither side moves.
    for (ColliderState* s : awake_) {
        s->object->forceActivationState(ISLAND_SLEEPING);
        s->awake = false;
    }
    awake_.clear();
}

void PhysicsEngine::placeOwnObject(ColliderState& s) {
    s.object->setWorldTransform(s.worldPlace());
    world_.updateSingleAabb(s.object.get());
    wake(s);
}

void PhysicsEngine::placePart(ColliderState& s) {
    s.localToBody = s.body->objectPlace().inverse() * s.worldPlace();
}

void PhysicsEngine::placeBody(BodyState& b) {
    const btTransform place = b.objectPlace();
    b.written = place;
    b.rigid->setWorldTransform(place);
    if (b.isDynamic()) {
        // A jump, not a motion: the velocity stays, nothing is swept from the old place.
        b.rigid->setInterpolationWorldTransform(place);
        b.rigid->activate(true);
    }
    // Kinematic bodies keep their old interpolation place: the step derives their velocity
    // from it, so they push what they move into.
    if (b.inWorld) {
        world_.updateSingleAabb(b.rigid.get());
    }
}

void PhysicsEngine::syncTransforms() {
    for (const auto& b : bodies_) {
        const std::uint64_t stamp = b->body.transform().worldStamp();
        if (stamp != b->stamp) {
            b->stamp = stamp;
            placeBody(*b);
        }
    }
    for (std::size_t i = 0; i < watches_.size(); ++i) {
        Watch& watch = watches_[i];
        // Most still scenery sits at the top level, where the object's own stamp is the world's.
        const Transform& transform = watch.object->transform();
        const std::uint64_t stamp =
            watch.object->parent() == nullptr ? transform.localStamp() : transform.worldStamp();
        if (stamp != watch.stamp) {
            watch.stamp = stamp;
            moved(*colliders_[i]);
        }
    }
}

void PhysicsEngine::moved(ColliderState& s) {
    if (!s.shape) {
        return;
    }
    if (s.collider.transform().lossyScale() != s.builtScale) {
        reshape(s);
    } else if (s.object) {
        placeOwnObject(s);
    } else if (!s.sharesObjectWithBody()) {
        // A part on a child object: only a move relative to the body changes anything.
        const btTransform before = s.localToBody;
        placePart(s);
        if (nearlySame(before, s.localToBody)) {
            s.localToBody = before;
        } else {
            rebuild(*s.body);
        }
    }
}

void PhysicsEngine::sweepMoved() {
    for (ColliderState* s : awake_) {
        const btTransform& to = s->object->getWorldTransform();
        // Still scenery jumps (a recycled platform, a leapfrogging road block); only colliders
        // of bodies travel and are swept.
        if (s->body != nullptr && !s->body->jumped &&
            distanceMoved(s->detected, to) > s->innerRadius) {
            sweep(*s, s->detected, to);
        }
        s->detected = to;
    }
    for (const auto& b : bodies_) {
        const btTransform& to = b->rigid->getWorldTransform();
        const float moved = distanceMoved(b->detected, to);
        for (ColliderState* part : b->parts) {
            if (!b->jumped && moved > part->innerRadius) {
                sweep(*part, b->detected * part->localToBody, to * part->localToBody);
            }
        }
        b->detected = to;
        b->jumped = false;
    }
}

bool PhysicsEngine::SweepCandidates::process(const btBroadphaseProxy* proxy) {
    found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
}

void PhysicsEngine::sweep(ColliderState& mover, const btTransform& from, const btTransform& to) {
    // The volume the shape passes through is the shape stretched along the move (turning on
    // the way is left out): one touch test against it per object on the way. The sum shape
    // subtracts its second shape, hence the segment backwards.
    segment_.getUnscaledPoints()[1] =
        -(from.getBasis().transpose() * (to.getOrigin() - from.getOrigin()));
    const btMinkowskiSumShape swept(mover.shape.get(), &segment_);
    // The bounds of both ends hold the whole way (the sum's own bounds take many queries).
    btVector3 low;
    btVector3 high;
    btVector3 endLow;
    btVector3 endHigh;
    mover.shape->getAabb(from, low, high);
    mover.shape->getAabb(to, endLow, endHigh);
    low.setMin(endLow);
    high.setMax(endHigh);
    candidates_.found.clear();
    broadphase_.aabbTest(low, high, candidates_);
    for (const btCollisionObject* other : candidates_.found) {
        if (other == mover.object.get() || !mayPair(mover, other)) {
            continue;
        }
        if (other->getUserIndex() == ColliderState::kOwnObject) {
            auto* s = static_cast<ColliderState*>(other->getUserPointer());
            if ((mover.trigger || s->trigger) &&
                touching(swept, from, *s->shape, other->getWorldTransform())) {
                contacts_.touchOnTheWay(mover, *s);
            }
        } else if (mover.trigger && other->getUserIndex() == BodyState::kBody) {
            const auto* body = static_cast<const BodyState*>(other->getUserPointer());
            for (ColliderState* part : body->parts) {
                if (touching(swept, from, *part->shape,
                             other->getWorldTransform() * part->localToBody)) {
                    contacts_.touchOnTheWay(mover, *part);
                }
            }
        }
    }
}

void PhysicsEngine::clearTriggerManifolds() {
    // A trigger that jumped keeps its old contact point for a step unless its pairs start
    // afresh; only pairs that the next detection will visit (one side awake) are cleared.
    const int count = dispatcher_.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        if (a->hasContactResponse() && b->hasContactResponse()) {
            continue;
        }
        if (a->isActive() || b->isActive()) {
            m->clearManifold();
        }
    }
}

void PhysicsEngine::writeBack() {
    for (const auto& b : bodies_) {
        if (!b->inWorld || !b->isDynamic()) {
            continue;
        }
        const btTransform& place = b->rigid->getWorldTransform();
        if (place == b->written) {
            continue;
        }
        b->written = place;
        Transform& transform = b->body.transform();
        transform.setPosition(toVec3(place.getOrigin()));
        transform.setRotation(toQuat(place.getRotation()));
        b->stamp = transform.worldStamp();
    }
}

void PhysicsEngine::collectContacts() {
    const int count = dispatcher_.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            ColliderState* a = colliderOf(m->getBody0(), p.m_index0);
            ColliderState* b = colliderOf(m->getBody1(), p.m_index1);
            if (a == nullptr || b == nullptr || a == b) {
                continue;
            }
            const bool trigger = a->trigger || b->trigger;
            if (p.getDistance() > (trigger ? kTriggerTolerance : kContactTolerance)) {
                continue;
            }
            const ContactPoint point{
                toVec3((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f),
                toVec3(p.m_normalWorldOnB), p.getDistance()};
            contacts_.touch(*a, *b, trigger, &point);
        }
    }
}

void PhysicsEngine::step(float seconds) {
    contacts_.beginStep();
    syncTransforms();
    sweepMoved();
    clearTriggerManifolds();
    for (const auto& b : bodies_) {
        b->velocityBeforeStep = b->rigid->getLinearVelocity();
    }
    // One step of exactly `seconds`: the runtime owns the fixed-step loop.
    world_.stepSimulation(seconds, 0, seconds);
    writeBack();
    collectContacts();
    contacts_.endStep();
    sleepStill();
}

// --- queries -------------------------------------------------------------------------------

ColliderState* PhysicsEngine::colliderOf(const btCollisionObject* object, int index) const {
    if (object == nullptr) {
        return nullptr;
    }
    if (object->getUserIndex() == ColliderState::kOwnObject) {
        return static_cast<ColliderState*>(object->getUserPointer());
    }
    if (object->getUserIndex() == BodyState::kBody) {
        return static_cast<const BodyState*>(object->getUserPointer())->partAt(index);
    }
    return nullptr;
}

bool PhysicsEngine::mayPair(const btCollisionObject* a, const btCollisionObject* b) const {
    return allowed(participantOf(a), participantOf(b));
}

bool PhysicsEngine::mayPair(const ColliderState& a, const btCollisionObject* b) const {
    return allowed(participantOf(a), participantOf(b));
}

std::optional<RaycastHit> PhysicsEngine::raycast(const Vec3& origin, const Vec3& direction,
                                                 float maxDistance, bool hitTriggers) {
    std::vector<RaycastHit> hits = castRay(origin, direction, maxDistance, hitTriggers, false);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

std::vector<RaycastHit> PhysicsEngine::raycastAll(const Vec3& origin, const Vec3& direction,
                                                  float maxDistance, bool hitTriggers) {
    return castRay(origin, direction, maxDistance, hitTriggers, true);
}

float PhysicsEngine::reachFrom(const Vec3& origin) const {
    // The farthest any collider can be: a ray longer than that only loses precision.
    btVector3 low;
    btVector3 high;
    broadphase_.getBroadphaseAabb(low, high);
    const btVector3 o = toBullet(origin);
    const btVector3 far((o - low).absolute().x() > (high - o).absolute().x() ? low.x() : high.x(),
                        (o - low).absolute().y() > (high - o).absolute().y() ? low.y() : high.y(),
                        (o - low).absolute().z() > (high - o).absolute().z() ? low.z() : high.z());
    return (far - o).length() + 1.0f;
}

std::vector<RaycastHit> PhysicsEngine::castRay(const Vec3& origin, const Vec3& direction,
                                               float maxDistance, bool hitTriggers, bool all) {
    const float length = direction.length();
    if (!(length > 1e-12f) || !std::isfinite(length)) {
        Log::warning("A ray cast needs a finite, non-zero direction; it hits nothing");
        return {};
    }
    if (!(maxDistance > 0.0f)) {
        return {};
    }
    syncTransforms();
    const Vec3 unit = direction / length;
    const float reach = std::min(maxDistance, reachFrom(origin));
    const btVector3 from = toBullet(origin);
    const btVector3 to = toBullet(origin + unit * reach);
    RayCollector collector(*this, hitTriggers, all);
    world_.rayTest(from, to, collector);
    std::vector<RaycastHit> hits;
    hits.reserve(collector.hits.size());
    for (const RayCollector::Hit& h : collector.hits) {
        RaycastHit hit;
        hit.collider = &h.collider->collider;
        hit.distance = h.fraction * reach;
        hit.point = origin + unit * hit.distance;
        hit.normal = toVec3(h.normal.normalized());
        hits.push_back(hit);
    }
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& l, const RaycastHit& r) { return l.distance < r.distance; });
    return hits;
}

Vec3 PhysicsEngine::gravity() const {
    return toVec3(world_.getGravity());
}

void PhysicsEngine::setGravity(const Vec3& gravity) {
    world_.setGravity(toBullet(gravity));
    // The world only tells awake bodies.
    for (const auto& b : bodies_) {
        if (b->body.useGravity()) {
            b->rigid->setGravity(toBullet(gravity));
        }
    }
}

}  // namespace quorvik
