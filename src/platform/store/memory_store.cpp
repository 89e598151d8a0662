// The in-memory settings store.
#include "platform/store/memory_store.h"

#include <utility>

namespace tp {

// Implements the settings store over one ordered map whose values carry their type. A setter
// replaces value and type together, and a getter returns the stored value only when its type is
// the one asked for, without converting. The data goes when the object does.
bool MemoryStore::HasKey(const std::string& key) { return values_.contains(key); }

void MemoryStore::DeleteKey(const std::string& key) { values_.erase(key); }

void MemoryStore::DeleteAll() { values_.clear(); }

int MemoryStore::GetInt(const std::string& key, int def) {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  // Null when the key holds another type, so a key set to the text "5" reads as def here.
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : def;
}

void MemoryStore::SetInt(const std::string& key, int value) { values_[key] = value; }

float MemoryStore::GetFloat(const std::string& key, float def) {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

void MemoryStore::SetFloat(const std::string& key, float value) {
  // A refused value leaves the earlier entry as it was.
  if (AcceptFloat(key, value)) values_[key] = value;
}

std::string MemoryStore::GetString(const std::string& key, std::string def) {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : def;
}

void MemoryStore::SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }

std::vector<StoreEntry> MemoryStore::Entries() {
  std::vector<StoreEntry> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) {  // std::map keeps byte order, as SQLite's BINARY collation does
    if (const int* i = std::get_if<int>(&value)) {
      out.push_back({key, StoreKind::Int, IntText(*i)});
    } else if (const float* f = std::get_if<float>(&value)) {
      out.push_back({key, StoreKind::Float, FloatText(*f)});
    } else {
      // Only text is left at this point; a further type added to Value needs its own branch, or
      // std::get would throw.
      out.push_back({key, StoreKind::Text, std::get<std::string>(value)});
    }
  }
  return out;
}

}  // namespace tp
