#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/schedule/AsyncOperation.h"

namespace quorvik {

class World;

// Builds a scene's objects into the world (inside an open build).
using SceneBuilder = std::function<void(World&)>;

struct SceneInfo {
    int index = -1;
    std::string name;
    SceneBuilder build;
};

// The build table (index <-> name <-> builder) and the scene load requests.
//
// A load request takes effect at the start of the next frame; the rest of the frame that asked
// for it still runs. When several loads are requested in one frame, the last request wins and
// the earlier ones are dropped (their asynchronous operations finish without a load).
class SceneManager {
  public:
    void define(int index, std::string name, SceneBuilder build);
    // Replaces the builder of a scene already in the table.
    bool setBuilder(std::string_view name, SceneBuilder build);
    const SceneInfo* find(int index) const;
    const SceneInfo* find(std::string_view name) const;
    const std::vector<SceneInfo>& table() const { return table_; }

    // Requests the scene by build index or by name; an unknown one logs an error and changes
    // nothing.
    bool load(int index);
    bool load(std::string_view name);
    // The same request, with an operation that finishes once the scene has been built.
    std::shared_ptr<AsyncOperation> loadAsync(std::string_view name);
    bool hasPendingLoad() const { return pending_.has_value(); }
    const SceneInfo* pendingScene() const;

    const std::string& activeName() const { return activeName_; }
    int activeIndex() const { return activeIndex_; }
    // How many loads have been carried out.
    std::uint64_t loadCount() const { return loadCount_; }
    // How many load requests have been made (several in one frame lead to one load).
    std::uint64_t requestCount() const { return requestCount_; }

    // What keeps the files that scenes are built from registers how to drop them;
    // forgetFiles() drops them all, so that the next load reads the files again (for tuning a
    // scene file while the app runs).
    void addFileKeeper(std::function<void()> forget);
    void forgetFiles();

    // Used by the runtime when it carries out the request.
    struct Pending {
        int index;
        std::shared_ptr<AsyncOperation> operation;
    };
    std::optional<Pending> takePending();
    void setActive(const SceneInfo& scene);

  private:
    bool request(const SceneInfo* scene, std::shared_ptr<AsyncOperation> operation);

    std::vector<SceneInfo> table_;
    std::vector<std::function<void()>> fileKeepers_;
    std::optional<Pending> pending_;
    std::string activeName_;
    int activeIndex_ = -1;
    std::uint64_t loadCount_ = 0;
    std::uint64_t requestCount_ = 0;
};

}  // namespace quorvik
