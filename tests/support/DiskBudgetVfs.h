/*
 * Registers a copy of SQLite's default file layer with its open call replaced. Each opened file
 * becomes a small shim followed in the same memory by the real layer's file object, and a shared
 * method table forwards calls from the one to the other. Writes take a detour through the capacity
 * check, which measures the folder anew for a write that makes its file longer. Connections opened
 * through this layer must be closed before it is destroyed, because their files point to its table
 * and to the object itself.
 */
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace quorvik::test {

// A disk of `capacity` bytes under SQLite: while this lives it is SQLite's default file layer,
// passing everything to the real one except a write that would grow the files in `folder` past
// the capacity, which fails as a full disk does. Needs no mount and no special rights.
class DiskBudgetVfs {
  public:
    // The default layer is looked up before this one is registered; afterwards the same lookup
    // would return this one.
    DiskBudgetVfs(std::filesystem::path folder, std::uintmax_t capacity)
        : folder_(std::move(folder)), capacity_(capacity), real_(sqlite3_vfs_find(nullptr)) {
        vfs_ = *real_;
        vfs_.zName = "disk-budget";
        // SQLite allocates this many bytes for each file, so it must cover the shim and the real
        // layer's object behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &DiskBudgetVfs::openFile;
        // The copied link belongs to the real layer's place in SQLite's list; registering gives
        // the copy its own.
        vfs_.pNext = nullptr;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~DiskBudgetVfs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    // SQLite and pAppData hold this object's address, so a copy or a move would leave them
    // pointing at the wrong one.
    DiskBudgetVfs(const DiskBudgetVfs&) = delete;
    DiskBudgetVfs& operator=(const DiskBudgetVfs&) = delete;

    // Takes effect at the next write. A capacity below what is already used removes nothing:
    // overwriting in place still works, and growing a file fails.
    void setCapacity(std::uintmax_t capacity) { capacity_ = capacity; }
    // What the folder's files take now.
    std::uintmax_t used() const {
        // Counts regular files directly in the folder, not in subfolders; a folder that cannot be
        // listed counts as 0.
        std::uintmax_t total = 0;
        std::error_code ec;
        for (const auto& item : std::filesystem::directory_iterator(folder_, ec)) {
            total += item.is_regular_file(ec) ? item.file_size(ec) : 0;
        }
        return total;
    }

  private:
    // `base` must stay first: SQLite knows the file by a pointer to it, which is cast back to
    // File.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        DiskBudgetVfs* disk;
    };

    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int openFile(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                        int* outFlags) {
        auto* disk = static_cast<DiskBudgetVfs*>(vfs->pAppData);
        auto* shim = reinterpret_cast<File*>(file);
        shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
        shim->disk = disk;
        // SQLite closes a file only when its methods are set, so they stay null unless the real
        // open has set its own.
        shim->base.pMethods = nullptr;
        // The real layer is passed its own sqlite3_vfs, because pAppData in the copy now leads to
        // this object.
        const int rc = disk->real_->xOpen(disk->real_, name, shim->real, flags, outFlags);
        if (shim->real->pMethods != nullptr) {
            // Copying keeps iVersion, by which SQLite knows which of the later methods it may
            // call. Each replacement has to hand on real(f): the real layer's functions would
            // misread the shim as their own file type.
            disk->methods_ = *shim->real->pMethods;
            disk->methods_.xClose = [](sqlite3_file* f) {
                return real(f)->pMethods->xClose(real(f));
            };
            disk->methods_.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 at) {
                return real(f)->pMethods->xRead(real(f), data, amount, at);
            };
            disk->methods_.xWrite = &DiskBudgetVfs::write;
            disk->methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
                return real(f)->pMethods->xTruncate(real(f), size);
            };
            disk->methods_.xSync = [](sqlite3_file* f, int flags) {
                return real(f)->pMethods->xSync(real(f), flags);
            };
            disk->methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
                return real(f)->pMethods->xFileSize(real(f), size);
            };
            disk->methods_.xLock = [](sqlite3_file* f, int level) {
                return real(f)->pMethods->xLock(real(f), level);
            };
            disk->methods_.xUnlock = [](sqlite3_file* f, int level) {
                return real(f)->pMethods->xUnlock(real(f), level);
            };
            disk->methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
                return real(f)->pMethods->xCheckReservedLock(real(f), out);
            };
            disk->methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
                return real(f)->pMethods->xFileControl(real(f), op, arg);
            };
            disk->methods_.xSectorSize = [](sqlite3_file* f) {
                return real(f)->pMethods->xSectorSize(real(f));
            };
            disk->methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
                return real(f)->pMethods->xDeviceCharacteristics(real(f));
            };
            disk->methods_.xShmMap = [](sqlite3_file* f, int page, int size, int extend,
                                        void volatile** out) {
                return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
            };
            disk->methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
                return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
            };
            disk->methods_.xShmBarrier = [](sqlite3_file* f) {
                real(f)->pMethods->xShmBarrier(real(f));
            };
            disk->methods_.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
                return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
            };
            disk->methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int amount, void** out) {
                return real(f)->pMethods->xFetch(real(f), at, amount, out);
            };
            disk->methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* page) {
                return real(f)->pMethods->xUnfetch(real(f), at, page);
            };
            shim->base.pMethods = &disk->methods_;
        }
        return rc;
    }

    // Growth is how far the write reaches past the file's present end. With capacity 10000, 8192
    // bytes used and a 4096-byte file, writing 4096 bytes at 4096 grows it by 4096; 12288 is over,
    // so SQLITE_FULL comes back and nothing is written. The same write at 0 has growth 0 and
    // passes, however full the disk is.
    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 at) {
        const DiskBudgetVfs* disk = reinterpret_cast<File*>(file)->disk;
        sqlite3_int64 size = 0;
        real(file)->pMethods->xFileSize(real(file), &size);
        const sqlite3_int64 growth = at + amount - size;
        if (growth > 0 && disk->used() + static_cast<std::uintmax_t>(growth) > disk->capacity_) {
            return SQLITE_FULL;
        }
        return real(file)->pMethods->xWrite(real(file), data, amount, at);
    }

    std::filesystem::path folder_;
    std::uintmax_t capacity_;
    sqlite3_vfs* real_;
    sqlite3_vfs vfs_{};
    // One table for all open files, filled again at each open; a file's own state is in its File.
    sqlite3_io_methods methods_{};
};

}  // namespace quorvik::test
