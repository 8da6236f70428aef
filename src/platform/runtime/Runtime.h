#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Random.h"
#include "platform/runtime/RuntimeService.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/schedule/Scheduler.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"

namespace quorvik {

// The runtime of one app run: the world of objects, the scene table, time, the random
// generator, the scheduler, the settings store and the services, driven frame by frame.
class Runtime {
  public:
    static constexpr int kMaxPhysicsStepsPerFrame = 8;

    explicit Runtime(std::unique_ptr<Clock> clock, std::uint64_t seed = 1);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    // The runtime that is running now (class-wide; one per process at a time).
    static Runtime* current();

    World& world() { return world_; }
    SceneManager& scenes() { return scenes_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }
    SettingsStore& store() { return store_; }
    Clock& clock() { return *clock_; }
    void setClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }

    // Adds a service; the frame calls services in the order they were added.
    template <typename T, typename... Args>
    T& addService(Args&&... args) {
        auto service = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *service;
        services_.push_back(std::move(service));
        serviceByType_[std::type_index(typeid(T))] = &ref;
        std::erase_if(serviceTypes_, [](const auto& known) { return *known.first == typeid(T); });
        serviceTypes_.emplace_back(&typeid(T), &ref);
        return ref;
    }
    template <typename T>
    T* service() const {
        // Components ask for services many times a frame: a type's description is one object
        // in the program, so its address finds it without hashing the type's name.
        for (const auto& [type, known] : serviceTypes_) {
            if (type == &typeid(T)) {
                return static_cast<T*>(known);
            }
        }
        auto it = serviceByType_.find(std::type_index(typeid(T)));
        return it != serviceByType_.end() ? static_cast<T*>(it->second) : nullptr;
    }

    // Carries out a load request at once, outside the frame (start-up, tests).
    void loadNow(int index);
    // One frame, in the order documented at its definition.
    void frame();
    void runFrames(std::uint64_t count);

    // The store commits at the end of the frame; this asks for a commit now as well.
    void commitStore();
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Ends the run: every object is destroyed and the store is committed.
    void shutdown();

  private:
    void carryOutPendingLoad();
    void build(const SceneInfo& scene);
    void runPhysics();
    static std::uint64_t physicsTicks(double seconds);

    std::unique_ptr<Clock> clock_;
    Time time_;
    Random random_;
    SettingsStore store_;
    Scheduler scheduler_;
    SceneManager scenes_;
    World world_;
    std::vector<std::unique_ptr<RuntimeService>> services_;
    std::unordered_map<std::type_index, RuntimeService*> serviceByType_;
    std::vector<std::pair<const std::type_info*, RuntimeService*>> serviceTypes_;
    // Physics time owed to the fixed steps, in ticks (see physicsTicks).
    std::uint64_t physicsOwed_ = 0;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

}  // namespace quorvik
