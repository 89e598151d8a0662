// The settings store interface: one flat namespace of text keys, each holding an integer, a float or a text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tp {

enum class StoreKind { Int, Float, Text };

const char* StoreKindName(StoreKind kind);

// One entry as the dump shows it: the value written out as text (floats in their shortest exact form).
struct StoreEntry {
  std::string key;
  StoreKind kind = StoreKind::Text;
  std::string value;

  bool operator==(const StoreEntry&) const = default;
};

// A key holds one kind at a time: reading it as another kind gives the caller's default, and setting it with a
// new kind replaces the old value. Implementations are not thread-safe; PlayerPrefs serialises its callers.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual bool HasKey(const std::string& key) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Makes everything written so far durable, also against power loss.
  virtual void Flush() = 0;

  virtual int GetInt(const std::string& key, int def = 0) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual float GetFloat(const std::string& key, float def = 0) = 0;
  // NaN is refused with an error and the stored value is kept: it has no stable stored form.
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual std::string GetString(const std::string& key, std::string def = "") = 0;
  virtual void SetString(const std::string& key, std::string value) = 0;

  // Every entry, sorted by key (byte order).
  virtual std::vector<StoreEntry> Entries() = 0;

  // The writes between BeginBatch and its EndBatch reach the disk in one transaction: all of them or, after a
  // kill, none. Reads see them at once. Batches nest (the outermost end writes); a flush asked for inside one
  // is done at its end. A store with nothing to make durable needs neither.
  virtual void BeginBatch() {}
  virtual void EndBatch() {}
};

// Raised by a store, once per outage, when what it was told can no longer reach the disk (it keeps it in memory
// meanwhile), so that the game can tell the player. Safe from any thread.
class SaveTrouble {
 public:
  static void Raise();
  // True once after each Raise.
  static bool Take();
};

// Shared by the stores so they agree on the text of a value and on which floats they accept.
std::string IntText(long long value);
std::string FloatText(float value);
bool AcceptFloat(const std::string& key, float value);

}  // namespace tp
