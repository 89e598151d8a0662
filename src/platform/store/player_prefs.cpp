// The static settings facade over the installed store.
#include "platform/store/player_prefs.h"

#include <mutex>
#include <utility>

#include "platform/store/memory_store.h"

namespace tp {
namespace {

// Keeps the mutex beside the store it guards; the facade's calls all go through this one pair.
struct Installed {
  std::mutex mutex;
  std::unique_ptr<SettingsStore> store = std::make_unique<MemoryStore>();
};

// The local static is built on the first call, thread-safely, so the facade also works during
// other objects' static initialisation.
Installed& Current() {
  static Installed installed;
  return installed;
}

// Runs `op` on the current store with the lock held.
template <typename Op>
decltype(auto) With(Op&& op) {
  Installed& c = Current();
  std::lock_guard lock(c.mutex);
  // `op` must not call PlayerPrefs itself: the mutex is not recursive.
  return op(*c.store);
}

}  // namespace

void PlayerPrefs::Install(std::unique_ptr<SettingsStore> store) {
  // Keeps the pointer non-null, since With dereferences it unchecked.
  if (!store) store = std::make_unique<MemoryStore>();
  Installed& c = Current();
  std::lock_guard lock(c.mutex);
  // The old store is destroyed here, still under the lock, so no call can reach it half closed.
  c.store = std::move(store);
}

SettingsStore& PlayerPrefs::Store() {
  // The explicit return type makes the lambda yield a reference; the lock ends on return and does
  // not cover later use of it.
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
// Other callers wait until the flush returns.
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
  // `def` is this call's own copy, so it can be moved.
  return With([&](SettingsStore& s) { return s.GetString(key, std::move(def)); });
}
void PlayerPrefs::SetString(const std::string& key, std::string value) {
  With([&](SettingsStore& s) { s.SetString(key, std::move(value)); });
}

std::vector<StoreEntry> PlayerPrefs::Entries() {
  // Returned by value, so the list stays usable after the lock is released.
  return With([](SettingsStore& s) { return s.Entries(); });
}

}  // namespace tp
