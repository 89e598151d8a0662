// The SQLite settings store: WAL journal, one autocommit statement per write, damaged files moved aside, and
// writes the disk refuses kept in memory until it takes them.
#include "platform/store/sqlite_store.h"

#include <sqlite3.h>

#include <cctype>
#include <cfloat>
#include <cstdlib>
#include <climits>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/engine/log.h"

namespace tp {
namespace {

namespace fs = std::filesystem;

// Kind names as stored in the `kind` column; the value column has no declared type, so SQLite keeps integers
// as INTEGER, floats as REAL and texts as TEXT exactly as bound.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'text')),"
    " value NOT NULL"
    ") WITHOUT ROWID";

// Errors of the disk itself (full, failing, read-only), as opposed to a busy file or a fault of ours.
bool IsDiskCode(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_READONLY ||
         primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

bool IsDamageCode(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string ErrorText(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db != nullptr) {
    const char* detail = sqlite3_errmsg(db);
    if (detail != nullptr && text != detail) text += std::string(": ") + detail;
  }
  return text;
}

// Runs one statement that may return rows and keeps the first column of the first row.
int RunPragma(sqlite3* db, const char* sql, std::string* firstValue) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  bool first = true;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    std::string value = text ? reinterpret_cast<const char*>(text) : "";
    if (first && firstValue != nullptr) *firstValue = value;
    first = false;
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Every line the quick check reports ("ok" alone when there is nothing).
int QuickCheck(sqlite3* db, std::vector<std::string>* problems) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    std::string line = text ? reinterpret_cast<const char*>(text) : "";
    if (line != "ok") problems->push_back(std::move(line));
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A rule of the settings table broken by one row, as the quick check words it: the pages are sound.
bool IsRowProblem(const std::string& line) {
  return line.rfind("CHECK constraint failed in settings", 0) == 0 || line.rfind("NULL value in settings.", 0) == 0;
}

std::string_view ColumnBytes(sqlite3_stmt* stmt, int column) {
  const unsigned char* text = sqlite3_column_text(stmt, column);
  int size = sqlite3_column_bytes(stmt, column);
  if (text == nullptr) return {};
  return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)};
}

// REAL values hold doubles; only those a float can carry (written by us) read back as floats.
std::optional<float> AsFloat(double v) {
  if (std::isinf(v) || std::fabs(v) <= FLT_MAX) return static_cast<float>(v);
  return std::nullopt;
}

// One row of (key, kind, value) as the dump shows it.
StoreEntry RowEntry(sqlite3_stmt* stmt) {
  StoreEntry entry;
  entry.key = std::string(ColumnBytes(stmt, 0));
  std::string_view kind = ColumnBytes(stmt, 1);
  entry.kind = kind == "int" ? StoreKind::Int : kind == "float" ? StoreKind::Float : StoreKind::Text;
  int type = sqlite3_column_type(stmt, 2);
  std::optional<float> f = type == SQLITE_FLOAT ? AsFloat(sqlite3_column_double(stmt, 2)) : std::nullopt;
  if (entry.kind == StoreKind::Int && type == SQLITE_INTEGER) {
    entry.value = IntText(sqlite3_column_int64(stmt, 2));
  } else if (entry.kind == StoreKind::Float && f) {
    entry.value = FloatText(*f);
  } else {
    // Text, or a hand-edited row whose value does not match its kind: shown as SQLite renders it.
    entry.value = std::string(ColumnBytes(stmt, 2));
  }
  return entry;
}

// A file: URI for `path` that opens it immutable; every byte but plain ones is percent-encoded.
std::string ImmutableUri(const std::string& path) {
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
      uri += static_cast<char>(c);
    } else {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri + "?immutable=1";
}

void BindKey(sqlite3_stmt* stmt, const std::string& key) {
  // SQLITE_TRANSIENT: SQLite copies the bytes, so the binding never outlives the caller's string.
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Renames `from` (and its -wal, -shm) to `to`. The WAL goes first: left behind, it would be replayed into the
// fresh database.
bool MoveDatabase(const std::string& from, const std::string& to, std::string* error) {
  std::error_code ec;
  std::vector<std::string> moved;
  for (const char* suffix : {"-wal", "-shm"}) {
    std::string side = from + suffix;
    if (!fs::exists(side, ec)) continue;
    fs::rename(side, to + suffix, ec);
    if (ec) {
      *error = "cannot rename " + side + ": " + ec.message();
      for (const std::string& s : moved) fs::rename(to + s, from + s, ec);
      return false;
    }
    moved.push_back(suffix);
  }
  fs::rename(from, to, ec);
  if (ec) {
    *error = "cannot rename " + from + ": " + ec.message();
    for (const std::string& s : moved) fs::rename(to + s, from + s, ec);
    return false;
  }
  return true;
}

std::string FreeAsideName(const std::string& path) {
  std::error_code ec;
  for (int n = 1; n < 100000; ++n) {
    std::string candidate = path + ".corrupt-" + std::to_string(n);
    if (!fs::exists(candidate, ec) && !fs::exists(candidate + "-wal", ec)) return candidate;
  }
  return {};
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Opening

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path) {
  std::unique_ptr<SqliteStore> store(new SqliteStore(path));
  OpenResult result{OpenOutcome::Failed, "no path given"};

  if (!path.empty()) {
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (ec) {
      result.message = "cannot create folder " + parent.string() + ": " + ec.message();
    } else {
      result = store->TryOpenForUse();
    }
  }

  if (result.outcome == OpenOutcome::Damaged) {
    store->Close();
    std::string aside = FreeAsideName(path);
    std::string moveError = aside.empty() ? "no free name to move it to" : "";
    if (!aside.empty() && MoveDatabase(path, aside, &moveError)) {
      Log::Warning("settings: " + path + " is damaged (" + result.message + "); moved it to " + aside +
                   " and started a fresh store");
      result = store->TryOpenForUse();
    } else {
      result = {OpenOutcome::Failed, result.message + "; and it could not be moved aside: " + moveError};
    }
  }

  if (result.outcome != OpenOutcome::Ok) {
    store->Close();
    Log::Error("settings: cannot use " + (path.empty() ? std::string("(empty path)") : path) + " (" +
               result.message + "); settings are kept in memory and will be lost when the game exits");
    store->fallback_ = std::make_unique<MemoryStore>();
    store->troubleReported_ = true;
    SaveTrouble::Raise();
  } else if (store->readOnly_) {
    store->ReportTrouble(path + " can only be read");
  }
  return store;
}

SqliteStore::OpenResult SqliteStore::TryOpenForUse() {
  OpenResult result = TryOpen();
  if (result.outcome != OpenOutcome::Failed) return result;
  std::error_code ec;
  if (!fs::is_regular_file(path_, ec)) return result;
  Close();
  OpenResult reading = TryOpen(true);
  if (reading.outcome == OpenOutcome::Ok) return reading;
  Close();
  return result;
}

SqliteStore::OpenResult SqliteStore::TryOpen(bool readOnly) {
  // A file that cannot be written opens read-only even when asked for more; SQLite says so afterwards.
  // Reading only, the file is opened as immutable: a WAL file cannot be read without side files that a folder
  // nobody can write has no room for, and nobody can change it there either.
  int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const std::string name = readOnly ? ImmutableUri(path_) : path_;
  int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
  readOnly_ = false;
  if (rc != SQLITE_OK) {
    std::string message = ErrorText(db_, rc);
    return {IsDamageCode(rc) ? OpenOutcome::Damaged : OpenOutcome::Failed, message};
  }
  sqlite3_extended_result_codes(db_, 1);
  // Another process (a second game window, a debugging shell) may hold the lock for a moment.
  sqlite3_busy_timeout(db_, 2000);
  // Until the file is known to be sound, closing must not fold its WAL into it: a damaged file is moved aside
  // exactly as found.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  auto fail = [this](int code, const std::string& step) {
    return OpenResult{IsDamageCode(code) ? OpenOutcome::Damaged : OpenOutcome::Failed,
                      step + ": " + ErrorText(db_, code)};
  };

  // Read-only checks first, so nothing is written to a file that will be moved aside. The file is a few
  // pages, so checking it at every start costs next to nothing.
  // A row that breaks the table's rules (a kind we never write, a missing value) is a hand-edited row, not a
  // damaged file: it costs that row, which is removed once the file is open for writing.
  std::vector<std::string> problems;
  rc = QuickCheck(db_, &problems);
  if (rc != SQLITE_OK) return fail(rc, "quick check");
  bool badRows = false;
  for (const std::string& problem : problems) {
    if (!IsRowProblem(problem)) return {OpenOutcome::Damaged, "quick check: " + problem};
    badRows = true;
  }

  // A table of the same name but another shape is some other program's file: not ours to change.
  std::string tables;
  rc = RunPragma(db_, "SELECT count(*) FROM sqlite_schema WHERE name = 'settings'", &tables);
  if (rc != SQLITE_OK) return fail(rc, "reading the schema");
  if (tables != "0") {
    sqlite3_stmt* probe = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM settings", -1, &probe, nullptr);
    sqlite3_finalize(probe);
    if ((rc & 0xff) == SQLITE_ERROR) return {OpenOutcome::Damaged, "not a settings database: " + ErrorText(db_, rc)};
    if (rc != SQLITE_OK) return fail(rc, "reading the schema");
  }

  readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
  if (readOnly_) {
    // Read what is there; writes are kept in memory until the file can be written.
    if (tables == "0") return {OpenOutcome::Failed, "the file can only be read and holds no settings"};
    if (!PrepareAll()) return fail(sqlite3_extended_errcode(db_), "preparing statements");
    if (badRows) RemoveBadRows();  // cannot remove them: says so, and they read as absent
    return {OpenOutcome::Ok, ""};
  }

  std::string mode;
  rc = RunPragma(db_, "PRAGMA journal_mode=WAL", &mode);
  if (rc != SQLITE_OK) return fail(rc, "journal mode");
  if (mode != "wal") Log::Warning("settings: " + path_ + " cannot use a WAL journal (got " + mode + ")");

  // Commits reach the WAL at once; NORMAL syncs it only at checkpoints, which is safe against a killed process.
  rc = RunPragma(db_, "PRAGMA synchronous=NORMAL", nullptr);
  if (rc != SQLITE_OK) return fail(rc, "synchronous");

  char* error = nullptr;
  rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, &error);
  if (error != nullptr) sqlite3_free(error);
  if (rc != SQLITE_OK) return fail(rc, "creating the table");

