// The settings store's open path on whatever bytes a damaged disk may leave: the file, and
// optionally its write-ahead log. Whatever the bytes, opening must not crash, and a store that
// opens must keep what is written to it across a reopen.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace fs = std::filesystem;
using quorvik::Log;
using quorvik::SettingsStore;

namespace {

fs::path folder;

void writeFile(const fs::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::setConsoleEnabled(false);
    folder = fs::temp_directory_path() / ("quorvik-fuzz-store-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        fs::remove(entry.path(), ec);
    }
    const fs::path file = folder / "profile.db";
    // Input "W" + store length (4 bytes, little end first) + store + log; anything else is the
    // store alone.
    std::size_t storeSize = size;
    if (size >= 5 && data[0] == 'W') {
        const std::size_t length =
            data[1] | data[2] << 8 | data[3] << 16 | static_cast<std::size_t>(data[4]) << 24;
        data += 5;
        size -= 5;
        storeSize = std::min(length, size);
        writeFile(file.string() + "-wal", data + storeSize, size - storeSize);
    }
    writeFile(file, data, storeSize);

    SettingsStore store;
    if (store.open(file)) {
        for (const std::string& key : store.keys()) {
            store.getString(key);
        }
        store.setInt("fuzz check", 12345);
        store.close();
        if (!store.open(file) || store.getInt("fuzz check") != 12345) {
            std::abort();  // a write the store accepted was lost or shadowed
        }
        store.close();
    }
    Log::clearMemory();
    return 0;
}
