/*
 * Times a settings store on a real file: frames of writes with their commit, reads of an integer,
 * a string and an absent key, and the opening of a filled store. Each benchmark makes its own
 * BenchStore before the timed loop, so creating the folder and the first open are not measured.
 * The write benchmarks time setInt and commit together as one frame. The read benchmarks fill the
 * store first, then time one lookup per iteration.
 */
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace quorvik {
namespace {

namespace fs = std::filesystem;

constexpr int kKeysPerFrame = 1000;

// A store on a real file in a fresh temp folder, removed at the end.
class BenchStore {
  public:
    BenchStore() {
        Log::setConsoleEnabled(false);
        std::random_device random;
        // The process id and a random number both go into the name, so that two runs at once, or
        // two benchmarks in one process, do not open each other's file.
        folder_ = fs::temp_directory_path() /
                  ("quorvik-bench-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
        fs::create_directories(folder_);
        // A constructor has no result to return, so the outcome stays in ok_ and the reason in
        // error for the benchmark to report.
        ok_ = store.open(folder_ / "profile.db", &error);
    }
    ~BenchStore() {
        // The store lets go of its file before the folder is deleted. The error_code overload
        // keeps a failed removal from throwing out of the destructor.
        store.close();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    bool ok() const { return ok_; }
    fs::path file() const { return folder_ / "profile.db"; }

    SettingsStore store;
    std::string error;

  private:
    fs::path folder_;
    bool ok_ = false;
};

std::vector<std::string> frameKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeysPerFrame; ++i) {
        keys.push_back("bench.key." + std::to_string(i));
    }
    return keys;
}

// One frame that writes 1,000 keys, commit included.
void BM_FrameWriting1000Keys(benchmark::State& state) {
    BenchStore bench;
    if (!bench.ok()) {
        // SkipWithError only marks the run as failed; the return is what leaves the function.
        state.SkipWithError(bench.error.c_str());
        return;
    }
    const std::vector<std::string> keys = frameKeys();
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < kKeysPerFrame; ++i) {
            // Adding the frame number gives every key a new value each frame: key 5 gets 5 in
            // frame 0 and 6 in frame 1, so no write repeats the value before it.
            bench.store.setInt(keys[i], frame + i);
        }
        if (!bench.store.commit()) {
            state.SkipWithError("commit failed");
            return;
        }
        ++frame;
    }
}
BENCHMARK(BM_FrameWriting1000Keys)->Unit(benchmark::kMillisecond);

// The common frame: one key changed (the racer's distance), commit included.
void BM_FrameWritingOneKey(benchmark::State& state) {
    BenchStore bench;
    if (!bench.ok()) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        bench.store.setInt("distanceTravelled", ++frame);
        if (!bench.store.commit()) {
            state.SkipWithError("commit failed");
            return;
        }
    }
}
BENCHMARK(BM_FrameWritingOneKey)->Unit(benchmark::kMicrosecond);

void BM_ReadInt(benchmark::State& state) {
    BenchStore bench;
    for (const std::string& key : frameKeys()) {
        bench.store.setInt(key, 1);
    }
    bench.store.setInt("daimonds", 5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.store.getInt("daimonds"));
    }
}
BENCHMARK(BM_ReadInt);

void BM_ReadString(benchmark::State& state) {
    BenchStore bench;
    for (const std::string& key : frameKeys()) {
        bench.store.setInt(key, 1);
    }
    bench.store.setString("lastopenchest", "1766479500000");
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.store.getString("lastopenchest").size());
    }
}
BENCHMARK(BM_ReadString);

void BM_ReadAbsentKey(benchmark::State& state) {
    BenchStore bench;
    for (const std::string& key : frameKeys()) {
        bench.store.setInt(key, 1);
    }
    for (auto _ : state) {
        // The filled keys all start with "bench.key.", so this lookup misses every time.
        benchmark::DoNotOptimize(bench.store.getInt("UnlockPlayer5"));
    }
}
BENCHMARK(BM_ReadAbsentKey);

// Start-up cost of a store holding 1,000 keys: open, checks and loading the cache.
void BM_OpenStoreOf1000Keys(benchmark::State& state) {
    BenchStore bench;
    for (const std::string& key : frameKeys()) {
        bench.store.setInt(key, 1);
    }
    bench.store.close();
    SettingsStore store;
    for (auto _ : state) {
        if (!store.open(bench.file())) {
            state.SkipWithError("open failed");
            return;
        }
        // Closing here lets the next iteration open the file afresh; it is inside the timed loop,
        // so the figure includes it.
        store.close();
    }
}
BENCHMARK(BM_OpenStoreOf1000Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvik
