// The static settings facade the game calls: every operation goes to the one installed settings store.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/store/settings_store.h"

namespace tp {

// Until a store is installed a MemoryStore serves, so code under test needs no set-up. Calls are serialised,
// so a worker thread may use the facade too.
class PlayerPrefs {
 public:
  // Replaces the current store (the old one is closed); nullptr installs a fresh MemoryStore.
  static void Install(std::unique_ptr<SettingsStore> store);
  // The current store; valid until the next Install.
  static SettingsStore& Store();

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();

  static int GetInt(const std::string& key, int def = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float def = 0);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, std::string def = "");
  static void SetString(const std::string& key, std::string value);

  static std::vector<StoreEntry> Entries();

  // A stored whole number outside [lo, hi], or one that cannot be read as a whole number, reads as `def`, with
  // one warning per key and run: stored values are outside input, checked before anyone does arithmetic on them.
  // An absent key reads as `def` without a word.
  static int GetIntInRange(const std::string& key, int lo, int hi, int def);

  // See SettingsStore::BeginBatch; PrefsTransaction pairs them.
  static void BeginBatch();
  static void EndBatch();
};

// Everything written through PlayerPrefs while one is alive (on any thread) reaches the disk in one transaction:
// a credit and the marker that says it was paid are written together or not at all.
class PrefsTransaction {
 public:
  PrefsTransaction() { PlayerPrefs::BeginBatch(); }
  ~PrefsTransaction() { PlayerPrefs::EndBatch(); }
  PrefsTransaction(const PrefsTransaction&) = delete;
  PrefsTransaction& operator=(const PrefsTransaction&) = delete;
};

}  // namespace tp
