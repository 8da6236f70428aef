#include "platform/physics/PhysicsEngine.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BodyState.h"
#include "platform/physics/BulletConversions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderState.h"
#include "platform/physics/RayCast.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

namespace {

constexpr float kMinMass = 1e-3f;
constexpr float kDefaultGravity = -9.81f;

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

}  // namespace

PhysicsEngine::PhysicsEngine()
    : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    world_.getPairCache()->setOverlapFilterCallback(&filter_);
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
    moved_.clear();
}

// --- registration ----------------------------------------------------------------------------

BodyState* PhysicsEngine::bodyFor(const Collider& collider) const {
    for (const SceneObject* o = &collider.object(); o != nullptr; o = o->parent()) {
        for (const RigidBody* body : o->getAll<RigidBody>()) {
            if (body->state_ != nullptr) {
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
    s.stamp = collider.transform().worldStamp();
    s.trigger = collider.isTrigger();
    s.shape = s.buildShape();
    if (!s.shape) {
        // Registered without a shape until reshape() gives it one. It belongs to no body until
        // then: a body lists only its parts and triggers, and a body leaving must leave no
        // collider pointing at it.
        return;
    }
    s.body = bodyFor(collider);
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
    if (s->queued) {
        std::erase(moved_, s);
    }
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
    }
    colliders_.pop_back();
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
    s.stamp = s.collider.transform().worldStamp();
    std::unique_ptr<btConvexShape> old = std::move(s.shape);
    s.shape = std::move(shape);
    if (!old) {
        s.body = bodyFor(s.collider);
    }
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
    syncColliders();
}

std::uint64_t PhysicsEngine::stampOf(const ColliderState& s) {
    // Most still scenery sits at the top level, where the object's own stamp is the world's.
    // Below it the world stamp is read, which keeps it: the next move above is heard of.
    const SceneObject& object = s.collider.object();
    const Transform& transform = object.transform();
    return object.parent() == nullptr ? transform.localStamp() : transform.worldStamp();
}

void PhysicsEngine::syncColliders() {
    if (moved_.empty()) {
        return;
    }
    // In the order of the engine's list, as every collider was once checked in turn: the
    // library's results depend on the order objects are placed and re-added in.
    syncing_.swap(moved_);
    std::sort(syncing_.begin(), syncing_.end(),
              [](const ColliderState* a, const ColliderState* b) { return a->slot < b->slot; });
    for (ColliderState* s : syncing_) {
        s->queued = false;
    }
    for (ColliderState* s : syncing_) {
        const std::uint64_t stamp = stampOf(*s);
        if (stamp != s->stamp) {
            s->stamp = stamp;
            moved(*s);
        }
    }
    syncing_.clear();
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
            sweep_.run(*s, s->detected, to, broadphase_, contacts_);
        }
        s->detected = to;
    }
    for (const auto& b : bodies_) {
        const btTransform& to = b->rigid->getWorldTransform();
        const float moved = distanceMoved(b->detected, to);
        for (ColliderState* part : b->parts) {
            if (!b->jumped && moved > part->innerRadius) {
                sweep_.run(*part, b->detected * part->localToBody, to * part->localToBody,
                           broadphase_, contacts_);
            }
        }
        b->detected = to;
        b->jumped = false;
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
            ColliderState* a = ColliderState::of(m->getBody0(), p.m_index0);
            ColliderState* b = ColliderState::of(m->getBody1(), p.m_index1);
            if (a == nullptr || b == nullptr || a == b) {
                continue;
            }
            const bool trigger = a->trigger || b->trigger;
            const float tolerance =
                trigger ? ContactTracker::kTriggerTolerance : ContactTracker::kContactTolerance;
            if (p.getDistance() > tolerance) {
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
    {
        const TimeSpent::Scope timing(library_);
        world_.stepSimulation(seconds, 0, seconds);
    }
    writeBack();
    collectContacts();
    contacts_.endStep();
    sleepStill();
}

// --- queries -------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsEngine::raycast(const Vec3& origin, const Vec3& direction,
                                                 float maxDistance, bool hitTriggers) {
    syncTransforms();
    std::vector<RaycastHit> hits =
        RayCast::run(world_, origin, direction, maxDistance, hitTriggers, false);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

std::vector<RaycastHit> PhysicsEngine::raycastAll(const Vec3& origin, const Vec3& direction,
                                                  float maxDistance, bool hitTriggers) {
    syncTransforms();
    return RayCast::run(world_, origin, direction, maxDistance, hitTriggers, true);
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
