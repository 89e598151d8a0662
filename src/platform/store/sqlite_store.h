// The settings store on one SQLite file: every write is committed at once, so a killed process loses nothing.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/memory_store.h"
#include "platform/store/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tp {

class SqliteStore : public SettingsStore {
 public:
  // Opens (or creates, with its folders) the store at `path`. A row of no kind the store writes costs that row
  // only (removed, with a warning). A damaged file, or one that is not a settings database, is renamed to
  // `<path>.corrupt-<N>` (with its -wal and -shm) and a fresh store starts. When no file can be used at all, the
  // store still works, in memory only, after an error in the log. A file that can only be read is read, and what
  // is written is kept in memory until the file can be written.
  static std::unique_ptr<SqliteStore> Open(const std::string& path);

  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  const std::string& Path() const { return path_; }
  // False when the store fell back to memory and nothing will outlive the process.
  bool Persistent() const { return db_ != nullptr; }
  // True when everything written so far has reached the disk: nothing is kept in memory waiting for a write
  // the disk refused, and the last flush completed.
  bool AllSaved() const { return !fallback_ && pending_.empty() && !pendingDeleteAll_ && !flushFailed_; }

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

  void BeginBatch() override;
  void EndBatch() override;

 private:
  enum class OpenOutcome { Ok, Damaged, Failed };
  struct OpenResult {
    OpenOutcome outcome;
    std::string message;
  };

  // A write the disk refused, kept until it can be written: a value, or nullopt for a deleted key.
  using Value = std::variant<int, float, std::string>;  // index order matches StoreKind
  using Kept = std::optional<Value>;

  explicit SqliteStore(std::string path) : path_(std::move(path)) {}

  // `readOnly` opens a file whose folder cannot be written (no room for the WAL's side files) just to read it.
  OpenResult TryOpen(bool readOnly = false);
  // TryOpen, then read-only when the file is there but cannot be written.
  OpenResult TryOpenForUse();
  // Reopens a file that was read-only at open; false (and the store as before) when it still is.
  bool TryReopenWritable();
  // Deletes the rows that break the table's rules, with one warning naming them.
  void RemoveBadRows();
  // Writes `value` under `key` (nullopt deletes it) straight to the file, or keeps it when the file refuses.
  void Write(const std::string& key, Kept value);
  bool WriteToDisk(const std::string& key, const Kept& value);
  // Writes everything kept in one transaction; true when nothing is kept any more.
  bool WriteKept();
  // The kept value of `key`, or nullptr when the file holds the answer.
  const Kept* FindKept(const std::string& key) const;
  // What the file says about `key` is out of date: it was deleted with everything else, or is kept.
  bool Shadowed(const std::string& key) const { return pendingDeleteAll_ || pending_.contains(key); }
  void ReportTrouble(const std::string& what);
  void NoteRecovery();
  void Close();
  bool Prepare(sqlite3_stmt** stmt, const char* sql);
  bool PrepareAll();
  // Runs the statement to completion (after the caller bound it), then resets it; false on failure.
  bool RunWrite(sqlite3_stmt* stmt);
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

  bool readOnly_ = false;  // opened read-only: the file or its folder cannot be written
  std::map<std::string, Kept> pending_;
  bool pendingDeleteAll_ = false;  // everything on disk is deleted, before `pending_` applies
  bool flushFailed_ = false;
  int batchDepth_ = 0;          // inside a batch, writes are kept until its end writes them together
  bool flushAfterBatch_ = false;
  bool troubleReported_ = false;  // the player was told for this outage
};

}  // namespace tp
