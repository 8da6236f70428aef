#include "platform/scene/World.h"

#include <algorithm>

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/schedule/Scheduler.h"

namespace quorvik {

namespace {

constexpr std::size_t kPrefetchAhead = 8;

}  // namespace

World::World(Runtime& runtime) : runtime_(runtime) {}

World::~World() {
    // Destroyed steps run here while the lists still exist, since those steps may call back into
    // this world.
    clear();
}

SceneObject& World::create(std::string name, SceneObject* parent) {
    auto object = std::make_shared<SceneObject>(*this, std::move(name));
    SceneObject& ref = *object;
    objects_.push_back(std::move(object));
    if (parent != nullptr) {
        ref.setParent(parent, false);
    }
    ref.refreshActiveInHierarchy();
    if (isBuilding()) {
        unborn_.push_back(&ref);
    } else {
        ref.born_ = true;
    }
    return ref;
}

void World::endBuild() {
    // Only the outermost build wakes anything. The depth is already 0 when the steps below run, so
    // a template copied by a created step opens a build of its own and wakes at once.
    if (--buildDepth_ > 0) {
        return;
    }
    // Every object of the build is alive before any created step runs, so that those steps
    // can find each other; then they wake in creation order.
    std::vector<SceneObject*> born;
    // Swapped out first, because builds opened by the created steps fill and drain unborn_ again.
    born.swap(unborn_);
    for (SceneObject* object : born) {
        object->born_ = true;
    }
    for (SceneObject* object : born) {
        if (object->isDestroyRequested() || !object->activeInHierarchy()) {
            continue;
        }
        // Copy: a created step may add components to this very object.
        const auto components = object->components_;
        for (const auto& c : components) {
            wake(*c);
        }
    }
    // These components joined objects that were alive before the build, so the walk over the
    // newborn objects did not reach them.
    std::vector<std::weak_ptr<Behaviour>> added;
    added.swap(addedDuringBuild_);
    for (auto& weak : added) {
        if (auto c = weak.lock()) {
            wake(*c);
        }
    }
}

void World::attached(Behaviour& component) {
    registerComponent(component);
    if (isBuilding()) {
        // Fields are being set by the build; the component wakes when it closes.
        if (component.object().born_) {
            addedDuringBuild_.push_back(component.weak_from_this());
        }
        return;
    }
    wake(component);
}

void World::registerComponent(Behaviour& component) {
    component.creationSeq_ = nextSeq_++;
    components_.push_back(&component);
    const ClassInfo& info = component.classInfo();
    ClassList& list = byClass_[&info];
    if (list.empty()) {
        ++listGeneration_;
    }
    list.push_back(&component);
    joinStepList(unstarted_, component);
    if (info.overrides(kOverridesPhysicsStep)) {
        joinStepList(physicsSteps_, component);
    }
    if (info.overrides(kOverridesFrame)) {
        joinStepList(frameSteps_, component);
    }
    if (info.overrides(kOverridesAfterUpdates)) {
        joinStepList(afterUpdates_, component);
    }
    if (info.overrides(kOverridesBecameHidden)) {
        hiddenListeners_.push_back(&component);
    }
}

void World::joinStepList(std::vector<Behaviour*>& list, Behaviour& component) {
    // Later components come later within an order: the list stays sorted unless this one's
    // order is below that of the last one.
    if (!list.empty() &&
        list.back()->classInfo().executionOrder() > component.classInfo().executionOrder()) {
        needsSort_ = true;
    }
    list.push_back(&component);
}

void World::wake(Behaviour& component) {
    SceneObject& object = component.object();
    if (!object.born_ || !object.activeInHierarchy() || component.destroyRequested_) {
        return;
    }
    if (!component.created_) {
        component.created_ = true;
        component.onCreated();
    }
    // The created step may have switched the component or its object off again.
    if (component.enabled_ && !component.running_ && object.activeInHierarchy() &&
        !component.destroyRequested_) {
        component.running_ = true;
        startsDue_ = startsDue_ || !component.started_;
        component.onEnabled();
    }
}

void World::sleep(Behaviour& component) {
    if (!component.running_) {
        return;
    }
    // Cleared before the call, so a nested sleep from the disabled step does nothing.
    component.running_ = false;
    component.onDisabled();
}

SceneObject* World::instantiate(std::string_view name, const Vec3& position, const Quat& rotation,
                                SceneObject* parent) {
    const TemplateBuilder* builder = templates_.find(name);
    if (builder == nullptr) {
        Log::errorf("No template named \"{}\"", name);
        return nullptr;
    }
    SceneObject* root = nullptr;
    {
        // The inner scope closes the build before the return, so the copy wakes already placed.
        // Inside an outer build, waking waits for that one to close.
        Build build(*this);
        root = (*builder)(*this);
        if (root == nullptr) {
            return nullptr;
        }
        if (parent != nullptr) {
            root->setParent(parent, false);
        }
        // Set after the parent is attached, because world values are converted to local ones
        // through the current parent.
        root->transform().setPosition(position);
        root->transform().setRotation(rotation);
    }
    return root;
}

SceneObject* World::instantiate(const TemplateRef& ref, SceneObject& parent) {
    const TemplateBuilder* builder = templates_.find(ref.name);
    if (builder == nullptr) {
        Log::errorf("No template named \"{}\"", ref.name);
        return nullptr;
    }
    Build build(*this);
    SceneObject* root = (*builder)(*this);
    if (root != nullptr) {
        root->setParent(&parent, false);
    }
    return root;
}

SceneObject* World::instantiate(const TemplateRef& ref) {
    const TemplateBuilder* builder = templates_.find(ref.name);
    if (builder == nullptr) {
        Log::errorf("No template named \"{}\"", ref.name);
        return nullptr;
    }
    Build build(*this);
    // The root is computed before the build closes, and the copy wakes before the caller receives
    // it.
    return (*builder)(*this);
}

void World::destroy(SceneObject& object) {
    if (object.isDestroyRequested()) {
        return;
    }
    // The whole subtree is marked at once, so the find functions skip it from now on, but only its
    // top is queued because destroyNow recurses.
    markForDestroy(object);
    destroyQueue_.push_back(object.weak_from_this());
}

void World::destroy(SceneObject& object, float delay) {
    // The weak pointer keeps a pending call from prolonging the object's life. Until the call
    // fires the object is unmarked and can still be found.
    std::weak_ptr<SceneObject> target = object.weak_from_this();
    runtime_.scheduler().after(delay, target, [this, target] {
        if (auto o = target.lock()) {
            destroy(*o);
        }
    });
}

void World::destroy(Behaviour& component) {
    if (component.destroyRequested_) {
        return;
    }
    component.destroyRequested_ = true;
    removeQueue_.push_back(component.weak_from_this());
}

void World::markForDestroy(SceneObject& object) {
    object.destroyRequested_ = true;
    for (auto& c : object.components_) {
        c->destroyRequested_ = true;
    }
    for (SceneObject* child : object.children_) {
        markForDestroy(*child);
    }
}

SceneObject* World::find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o->name() == name && o->activeInHierarchy() && !o->isDestroyRequested()) {
            return o.get();
        }
    }
    return nullptr;
}

