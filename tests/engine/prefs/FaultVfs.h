// A SQLite file layer for tests that passes everything to the default one and fails on demand:
// writes as a full disk, reads as an I/O error, opening new files as a read-only folder.
#pragma once

#include <sqlite3.h>

#include <cstring>
#include <string>

namespace prefs_test {

// The flags are read anew on each file call, so a test can set or clear one while a connection is
// open. With all four false, calls reach the default layer unchanged, apart from memory mapping.
struct Faults {
    bool fullDisk = false;        // every write and truncate: SQLITE_FULL
    bool readError = false;       // every read: SQLITE_IOERR_READ
    bool readOnlyFolder = false;  // a file that does not exist yet cannot be created
    bool noShm = false;           // the -shm cannot be opened (read-only, full, another user's)
};

class FaultVfs {
public:
    // A connection meets the faults only when it is opened with this name; the tests pass it as
    // the second argument of PrefStore::OpenSqlite.
    static constexpr const char* kName = "catline-fault";

    // Registers the layer once; the faults are shared by every connection through it.
    static Faults& Install() {
        // The initialiser of a static runs once, so a second call neither registers again nor
        // resets flags that are already set. Real() has to be filled first, because the copy below
        // and Open both use it.
        static const bool registered = [] {
            Real() = sqlite3_vfs_find(nullptr);
            static sqlite3_vfs vfs = *Real();
            vfs.zName = kName;
            // SQLite allocates szOsFile bytes for a file before calling xOpen. The block must hold
            // File and, right behind it, the default layer's own file object, or that layer would
            // write past the end.
            vfs.szOsFile = static_cast<int>(sizeof(File)) + Real()->szOsFile;
            vfs.xOpen = &Open;
            vfs.pNext = nullptr;
            // The 0 keeps the default layer as the default, so connections that name no layer are
            // untouched by the faults.
            return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
        }();
        (void)registered;
        return TheFaults();
    }
    static Faults& TheFaults() {
        static Faults faults;
        return faults;
    }

private:
    // `base` must stay the first member: SQLite knows the block only as a sqlite3_file*, and
    // RealOf casts that pointer back to File*.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    static sqlite3_vfs*& Real() {
        static sqlite3_vfs* real = nullptr;
        return real;
    }
    static sqlite3_file* RealOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        File* wrapped = reinterpret_cast<File*>(file);
        // SQLite calls xClose on a file whose pMethods is set, even after a failed open. Clearing
        // it before the early return below keeps a refused file from being closed through an
        // object that was never opened.
        wrapped->base.pMethods = nullptr;
        wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
        // SQLite passes a null name for temporary files; these skip the check and can still be
        // created.
        if (TheFaults().readOnlyFolder && name) {
            int exists = 0;
            Real()->xAccess(Real(), name, SQLITE_ACCESS_EXISTS, &exists);
            if (!exists) return SQLITE_CANTOPEN;
        }
        const int rc = Real()->xOpen(Real(), name, wrapped->real, flags, outFlags);
        if (rc == SQLITE_OK && wrapped->real->pMethods) wrapped->base.pMethods = Methods();
        return rc;
    }

    static const sqlite3_io_methods* Methods() {
        static const sqlite3_io_methods methods = {
            3,
            [](sqlite3_file* f) {
                const int rc = RealOf(f)->pMethods->xClose(RealOf(f));
                return rc;
            },
            [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
                if (TheFaults().readError) return SQLITE_IOERR_READ;
                return RealOf(f)->pMethods->xRead(RealOf(f), buffer, amount, offset);
            },
            [](sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
                // Returning before the default layer is called leaves the bytes on disk as they
                // were.
                if (TheFaults().fullDisk) return SQLITE_FULL;
                return RealOf(f)->pMethods->xWrite(RealOf(f), buffer, amount, offset);
            },
            [](sqlite3_file* f, sqlite3_int64 size) {
                if (TheFaults().fullDisk) return SQLITE_FULL;
                return RealOf(f)->pMethods->xTruncate(RealOf(f), size);
            },
            [](sqlite3_file* f, int flags) { return RealOf(f)->pMethods->xSync(RealOf(f), flags); },
            [](sqlite3_file* f, sqlite3_int64* size) {
                return RealOf(f)->pMethods->xFileSize(RealOf(f), size);
            },
            [](sqlite3_file* f, int lock) { return RealOf(f)->pMethods->xLock(RealOf(f), lock); },
            [](sqlite3_file* f, int lock) { return RealOf(f)->pMethods->xUnlock(RealOf(f), lock); },
            [](sqlite3_file* f, int* out) {
                return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), out);
            },
            [](sqlite3_file* f, int op, void* arg) {
                return RealOf(f)->pMethods->xFileControl(RealOf(f), op, arg);
            },
            [](sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); },
            [](sqlite3_file* f) { return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f)); },
            [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
                // SQLite's write-ahead log normally needs this shared memory, so the fault strikes
                // databases in that mode even when their files can be read.
                if (TheFaults().noShm) return SQLITE_IOERR_SHMOPEN;
                return RealOf(f)->pMethods->xShmMap(RealOf(f), page, size, extend, out);
            },
            [](sqlite3_file* f, int offset, int n, int flags) {
                return RealOf(f)->pMethods->xShmLock(RealOf(f), offset, n, flags);
            },
            [](sqlite3_file* f) { RealOf(f)->pMethods->xShmBarrier(RealOf(f)); },
            [](sqlite3_file* f, int deleteFlag) {
                return RealOf(f)->pMethods->xShmUnmap(RealOf(f), deleteFlag);
            },
            // No memory-mapped reads, so every read goes through xRead.
            [](sqlite3_file*, sqlite3_int64, int, void** out) {
                *out = nullptr;
                // SQLITE_OK with a null pointer means "not mapped", not an error, and SQLite falls
                // back to xRead, where readError applies.
                return SQLITE_OK;
            },
            [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; },
        };
        return &methods;
    }
};

}  // namespace prefs_test
