/*
 * Keeps the scene table and at most one pending load, which the runtime takes at its next step
 * instead of the caller switching scenes at once. Both load() forms and loadAsync() look the scene
 * up and pass it to request(), which replaces what was pending. The runtime then calls
 * takePending(), finds the scene by index again and reports it through setActive().
 */
#include "platform/scene/SceneManager.h"

#include <utility>

#include "platform/core/Log.h"

namespace quorvik {

// Adding a scene can reallocate table_, so pointers from find() must not be kept across this call.
// A known index is updated in place.
void SceneManager::define(int index, std::string name, SceneBuilder build) {
    for (auto& s : table_) {
        if (s.index == index) {
            s.name = std::move(name);
            s.build = std::move(build);
            return;
        }
    }
    table_.push_back({index, std::move(name), std::move(build)});
}

bool SceneManager::setBuilder(std::string_view name, SceneBuilder build) {
    for (auto& s : table_) {
        if (s.name == name) {
            s.build = std::move(build);
            return true;
        }
    }
    return false;
}

const SceneInfo* SceneManager::find(int index) const {
    for (const auto& s : table_) {
        if (s.index == index) {
            return &s;
        }
    }
    return nullptr;
}

const SceneInfo* SceneManager::find(std::string_view name) const {
    for (const auto& s : table_) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

bool SceneManager::load(int index) {
    const SceneInfo* scene = find(index);
    if (scene == nullptr) {
        Log::errorf("Scene {} is not in the build table", index);
        return false;
    }
    return request(scene, nullptr);
}

bool SceneManager::load(std::string_view name) {
    const SceneInfo* scene = find(name);
    if (scene == nullptr) {
        Log::errorf("Scene \"{}\" is not in the build table", name);
        return false;
    }
    return request(scene, nullptr);
}

// The result is never null: for an unknown name it is already finished, and the pending request
// stays untouched.
std::shared_ptr<AsyncOperation> SceneManager::loadAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    const SceneInfo* scene = find(name);
    if (scene == nullptr) {
        Log::errorf("Scene \"{}\" is not in the build table", name);
        operation->finish();
        return operation;
    }
    request(scene, operation);
    return operation;
}

bool SceneManager::request(const SceneInfo* scene, std::shared_ptr<AsyncOperation> operation) {
    if (pending_ && pending_->operation) {
        // Superseded: whoever waits on it must not wait for ever.
        pending_->operation->finish();
    }
    // The index is kept, not the pointer, so the table may change before the load. After load(2)
    // and load(5) in one frame, 5 is pending and requestCount_ has grown by 2.
    pending_ = Pending{scene->index, std::move(operation)};
    ++requestCount_;
    return true;
}

const SceneInfo* SceneManager::pendingScene() const {
    return pending_ ? find(pending_->index) : nullptr;
}

std::optional<SceneManager::Pending> SceneManager::takePending() {
    std::optional<Pending> out;
    // Swapping leaves pending_ empty, so a request made while this load is carried out is kept for
    // the next one.
    out.swap(pending_);
    return out;
}

void SceneManager::setActive(const SceneInfo& scene) {
    activeName_ = scene.name;
    activeIndex_ = scene.index;
    ++loadCount_;
}

void SceneManager::addFileKeeper(std::function<void()> forget) {
    fileKeepers_.push_back(std::move(forget));
}

void SceneManager::forgetFiles() {
    for (const auto& forget : fileKeepers_) {
        forget();
    }
}

}  // namespace quorvik
