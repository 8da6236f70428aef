#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace quorvik {

namespace {

Runtime* currentRuntime = nullptr;

}  // namespace

Runtime::Runtime(std::unique_ptr<Clock> clock, std::uint64_t seed)
    : clock_(std::move(clock)), random_(seed), scheduler_(time_), world_(*this) {
    currentRuntime = this;
    // An in-memory store until the app opens the profile file.
    store_.openInMemory();
    SettingsStore::setShared(&store_);
}

Runtime::~Runtime() {
    shutdown();
    if (SettingsStore::shared() == &store_) {
        SettingsStore::setShared(nullptr);
    }
    if (currentRuntime == this) {
        currentRuntime = nullptr;
    }
}

Runtime* Runtime::current() {
    return currentRuntime;
}

void Runtime::loadNow(int index) {
    scenes_.load(index);
    carryOutPendingLoad();
}

// One frame. Every step of the app happens at one of these points, always in this order:
//  1. a scene load requested during the last frame is carried out: everything that does not
//     survive is destroyed, the new scene is built, created and enabled steps run;
//  2. started steps of components that are running and not started yet;
//  3. fixed physics steps for the time that has passed (components' physics steps, then the
//     simulation and its trigger and collision reports), at most kMaxPhysicsStepsPerFrame;
//  4. the frame's input is sampled;
//  5. frame steps;
//  6. due delayed and repeating calls, then routines whose wait is over;
//  7. animations (tweens) advance and call back;
//  8. after-all-updates steps;
//  9. visibility reports, then the front end renders;
// 10. destroy requests are carried out, services close the frame, and the store commits what
//     the frame wrote. A load requested in this frame waits for step 1 of the next.
void Runtime::frame() {
    time_.beginFrame(clock_->nextFrameSeconds());
    for (auto& s : services_) {
        s->beginFrame(*this);
    }
    carryOutPendingLoad();
    world_.runStarts();
    runPhysics();
    for (auto& s : services_) {
        s->sampleInput(*this);
    }
    world_.runFrameSteps();
    scheduler_.run();
    for (auto& s : services_) {
        s->advance(*this, time_.frameTime());
    }
    world_.runAfterUpdates();
    for (auto& s : services_) {
        s->reportVisibility(*this);
    }
    for (auto& s : services_) {
        s->render(*this);
    }
    world_.flushDestroyed();
    for (auto& s : services_) {
        s->endFrame(*this);
    }
    if (store_.hasPendingWrites()) {
        store_.commit();
    }
}

void Runtime::runFrames(std::uint64_t count) {
    for (std::uint64_t i = 0; i < count && !quitRequested_; ++i) {
        frame();
    }
}

void Runtime::runPhysics() {
    const std::uint64_t step = physicsTicks(Time::kPhysicsStep);
    physicsOwed_ += physicsTicks(time_.frameTime());
    int steps = 0;
    while (physicsOwed_ >= step && steps < kMaxPhysicsStepsPerFrame) {
        physicsOwed_ -= step;
        ++steps;
        time_.setInPhysicsStep(true);
        world_.runPhysicsSteps();
        for (auto& s : services_) {
            s->physicsStep(*this, Time::kPhysicsStep);
        }
        time_.setInPhysicsStep(false);
    }
    // After a long stall the simulation drops what it could not catch up on rather than
    // spiralling; the part of a step still owed is carried over to the next frame.
    physicsOwed_ %= step;
}

// Physics time is owed in whole ticks of 2^-40 s. The step and every frame time from about
// 8 microseconds up are whole numbers of ticks, so the sum is exact and needs no tolerance for
// rounding; a frame time that is not a number counts as none, so it cannot stop the steps.
std::uint64_t Runtime::physicsTicks(double seconds) {
    constexpr int kTickBits = 40;
    // Longer than any stall the steps could catch up on, and far from overflowing the count.
    constexpr double kLongestSeconds = 1 << 20;
    if (!(seconds > 0.0)) {
        return 0;
    }
    return static_cast<std::uint64_t>(
        std::llround(std::ldexp(std::min(seconds, kLongestSeconds), kTickBits)));
}

void Runtime::carryOutPendingLoad() {
    auto pending = scenes_.takePending();
    if (!pending) {
        return;
    }
    const SceneInfo* scene = scenes_.find(pending->index);
    if (scene != nullptr) {
        for (auto& s : services_) {
            s->sceneUnloading(*this);
        }
        world_.unloadScene();
        scenes_.setActive(*scene);
        for (auto& s : services_) {
            s->sceneBuilding(*this, *scene);
        }
        build(*scene);
        for (auto& s : services_) {
            s->sceneLoaded(*this);
        }
        Log::debugf("Scene \"{}\" ({}) loaded", scene->name, scene->index);
    }
    if (pending->operation) {
        pending->operation->finish();
    }
}

void Runtime::build(const SceneInfo& scene) {
    if (!scene.build) {
        return;
    }
    World::Build build(world_);
    scene.build(world_);
}

void Runtime::commitStore() {
    if (store_.isOpen()) {
        store_.commit();
    }
}

void Runtime::shutdown() {
    if (shutDown_) {
        return;
    }
    shutDown_ = true;
    world_.clear();
    scheduler_.clear();
    services_.clear();
    serviceByType_.clear();
    serviceTypes_.clear();
    if (store_.isOpen()) {
        store_.close();
    }
}

}  // namespace quorvik
