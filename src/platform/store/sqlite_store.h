// The settings store on one SQLite file: every write is committed at once, so a killed process loses nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/store/memory_store.h"
#include "platform/store/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tp {

class SqliteStore : public SettingsStore {
 public:
  // Opens (or creates, with its folders) the store at `path`. A damaged file, or one that is not a settings
  // database, is renamed to `<path>.corrupt-<N>` (with its -wal and -shm) and a fresh store starts. When no
  // file can be used at all, the store still works, in memory only, after an error in the log.
  static std::unique_ptr<SqliteStore> Open(const std::string& path);

  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  const std::string& Path() const { return path_; }
  // False when the store fell back to memory and nothing will outlive the process.
  bool Persistent() const { return db_ != nullptr; }

  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void Flush() override;

  int GetInt(const std::string& key, int def = 0) override;
  void SetInt(const std::string& key, int value) override;
  float GetFloat(const std::string& key, float def = 0) override;
  void SetFloat(const std::string& key, float value) override;
  std::string GetString(const std::string& key, std::string def = "") override;
  void SetString(const std::string& key, std::string value) override;

  std::vector<StoreEntry> Entries() override;

 private:
  enum class OpenOutcome { Ok, Damaged, Failed };
  struct OpenResult {
    OpenOutcome outcome;
    std::string message;
  };

  explicit SqliteStore(std::string path) : path_(std::move(path)) {}

  OpenResult TryOpen();
  void Close();
  bool Prepare(sqlite3_stmt** stmt, const char* sql);
  // Runs the statement to completion (after the caller bound it), then resets it; false on failure.
  bool RunWrite(sqlite3_stmt* stmt, const std::string& key, const char* what);
  // Steps the lookup for `key`: true with a row in get_ (reset it after use), false when absent or failed.
  bool Find(const std::string& key, const char* kind);

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* has_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  sqlite3_stmt* entries_ = nullptr;
  std::unique_ptr<MemoryStore> fallback_;
};

}  // namespace tp
