#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quorvik {

// Reads a SQLite write-ahead log the way SQLite replays it, to tell a log cut short by damage
// from one that merely ends in an unfinished transaction: SQLite stops at the first frame that
// fails its checksum and says nothing of the commits after it.
class WriteAheadLog {
  public:
    // What of the log at `file` will not be replayed although it was committed; empty when the
    // log is absent, empty, whole, or only ends in frames no commit followed.
    static std::optional<std::string> findDamage(const std::filesystem::path& file);
};

}  // namespace quorvik
