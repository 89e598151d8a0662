// The static settings facade over the installed store.
#include "platform/store/player_prefs.h"

#include <climits>
#include <mutex>
#include <set>
#include <utility>

#include "platform/engine/log.h"
#include "platform/store/memory_store.h"

namespace tp {
namespace {

// Forwards each settings call to one process-wide store, with a single mutex held for the length
// of the call. Callers pass a lambda to With, which locks, runs it on the current store and hands
// back its result. The mutex is not recursive, so a lambda or a store that called back into
// PlayerPrefs would deadlock.
struct Installed {
  std::mutex mutex;
  std::unique_ptr<SettingsStore> store = std::make_unique<MemoryStore>();
};

// Built on first use, so even a call made during static initialisation finds a store.
Installed& Current() {
  static Installed installed;
  return installed;
}

// Runs `op` on the current store with the lock held.
template <typename Op>
decltype(auto) With(Op&& op) {
  Installed& c = Current();
  std::lock_guard lock(c.mutex);
  return op(*c.store);
}

}  // namespace

void PlayerPrefs::Install(std::unique_ptr<SettingsStore> store) {
  if (!store) store = std::make_unique<MemoryStore>();
  Installed& c = Current();
  std::lock_guard lock(c.mutex);
  // The old store is destroyed here, still under the lock, so no facade call can reach it while it
  // closes.
  c.store = std::move(store);
}

SettingsStore& PlayerPrefs::Store() {
  // The explicit return type keeps this a reference. The lock ends on return, so calls made
  // through the reference are not serialised with the facade's.
  return With([](SettingsStore& s) -> SettingsStore& { return s; });
}

bool PlayerPrefs::HasKey(const std::string& key) {
  return With([&](SettingsStore& s) { return s.HasKey(key); });
}
void PlayerPrefs::DeleteKey(const std::string& key) {
  With([&](SettingsStore& s) { s.DeleteKey(key); });
}
void PlayerPrefs::DeleteAll() {
  With([](SettingsStore& s) { s.DeleteAll(); });
}
void PlayerPrefs::Save() {
  With([](SettingsStore& s) { s.Flush(); });
}

int PlayerPrefs::GetInt(const std::string& key, int def) {
  return With([&](SettingsStore& s) { return s.GetInt(key, def); });
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
  With([&](SettingsStore& s) { s.SetInt(key, value); });
}
float PlayerPrefs::GetFloat(const std::string& key, float def) {
  return With([&](SettingsStore& s) { return s.GetFloat(key, def); });
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
  With([&](SettingsStore& s) { s.SetFloat(key, value); });
}
std::string PlayerPrefs::GetString(const std::string& key, std::string def) {
  return With([&](SettingsStore& s) { return s.GetString(key, std::move(def)); });
}
void PlayerPrefs::SetString(const std::string& key, std::string value) {
  With([&](SettingsStore& s) { s.SetString(key, std::move(value)); });
}

std::vector<StoreEntry> PlayerPrefs::Entries() {
  return With([](SettingsStore& s) { return s.Entries(); });
}

int PlayerPrefs::GetIntInRange(const std::string& key, int lo, int hi, int def) {
  std::string fault;
  // One lock covers all the reads, so another thread cannot change the entry between them.
  const int value = With([&](SettingsStore& s) {
    if (!s.HasKey(key)) return def;
    // A value of another kind reads as the default asked for, so two different defaults tell it apart.
    const int low = s.GetInt(key, INT_MIN);
    // A text entry reads as INT_MIN and then INT_MAX, which differ; a stored 42 reads as 42 twice,
    // and so does a stored INT_MIN.
    if (low != s.GetInt(key, INT_MAX)) {
      fault = "does not hold a whole number";
      return def;
    }
    if (low < lo || low > hi) {
      fault = "holds " + std::to_string(low) + ", outside " + std::to_string(lo) + ".." + std::to_string(hi);
      return def;
    }
    return low;
  });
  // Logging waits until the store's lock is released.
  if (!fault.empty()) {
    static std::mutex toldMutex;
    static std::set<std::string> told;  // one line per key and run, not one per read
    std::lock_guard lock(toldMutex);
    if (told.insert(key).second)
      Log::Warning("settings entry \"" + key + "\" " + fault + "; reading it as " + std::to_string(def));
  }
  return value;
}

// The lock is not held until EndBatch, so other threads' writes can join the batch.
void PlayerPrefs::BeginBatch() {
  With([](SettingsStore& s) { s.BeginBatch(); });
}
void PlayerPrefs::EndBatch() {
  With([](SettingsStore& s) { s.EndBatch(); });
}

}  // namespace tp
