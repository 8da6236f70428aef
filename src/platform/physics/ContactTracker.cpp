/*
 * Compares the pairs touching in this step with those of the last one and reports the differences
 * to the components on both sides. touch() fills current_, endStep() merges and sorts it, walks it
 * against active_ and queues a report for each begin and end, then makes it the new active_.
 * Reports own references to all they name, so dispatch() can run after the collider states are
 * gone. active_ must stay sorted by key, since both the walk and touched() rely on it.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/physics/BodyState.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderState.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

namespace {

// Only the normal depends on who is looking; the point and the separation are the same from both
// sides.
ContactPoint flipped(const ContactPoint& p) {
    return {p.point, -p.normal, p.separation};
}

// Whether a receiver is left on this collider's side.
bool listens(const ColliderState& s) {
    if (!s.collider.object().isDestroyRequested()) {
        return true;
    }
    // The body's object gets the reports of its colliders too, so it can still listen when the
    // collider's own object is going.
    return s.body != nullptr && !s.body->body.object().isDestroyRequested();
}

}  // namespace

// The lower id must come first, or one pair would have two keys. Ids 2 and 5 give 2 * 2^32 + 5, so
// keys sort by the first id, then the second.
std::uint64_t ContactTracker::keyOf(const ColliderState& a, const ColliderState& b) {
    return (static_cast<std::uint64_t>(a.id) << 32) | b.id;
}

void ContactTracker::beginStep() {
    current_.clear();
}

void ContactTracker::touch(ColliderState& a, ColliderState& b, bool trigger,
                           const ContactPoint* point) {
    const bool swap = b.id < a.id;
    Pair pair;
    pair.a = swap ? &b : &a;
    pair.b = swap ? &a : &b;
    pair.key = keyOf(*pair.a, *pair.b);
    pair.trigger = trigger;
    if (point != nullptr) {
        // The caller's normal is seen from its own `a`; when the sides swap it must turn round
        // with them.
        pair.points[0] = swap ? flipped(*point) : *point;
        pair.pointCount = 1;
    }
    current_.push_back(pair);
}

void ContactTracker::touchOnTheWay(ColliderState& a, ColliderState& b) {
    if (!touched(a, b)) {
        touch(a, b, true, nullptr);
    }
}

// Takes the two in either order. touch() leaves active_ alone, so during a step this still answers
// for the last one.
bool ContactTracker::touched(const ColliderState& a, const ColliderState& b) const {
    const std::uint64_t key = a.id < b.id ? keyOf(a, b) : keyOf(b, a);
    const auto it = std::lower_bound(active_.begin(), active_.end(), key,
                                     [](const Pair& p, std::uint64_t k) { return p.key < k; });
    return it != active_.end() && it->key == key;
}

// Sorting puts repeats side by side, and the list is then packed in place. Keys 7, 5, 7 with one
// point each become 5 and 7, the latter with two points. Points beyond the four a pair can hold
// are dropped.
void ContactTracker::mergeRepeats() {
    std::sort(current_.begin(), current_.end(),
              [](const Pair& l, const Pair& r) { return l.key < r.key; });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < current_.size(); ++i) {
        if (kept > 0 && current_[kept - 1].key == current_[i].key) {
            Pair& into = current_[kept - 1];
            const Pair& from = current_[i];
            for (int p = 0; p < from.pointCount && into.pointCount < 4; ++p) {
                into.points[static_cast<std::size_t>(into.pointCount++)] =
                    from.points[static_cast<std::size_t>(p)];
            }
            continue;
        }
        current_[kept++] = current_[i];
    }
    current_.resize(kept);
}

// With 3 and 5 active and 5 and 8 current, 3 ends, 8 begins and 5 stays without a report. Begins
// are held back so that the step's ends are queued before them.
void ContactTracker::endStep() {
    mergeRepeats();
    std::vector<const Pair*> began;
    std::size_t i = 0;
    std::size_t j = 0;
    // Both lists are sorted by key: one walk finds what ended and what began.
    while (i < active_.size() || j < current_.size()) {
        if (j == current_.size() || (i < active_.size() && active_[i].key < current_[j].key)) {
            queue(active_[i++], false);
        } else if (i == active_.size() || current_[j].key < active_[i].key) {
            began.push_back(&current_[j++]);
        } else {
            ++i;
            ++j;
        }
    }
    for (const Pair* pair : began) {
        queue(*pair, true);
    }
    active_.swap(current_);
}

// The end reports are built here, so the state and its body link must still be intact: the engine
// calls this before it detaches the collider. Erasing keeps the order of active_.
void ContactTracker::forget(const ColliderState& collider) {
    std::erase_if(active_, [&](const Pair& pair) {
        if (pair.a != &collider && pair.b != &collider) {
            return false;
        }
        if (listens(*pair.a) || listens(*pair.b)) {
            queue(pair, false);
        }
        return true;
    });
}

// Reads all a report needs from the state now, as the state may be destroyed before the report is
// delivered.
ContactTracker::Side ContactTracker::sideOf(const ColliderState& s) {
    Side side;
    side.collider = std::static_pointer_cast<Collider>(s.collider.shared_from_this());
    side.object = s.collider.object().shared_from_this();
    if (s.body != nullptr) {
        side.body = std::static_pointer_cast<RigidBody>(s.body->body.shared_from_this());
        side.bodyObject = s.body->body.object().shared_from_this();
        side.velocity = s.body->reportVelocity();
    }
    return side;
}

void ContactTracker::queue(const Pair& pair, bool begin) {
    Report report;
    if (pair.trigger) {
        report.kind = begin ? Kind::TriggerBegin : Kind::TriggerEnd;
    } else {
        report.kind = begin ? Kind::CollisionBegin : Kind::CollisionEnd;
    }
    report.a = sideOf(*pair.a);
    report.b = sideOf(*pair.b);
    if (begin) {
        report.points.assign(pair.points.begin(), pair.points.begin() + pair.pointCount);
    }
    reports_.push_back(std::move(report));
}

// The queue is emptied first: a receiver that disables a collider adds to reports_ through
// forget(), which must not disturb this loop.
void ContactTracker::dispatch() {
    std::vector<Report> batch;
    batch.swap(reports_);
    for (const Report& report : batch) {
        deliver(report);
    }
}

// Trigger reports leave both Collisions empty, as their callbacks take only the other collider.
// Velocities are the other's minus one's own: with a at 3 and b at -1 along an axis, a is told -4
// and b is told 4.
void ContactTracker::deliver(const Report& report) {
    Collision forA;
    Collision forB;
    if (report.kind == Kind::CollisionBegin || report.kind == Kind::CollisionEnd) {
        forA.collider = report.b.collider.get();
        forA.rigidBody = report.b.body.get();
        forA.relativeVelocity = report.b.velocity - report.a.velocity;
        forA.contacts = report.points;
        forB.collider = report.a.collider.get();
        forB.rigidBody = report.a.body.get();
        forB.relativeVelocity = report.a.velocity - report.b.velocity;
        forB.contacts.reserve(report.points.size());
        for (const ContactPoint& p : report.points) {
            forB.contacts.push_back(flipped(p));
        }
    }
    deliverTo(report.a, report.b, report.kind, forA);
    deliverTo(report.b, report.a, report.kind, forB);
}

void ContactTracker::deliverTo(const Side& self, const Side& other, Kind kind, const Collision& c) {
    deliverToObject(*self.object, other, kind, c);
    // A collider on the body's own object would otherwise be reported to it twice.
    if (self.bodyObject && self.bodyObject != self.object) {
        deliverToObject(*self.bodyObject, other, kind, c);
    }
}

void ContactTracker::deliverToObject(SceneObject& object, const Side& other, Kind kind,
                                     const Collision& c) {
    // Tested once on entry, while each receiver's own destroy state is tested again just before
    // its call.
    if (object.isDestroyRequested() || !object.activeInHierarchy()) {
        return;
    }
    receivers_.clear();
    for (const auto& component : object.components()) {
        receivers_.push_back(component.get());
    }
    for (Behaviour* receiver : receivers_) {
        // A receiver destroyed by an earlier report (or an earlier receiver of this one) is
        // marked by the request at once, though it goes only at the end of the frame.
        if (receiver->isDestroyRequested() || receiver->isDestroyed()) {
            continue;
        }
        switch (kind) {
            case Kind::TriggerBegin:
                receiver->onTriggerBegin(*other.collider);
                break;
            case Kind::TriggerEnd:
                receiver->onTriggerEnd(*other.collider);
                break;
            case Kind::CollisionBegin:
                receiver->onCollisionBegin(c);
                break;
            case Kind::CollisionEnd:
                receiver->onCollisionEnd(c);
                break;
        }
    }
}

}  // namespace quorvik
