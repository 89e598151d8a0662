// A settings store kept in memory only: for unit tests and as the last resort when no file can be opened.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/settings_store.h"

namespace tp {

class MemoryStore : public SettingsStore {
 public:
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void Flush() override {}

  int GetInt(const std::string& key, int def = 0) override;
  void SetInt(const std::string& key, int value) override;
  float GetFloat(const std::string& key, float def = 0) override;
  void SetFloat(const std::string& key, float value) override;
  std::string GetString(const std::string& key, std::string def = "") override;
  void SetString(const std::string& key, std::string value) override;

  std::vector<StoreEntry> Entries() override;

 private:
  using Value = std::variant<int, float, std::string>;  // index order matches StoreKind
  std::map<std::string, Value> values_;
};

}  // namespace tp