  if (!PrepareAll()) return fail(sqlite3_extended_errcode(db_), "preparing statements");
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);  // sound: a clean close may fold the WAL
  if (badRows) RemoveBadRows();
  return {OpenOutcome::Ok, ""};
}

void SqliteStore::RemoveBadRows() {
  // typeof(), not IS NULL: SQLite reads IS NULL on a NOT NULL column as false without looking.
  constexpr const char* kBad =
      "typeof(kind) = 'null' OR kind NOT IN ('int', 'float', 'text') OR typeof(value) = 'null'";
  std::string rows;
  int count = 0;
  sqlite3_stmt* list = nullptr;
  if (sqlite3_prepare_v2(db_, (std::string("SELECT key, kind FROM settings WHERE ") + kBad).c_str(), -1, &list,
                         nullptr) == SQLITE_OK) {
    while (sqlite3_step(list) == SQLITE_ROW) {
      if (++count <= 5) {
        rows += (count > 1 ? ", \"" : "\"") + std::string(ColumnBytes(list, 0)) + "\" (" +
                std::string(ColumnBytes(list, 1)) + ")";
      }
    }
  }
  sqlite3_finalize(list);
  if (count > 5) rows += " and " + std::to_string(count - 5) + " more";
  const int rc = sqlite3_exec(db_, (std::string("DELETE FROM settings WHERE ") + kBad).c_str(), nullptr, nullptr,
                              nullptr);
  if (rc == SQLITE_OK) {
    Log::Warning("settings: " + path_ + " had " + std::to_string(count) + " row(s) of no kind the game writes: " +
                 rows + "; removed them and kept everything else");
  } else {
    Log::Warning("settings: " + path_ + " has rows of no kind the game writes (" + rows +
                 "); they read as absent (removing them failed: " + ErrorText(db_, rc) + ")");
  }
}

