// A SQLite file layer for tests that passes everything to the real one but can fail the Nth write or sync,
// fill the disk from some point on, stop the disk as a kill would, or make the settings file read-only.
// Installed as the default while alive.
// (Header only: a folder of tests/ without .cpp files makes no test binary.)
#pragma once

#include <sqlite3.h>

#include <cstring>
#include <string>

namespace test_common {

class FaultyVfs {
 public:
  enum class Op { Write, Sync };

  struct Faults {
    int failWriteAt = 0;     // the Nth write fails once (1-based; 0 never)
    int failWritesFrom = 0;  // the Nth write and every one after it fail
    int failSyncAt = 0;      // the Nth sync fails once
    // What a kill during the Nth write leaves: that write lands half-written, and from it on nothing reaches
    // the disk (writes and truncations fail), until Reset.
    int killAtWrite = 0;
    bool diskFull = false;   // every write fails, until cleared
    bool readOnly = false;   // files named "settings.db" open read-only, as a write-protected file does
  };

  FaultyVfs() {
    Self() = this;
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "faulty";
    vfs_.pNext = nullptr;
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = &FaultyVfs::Open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FaultyVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
    Self() = nullptr;
  }
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;

  Faults faults;
  int writes = 0;  // counted since the last Reset
  int syncs = 0;
  int failures = 0;  // faults that fired
  bool killed = false;  // killAtWrite was reached

  void Reset() {
    faults = {};
    writes = syncs = failures = 0;
    killed = false;
  }

 private:
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
  };

  static FaultyVfs*& Self() {
    static FaultyVfs* self = nullptr;
    return self;
  }
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

  // True when this operation is to fail.
  static bool Fails(Op op) {
    FaultyVfs* v = Self();
    if (!v) return false;
    int n = op == Op::Write ? ++v->writes : ++v->syncs;
    bool fail = op == Op::Write ? (v->faults.diskFull || n == v->faults.failWriteAt ||
                                   (v->faults.failWritesFrom > 0 && n >= v->faults.failWritesFrom)) : n == v->faults.failSyncAt;
    if (fail) ++v->failures;
    return fail;
  }

  static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    FaultyVfs* self = Self();
    File* f = reinterpret_cast<File*>(file);
    f->base.pMethods = nullptr;
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    bool mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    if (self->faults.readOnly && mainDb && name != nullptr) {
      std::string n(name);
      if (n.size() >= 11 && n.compare(n.size() - 11, 11, "settings.db") == 0) {
        flags &= ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        flags |= SQLITE_OPEN_READONLY;
      }
    }
    int rc = self->real_->xOpen(self->real_, name, f->real, flags, outFlags);
    if (rc == SQLITE_OK && f->real->pMethods) {
      Methods() = *f->real->pMethods;
      Methods().xClose = &Close;
      Methods().xWrite = &Write;
      Methods().xSync = &Sync;
      Methods().xRead = [](sqlite3_file* g, void* b, int n, sqlite3_int64 o) { return Real(g)->pMethods->xRead(Real(g), b, n, o); };
      Methods().xTruncate = [](sqlite3_file* g, sqlite3_int64 s) {
        if (Self() && Self()->killed) return SQLITE_IOERR_TRUNCATE;
        return Real(g)->pMethods->xTruncate(Real(g), s);
      };
      Methods().xFileSize = [](sqlite3_file* g, sqlite3_int64* s) { return Real(g)->pMethods->xFileSize(Real(g), s); };
      Methods().xLock = [](sqlite3_file* g, int l) { return Real(g)->pMethods->xLock(Real(g), l); };
      Methods().xUnlock = [](sqlite3_file* g, int l) { return Real(g)->pMethods->xUnlock(Real(g), l); };
      Methods().xCheckReservedLock = [](sqlite3_file* g, int* r) { return Real(g)->pMethods->xCheckReservedLock(Real(g), r); };
      Methods().xFileControl = [](sqlite3_file* g, int op, void* a) { return Real(g)->pMethods->xFileControl(Real(g), op, a); };
      Methods().xSectorSize = [](sqlite3_file* g) { return Real(g)->pMethods->xSectorSize(Real(g)); };
      Methods().xDeviceCharacteristics = [](sqlite3_file* g) { return Real(g)->pMethods->xDeviceCharacteristics(Real(g)); };
      Methods().xShmMap = [](sqlite3_file* g, int r, int s, int e, void volatile** p) { return Real(g)->pMethods->xShmMap(Real(g), r, s, e, p); };
      Methods().xShmLock = [](sqlite3_file* g, int o, int n, int fl) { return Real(g)->pMethods->xShmLock(Real(g), o, n, fl); };
      Methods().xShmBarrier = [](sqlite3_file* g) { Real(g)->pMethods->xShmBarrier(Real(g)); };
      Methods().xShmUnmap = [](sqlite3_file* g, int d) { return Real(g)->pMethods->xShmUnmap(Real(g), d); };
      Methods().xFetch = [](sqlite3_file* g, sqlite3_int64 o, int n, void** p) { return Real(g)->pMethods->xFetch(Real(g), o, n, p); };
      Methods().xUnfetch = [](sqlite3_file* g, sqlite3_int64 o, void* p) { return Real(g)->pMethods->xUnfetch(Real(g), o, p); };
      f->base.pMethods = &Methods();
    }
    (void)vfs;
    return rc;
  }

  static sqlite3_io_methods& Methods() {
    static sqlite3_io_methods methods{};
    return methods;
  }
  static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
  static int Write(sqlite3_file* f, const void* data, int n, sqlite3_int64 offset) {
    if (FaultyVfs* v = Self(); v && v->faults.killAtWrite > 0) {
      if (v->killed) return SQLITE_IOERR_WRITE;
      if (v->writes + 1 == v->faults.killAtWrite) {
        ++v->writes;
        ++v->failures;
        v->killed = true;
        Real(f)->pMethods->xWrite(Real(f), data, n / 2, offset);  // torn: the process died mid-write
        return SQLITE_IOERR_WRITE;
      }
    }
    if (Fails(Op::Write)) return SQLITE_FULL;
    return Real(f)->pMethods->xWrite(Real(f), data, n, offset);
  }
  // Syncs are counted, not done: the tests restart the store, they do not cut the power, and a busy disk's
  // fsync would only make them slow.
  static int Sync(sqlite3_file*, int) { return Fails(Op::Sync) ? SQLITE_IOERR_FSYNC : SQLITE_OK; }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
};

}  // namespace test_common
