#pragma once
// Temporary stand-in until the store lands from its own branch.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorvik {
class SettingsStore {
  public:
    bool open(const std::filesystem::path&, std::string* = nullptr) { return true; }
    void openInMemory() { open_ = true; }
    bool isOpen() const { return open_; }
    void close() { open_ = false; }
    int getInt(std::string_view k) const {
        auto it = ints_.find(std::string(k));
        return it == ints_.end() ? 0 : it->second;
    }
    void setInt(std::string_view k, int v) {
        ints_[std::string(k)] = v;
        pending_ = true;
    }
    bool hasPendingWrites() const { return pending_; }
    bool commit() {
        pending_ = false;
        return true;
    }
    static SettingsStore* shared() { return shared_; }
    static void setShared(SettingsStore* s) { shared_ = s; }

  private:
    static inline SettingsStore* shared_ = nullptr;
    std::unordered_map<std::string, int> ints_;
    bool open_ = false;
    bool pending_ = false;
};
}  // namespace quorvik