bool SqliteStore::PrepareAll() {
  return Prepare(&get_, "SELECT kind, value FROM settings WHERE key = ?1") &&
         Prepare(&has_, "SELECT 1 FROM settings WHERE key = ?1") &&
         Prepare(&set_,
                 "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value") &&
         Prepare(&delete_, "DELETE FROM settings WHERE key = ?1") &&
         Prepare(&deleteAll_, "DELETE FROM settings") &&
         Prepare(&entries_, "SELECT key, kind, value FROM settings ORDER BY key");
}

bool SqliteStore::TryReopenWritable() {
  std::vector<StoreEntry> seen = Entries();  // what the player sees, should the file be gone now
  Close();
  OpenResult result = TryOpenForUse();
  if (result.outcome == OpenOutcome::Ok) return !readOnly_;
  Close();
  Log::Error("settings: cannot reopen " + path_ + " (" + result.message +
             "); settings are kept in memory and will be lost when the game exits");
  fallback_ = std::make_unique<MemoryStore>();
  for (const StoreEntry& e : seen) {
    if (e.kind == StoreKind::Int) fallback_->SetInt(e.key, std::atoi(e.value.c_str()));
    else if (e.kind == StoreKind::Float) fallback_->SetFloat(e.key, std::strtof(e.value.c_str(), nullptr));
    else fallback_->SetString(e.key, e.value);
  }
  pending_.clear();
  pendingDeleteAll_ = false;
  return false;
}