SceneObject* World::findIncludingInactive(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o->name() == name && !o->isDestroyRequested()) {
            return o.get();
        }
    }
    return nullptr;
}

SceneObject* World::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o->tag() == tag && o->activeInHierarchy() && !o->isDestroyRequested()) {
            return o.get();
        }
    }
    return nullptr;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_) {
        if (o->tag() == tag && o->activeInHierarchy() && !o->isDestroyRequested()) {
            out.push_back(o.get());
        }
    }
    return out;
}

// Matches the exact class name, unlike the template version, whose cast also accepts derived
// classes.
Behaviour* World::findComponent(std::string_view className, bool includeInactive) const {
    for (Behaviour* b : components_) {
        if (b == nullptr || b->destroyRequested_ || b->classInfo().name() != className) {
            continue;
        }
        if (includeInactive || b->object().activeInHierarchy()) {
            return b;
        }
    }
    return nullptr;
}

void World::forEachActive(const std::function<void(SceneObject&)>& visit) const {
    // Index walk: a visit may create objects; those are not visited in this pass.
    const std::size_t count = objects_.size();
    // The second bound covers a visit that shrinks the list.
    for (std::size_t i = 0; i < count && i < objects_.size(); ++i) {
        SceneObject* o = objects_[i].get();
        if (o->activeInHierarchy() && !o->isDestroyRequested()) {
            visit(*o);
        }
    }
}

void World::sortComponentsIfNeeded() {
    if (!needsSort_) {
        return;
    }
    needsSort_ = false;
    // Creation order breaks ties, so the order is total and every list sorts the same way.
    auto before = [](const Behaviour* a, const Behaviour* b) {
        const int oa = a->classInfo().executionOrder();
        const int ob = b->classInfo().executionOrder();
        return oa != ob ? oa < ob : a->creationSeq_ < b->creationSeq_;
    };
    for (auto* list : {&unstarted_, &physicsSteps_, &frameSteps_, &afterUpdates_}) {
        std::sort(list->begin(), list->end(), before);
    }
}

