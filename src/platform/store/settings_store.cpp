// Helpers shared by the settings stores: kind names, value text, the float check, the save-trouble notice.
#include "platform/store/settings_store.h"

#include <atomic>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/web/float_text.h"

namespace tp {
namespace {
std::atomic<bool> troubleRaised{false};
}  // namespace

void SaveTrouble::Raise() { troubleRaised.store(true); }
bool SaveTrouble::Take() { return troubleRaised.exchange(false); }

const char* StoreKindName(StoreKind kind) {
  switch (kind) {
    case StoreKind::Int: return "int";
    case StoreKind::Float: return "float";
    case StoreKind::Text: return "text";
  }
  return "text";
}

std::string IntText(long long value) { return std::to_string(value); }

std::string FloatText(float value) {
  std::string text = ShortestFloatText(value);  // shortest text that reads back exactly
  return text.empty() ? "?" : text;
}

bool AcceptFloat(const std::string& key, float value) {
  if (!std::isnan(value)) return true;
  Log::Error("settings: refused to store NaN under key \"" + key + "\"; the old value is kept");
  return false;
}

}  // namespace tp