bool SqliteStore::Prepare(sqlite3_stmt** stmt, const char* sql) {
  return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
}

void SqliteStore::Close() {
  for (sqlite3_stmt** stmt : {&get_, &has_, &set_, &delete_, &deleteAll_, &entries_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
}

SqliteStore::~SqliteStore() {
  if (db_ != nullptr && !WriteKept()) {
    Log::Error("settings: " + path_ + " still refuses writes; the changes since then are lost as the game ends");
  }
  Close();
}

// ---------------------------------------------------------------------------------------------------------------
// Reading and writing

bool SqliteStore::Find(const std::string& key, const char* kind) {
  BindKey(get_, key);
  int rc = sqlite3_step(get_);
  if (rc == SQLITE_ROW && ColumnBytes(get_, 0) == kind) return true;
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    Log::Error("settings: reading \"" + key + "\" failed: " + ErrorText(db_, rc));
  }
  sqlite3_reset(get_);
  return false;
}

bool SqliteStore::RunWrite(sqlite3_stmt* stmt) {
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

bool SqliteStore::WriteToDisk(const std::string& key, const Kept& value) {
  if (!value) {
    BindKey(delete_, key);
    return RunWrite(delete_);
  }
  BindKey(set_, key);
  sqlite3_bind_text(set_, 2, StoreKindName(static_cast<StoreKind>(value->index())), -1, SQLITE_STATIC);
  if (const int* i = std::get_if<int>(&*value)) {
    sqlite3_bind_int64(set_, 3, *i);
  } else if (const float* f = std::get_if<float>(&*value)) {
    sqlite3_bind_double(set_, 3, static_cast<double>(*f));
  } else {
    const std::string& text = std::get<std::string>(*value);
    sqlite3_bind_text(set_, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  return RunWrite(set_);
}

void SqliteStore::Write(const std::string& key, Kept value) {
  if (batchDepth_ > 0) {
    pending_[key] = std::move(value);
    return;
  }
  const bool keeping = readOnly_ || !pending_.empty() || pendingDeleteAll_;
  if (!keeping && WriteToDisk(key, value)) return;
  const std::string error = ErrorText(db_, sqlite3_extended_errcode(db_));
  pending_[key] = std::move(value);
  // Everything kept goes in one transaction, in case the disk has room again.
  if (keeping && WriteKept()) return;
  ReportTrouble("writing \"" + key + "\" failed (" + error + ")");
}

bool SqliteStore::WriteKept() {
  if (pending_.empty() && !pendingDeleteAll_) return true;
  if (readOnly_) return false;
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  bool ok = !pendingDeleteAll_ || RunWrite(deleteAll_);
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) ok = WriteToDisk(it->first, it->second);
  if (ok) ok = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  // A failed disk write may already have ended the transaction; otherwise it is undone here.
  if (!ok) {
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  pending_.clear();
  pendingDeleteAll_ = false;
  NoteRecovery();
  return true;
}

const SqliteStore::Kept* SqliteStore::FindKept(const std::string& key) const {
  auto it = pending_.find(key);
  return it == pending_.end() ? nullptr : &it->second;
}

void SqliteStore::ReportTrouble(const std::string& what) {
  if (troubleReported_) return;
  troubleReported_ = true;
  Log::Error("settings: " + what + "; changes are kept in memory and written to " + path_ +
             " as soon as it takes them");
  SaveTrouble::Raise();
}

void SqliteStore::NoteRecovery() {
  if (!troubleReported_ || !AllSaved()) return;
  troubleReported_ = false;
  Log::Info("settings: " + path_ + " takes writes again; everything kept in memory is written");
}

bool SqliteStore::HasKey(const std::string& key) {
  if (fallback_) return fallback_->HasKey(key);
  if (const Kept* kept = FindKept(key)) return kept->has_value();
  if (pendingDeleteAll_) return false;
  BindKey(has_, key);
  int rc = sqlite3_step(has_);
  sqlite3_reset(has_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    Log::Error("settings: reading \"" + key + "\" failed: " + ErrorText(db_, rc));
  }
  return rc == SQLITE_ROW;
}

void SqliteStore::DeleteKey(const std::string& key) {
  if (fallback_) return fallback_->DeleteKey(key);
  Write(key, std::nullopt);
}

void SqliteStore::DeleteAll() {
  if (fallback_) return fallback_->DeleteAll();
  if (batchDepth_ > 0) {
    pending_.clear();
    pendingDeleteAll_ = true;
    return;
  }
  const bool keeping = readOnly_ || !pending_.empty() || pendingDeleteAll_;
  if (!keeping && RunWrite(deleteAll_)) return;
  const std::string error = ErrorText(db_, sqlite3_extended_errcode(db_));
  pending_.clear();
  pendingDeleteAll_ = true;
  if (keeping && WriteKept()) return;
  ReportTrouble("deleting every setting failed (" + error + ")");
}

void SqliteStore::Flush() {
  if (fallback_) return;
  if (batchDepth_ > 0) {
    flushAfterBatch_ = true;  // a flush now would write half the batch
    return;
  }
  if (readOnly_ && !TryReopenWritable()) return;
  if (!WriteKept()) {
    ReportTrouble("writing the kept settings failed (" + ErrorText(db_, sqlite3_extended_errcode(db_)) + ")");
    return;
  }
  // With synchronous=NORMAL SQLite syncs the WAL before copying it into the database and syncs the database
  // after, so a complete FULL checkpoint leaves every commit on disk, power loss included.
  int logFrames = 0;
  int copiedFrames = 0;
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, &logFrames, &copiedFrames);
  if (IsDiskCode(rc)) {
    // The commits are in the WAL, which the next start replays; only power loss could still take them.
    flushFailed_ = true;
    ReportTrouble("flushing failed (" + ErrorText(db_, rc) + ")");
    return;
  }
  if (rc != SQLITE_OK || copiedFrames < logFrames) {
    Log::Error("settings: flushing " + path_ + " did not complete: " + ErrorText(db_, rc));
  }
  flushFailed_ = false;
  NoteRecovery();
}

void SqliteStore::BeginBatch() {
  if (!fallback_) ++batchDepth_;
}

void SqliteStore::EndBatch() {
  if (fallback_ || batchDepth_ == 0 || --batchDepth_ > 0) return;
  // The batch is kept like writes the disk refused, and goes in the one transaction that writes those.
  if (!WriteKept()) {
    ReportTrouble("writing " + std::to_string(pending_.size()) + " settings together failed (" +
                  ErrorText(db_, sqlite3_extended_errcode(db_)) + ")");
  }
  if (flushAfterBatch_) {
    flushAfterBatch_ = false;
    Flush();
  }
}

int SqliteStore::GetInt(const std::string& key, int def) {
  if (fallback_) return fallback_->GetInt(key, def);
  if (Shadowed(key)) {
    const Kept* kept = FindKept(key);
    const int* v = kept && *kept ? std::get_if<int>(&**kept) : nullptr;
    return v ? *v : def;
  }
  if (!Find(key, "int")) return def;
  int result = def;
  if (sqlite3_column_type(get_, 1) == SQLITE_INTEGER) {
    sqlite3_int64 v = sqlite3_column_int64(get_, 1);
    if (v >= INT_MIN && v <= INT_MAX) result = static_cast<int>(v);  // a hand-edited file may hold more
  }
  sqlite3_reset(get_);
  return result;
}

void SqliteStore::SetInt(const std::string& key, int value) {
  if (fallback_) return fallback_->SetInt(key, value);
  Write(key, Value(value));
}

float SqliteStore::GetFloat(const std::string& key, float def) {
  if (fallback_) return fallback_->GetFloat(key, def);
  if (Shadowed(key)) {
    const Kept* kept = FindKept(key);
    const float* v = kept && *kept ? std::get_if<float>(&**kept) : nullptr;
    return v ? *v : def;
  }
  if (!Find(key, "float")) return def;
  float result = def;
  if (sqlite3_column_type(get_, 1) == SQLITE_FLOAT) result = AsFloat(sqlite3_column_double(get_, 1)).value_or(def);
  sqlite3_reset(get_);
  return result;
}

void SqliteStore::SetFloat(const std::string& key, float value) {
  if (fallback_) return fallback_->SetFloat(key, value);
  if (!AcceptFloat(key, value)) return;  // SQLite would store NaN as NULL
  Write(key, Value(value));
}

std::string SqliteStore::GetString(const std::string& key, std::string def) {
  if (fallback_) return fallback_->GetString(key, std::move(def));
  if (Shadowed(key)) {
    const Kept* kept = FindKept(key);
    const std::string* v = kept && *kept ? std::get_if<std::string>(&**kept) : nullptr;
    return v ? *v : def;
  }
  if (!Find(key, "text")) return def;
  std::string result = sqlite3_column_type(get_, 1) == SQLITE_TEXT ? std::string(ColumnBytes(get_, 1)) : def;
  sqlite3_reset(get_);
  return result;
}

void SqliteStore::SetString(const std::string& key, std::string value) {
  if (fallback_) return fallback_->SetString(key, std::move(value));
  Write(key, Value(std::move(value)));
}

std::vector<StoreEntry> SqliteStore::Entries() {
  if (fallback_) return fallback_->Entries();
  std::map<std::string, StoreEntry> byKey;
  if (!pendingDeleteAll_) {
    int rc;
    while ((rc = sqlite3_step(entries_)) == SQLITE_ROW) {
      StoreEntry entry = RowEntry(entries_);
      byKey.emplace(entry.key, std::move(entry));
    }
    if (rc != SQLITE_DONE) Log::Error("settings: listing " + path_ + " failed: " + ErrorText(db_, rc));
    sqlite3_reset(entries_);
  }
  for (const auto& [key, kept] : pending_) {
    if (!kept) {
      byKey.erase(key);
      continue;
    }
    StoreEntry entry{key, static_cast<StoreKind>(kept->index()), ""};
    if (const int* i = std::get_if<int>(&*kept)) entry.value = IntText(*i);
    else if (const float* f = std::get_if<float>(&*kept)) entry.value = FloatText(*f);
    else entry.value = std::get<std::string>(*kept);
    byKey[key] = std::move(entry);
  }
  std::vector<StoreEntry> out;
  out.reserve(byKey.size());
  for (auto& [key, entry] : byKey) out.push_back(std::move(entry));  // std::map keeps SQLite's byte order
  return out;
}

}  // namespace tp