template <typename Step>
void World::runStep(const std::vector<Behaviour*>& list, Step step) {
    // Components added during the walk join at the end and are not started yet, so the size
    // taken here is all that runs this time.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kPrefetchAhead < count) {
            // Components lie scattered through memory: ask for one a few places ahead while
            // this one runs, so that big scenes do not wait on each in turn.
            const char* ahead = reinterpret_cast<const char*>(list[i + kPrefetchAhead]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + sizeof(Behaviour) - 1);
        }
        Behaviour* b = list[i];
        if (b->running_ && b->started_) {
            step(*b);
        }
    }
}

void World::runStarts() {
    sortComponentsIfNeeded();
    // Components that are not running (on inactive objects, or disabled) stay in the list
    // until they start; the walk is only needed once one of them has begun to run.
    if (!startsDue_ || unstarted_.empty()) {
        return;
    }
    // One that begins to run during the walk, behind the place reached, starts next frame.
    startsDue_ = false;
    // Components added by a started step join the end and start next frame.
    const std::size_t count = unstarted_.size();
    bool startedAny = false;
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = unstarted_[i];
        if (b->running_ && !b->started_) {
            b->started_ = true;
            startedAny = true;
            b->onStarted();
        }
    }
    if (startedAny) {
        std::erase_if(unstarted_, [](const Behaviour* b) { return b->started_; });
    }
}

void World::runPhysicsSteps() {
    runStep(physicsSteps_, [](Behaviour& b) { b.onPhysicsStep(); });
}

void World::runFrameSteps() {
    runStep(frameSteps_, [](Behaviour& b) { b.onFrame(); });
}

void World::runAfterUpdates() {
    runStep(afterUpdates_, [](Behaviour& b) { b.onAfterUpdates(); });
}

// The disabled step comes before the destroyed one, and routines or calls it schedules are
// cancelled too. A component that was never created gets no destroyed step, and destroyed_
// prevents a second one.
void World::retire(Behaviour& component) {
    sleep(component);
    runtime_.scheduler().stopRoutines(component);
    runtime_.scheduler().cancelCalls(component);
    if (component.created_ && !component.destroyed_) {
        component.onDestroyed();
    }
    component.destroyed_ = true;
    hasRetired_ = true;
}

void World::destroyNow(SceneObject& object) {
    // Children first, so that a parent's destroyed step still finds its object whole.
    const auto children = object.children_;
    for (SceneObject* child : children) {
        destroyNow(*child);
    }
    object.destroyRequested_ = true;
    object.destroyed_ = true;
    hasRetired_ = true;
    const auto components = object.components_;
    for (const auto& c : components) {
        c->destroyRequested_ = true;
        retire(*c);
    }
    if (object.parent_ != nullptr) {
        std::erase(object.parent_->children_, &object);
        object.parent_ = nullptr;
    }
    object.children_.clear();
}

void World::flushDestroyed() {
    // Removed components and destroyed objects are kept until the step lists have dropped them.
    std::vector<std::shared_ptr<Behaviour>> removed;
    // Destroyed steps may ask for more destruction: keep going until the queues are empty.
    while (!destroyQueue_.empty() || !removeQueue_.empty()) {
        std::vector<std::weak_ptr<Behaviour>> removals;
        removals.swap(removeQueue_);
        for (auto& weak : removals) {
            if (auto c = weak.lock(); c && !c->destroyed_) {
                retire(*c);
                std::erase(c->object().components_, c);
                removed.push_back(std::move(c));
            }
        }
        std::vector<std::weak_ptr<SceneObject>> queue;
        queue.swap(destroyQueue_);
        for (auto& weak : queue) {
            if (auto o = weak.lock()) {
                destroyNow(*o);
            }
        }
    }
    if (!hasRetired_) {
        return;
    }
    hasRetired_ = false;
    auto retired = [](const Behaviour* b) { return b->destroyed_; };
    for (auto* list : {&components_, &unstarted_, &physicsSteps_, &frameSteps_, &afterUpdates_,
                       &hiddenListeners_}) {
        std::erase_if(*list, retired);
    }
    for (auto& [info, list] : byClass_) {
        std::erase_if(list, retired);
    }
    std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
}

void World::unloadScene() {
    for (const auto& o : objects_) {
        // Only top-level objects are asked whether they survive; children share their fate.
        // Walking objects_ is fine because destroy only queues.
        if (o->parent() == nullptr && !o->survivesLoads() && !o->isDestroyRequested()) {
            destroy(*o);
        }
    }
    // This also carries out earlier pending requests, including those on survivors.
    flushDestroyed();
}

void World::clear() {
    for (const auto& o : objects_) {
        if (o->parent() == nullptr) {
            destroy(*o);
        }
    }
    flushDestroyed();
    objects_.clear();
    for (auto* list : {&components_, &unstarted_, &physicsSteps_, &frameSteps_, &afterUpdates_,
                       &hiddenListeners_}) {
        list->clear();
    }
    byClass_.clear();
    ++listGeneration_;
}

}  // namespace quorvik
