/*
 * Keeps typed settings as text in the platform's PlayerPrefs. Ints, bools, longs, floats and
 * strings pass through WriteClear and ReadClear, which map the key with StoredKey and, while
 * _useRijndael is on, encrypt with a password made from the key and the salt. Doubles share only
 * the key mapping and go to the store as plain number text. The salt and both switches must be the
 * same at reading as at writing, so a salt from the settings file has to be loaded before
 * encrypted entries are used.
 */
#include "flow/c_player_prefs.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/crypto/crypto.h"
#include "platform/engine/log.h"
#include "platform/engine/small_file.h"
#include "platform/store/player_prefs.h"
#include "platform/web/float_text.h"

namespace flow {

namespace {

template <class T>
std::optional<T> ParseWhole(const std::string& text) {
  T value{};
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text: "12" gives 12, while "12x", an empty text and a number
  // too large for T give nullopt.
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class T>
std::optional<T> ParseReal(const std::string& text) {
  std::optional<T> value = tp::ReadFloatText<T>(text);
  // Infinity and NaN count as unreadable, so callers get finite values only.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

template <class T>
std::string ShortestText(T value) {
  std::string text = tp::ShortestFloatText(value);
  return text.empty() ? std::string("0") : text;
}

void WarnUnreadable(const std::string& key, const char* kind) {
  tp::Log::Warning("settings entry \"" + key + "\" does not hold a readable " + kind + "; using the default");
}

}  // namespace

std::string CPlayerPrefs::Md5Hex(const std::string& text) { return tp::Crypto::Md5Hex(text); }

// The password uses the clear key, not the hashed one: key "coins" with salt 7 gives the MD5 of
// "coins7".
std::string CPlayerPrefs::PasswordFor(const std::string& key) { return Md5Hex(key + std::to_string(salt)); }

std::string CPlayerPrefs::StoredKey(const std::string& key) {
  if (!_useHashKey) return key;
  // The MD5 of each key is computed once and then kept. It does not involve the salt, so kept
  // names stay right when the salt changes.
  auto it = keyHashs.find(key);
  if (it == keyHashs.end()) it = keyHashs.emplace(key, Md5Hex(key)).first;
  return it->second;
}

bool CPlayerPrefs::HasKey(const std::string& key) { return tp::PlayerPrefs::HasKey(StoredKey(key)); }
void CPlayerPrefs::DeleteKey(const std::string& key) { tp::PlayerPrefs::DeleteKey(StoredKey(key)); }
void CPlayerPrefs::DeleteAll() { tp::PlayerPrefs::DeleteAll(); }
void CPlayerPrefs::Save() { tp::PlayerPrefs::Save(); }

// Gives nullopt for an entry that is absent, too long or not decryptable; only the absent one goes
// without a warning, as it is the normal first-run case.
std::optional<std::string> CPlayerPrefs::ReadClear(const std::string& key) {
  const std::string stored = StoredKey(key);
  if (!tp::PlayerPrefs::HasKey(stored)) return std::nullopt;
  std::string raw = tp::PlayerPrefs::GetString(stored, "");
  // The values are numbers and short texts; a stored text far longer than any of them is damage, and is
  // not decrypted (that would cost time and memory at every read).
  constexpr std::size_t kMaxStoredBytes = 4096;
  if (raw.size() > kMaxStoredBytes) {
    static std::set<std::string> told;  // one line per entry and run, not one per read
    if (told.insert(key).second)
      tp::Log::Warning("settings entry \"" + key + "\" holds " + std::to_string(raw.size()) +
                       " bytes, longer than any value stored there; using the default");
    return std::nullopt;
  }
  if (!_useRijndael) return raw;
  std::optional<std::string> clear = tp::Crypto::Decrypt(raw, PasswordFor(key));
  // A damaged or tampered entry reads as absent rather than stopping the caller.
  if (!clear) tp::Log::Warning("settings entry \"" + key + "\" cannot be decrypted; using the default");
  return clear;
}

void CPlayerPrefs::WriteClear(const std::string& key, const std::string& clear) {
  tp::PlayerPrefs::SetString(StoredKey(key), _useRijndael ? tp::Crypto::Encrypt(clear, PasswordFor(key)) : clear);
}

void CPlayerPrefs::SetInt(const std::string& key, int value) { WriteClear(key, std::to_string(value)); }

int CPlayerPrefs::GetInt(const std::string& key, int defaultValue) { return TryGetInt(key).value_or(defaultValue); }

std::optional<int> CPlayerPrefs::TryGetInt(const std::string& key) {
  std::optional<std::string> clear = ReadClear(key);
  if (!clear) return std::nullopt;
  if (auto v = ParseWhole<int>(*clear)) return *v;
  WarnUnreadable(key, "whole number");
  return std::nullopt;
}

void CPlayerPrefs::SetLong(const std::string& key, long long value) { SetString(key, std::to_string(value)); }

long long CPlayerPrefs::GetLong(const std::string& key, long long defaultValue) {
  // The default goes in as text, so a missing entry comes back as the default's own digits and
  // parses without a warning.
  std::string text = GetString(key, std::to_string(defaultValue));
  if (auto v = ParseWhole<long long>(text)) return *v;
  WarnUnreadable(key, "whole number");
  return defaultValue;
}

void CPlayerPrefs::SetFloat(const std::string& key, float value) { SetString(key, ShortestText(value)); }

float CPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  std::string text = GetString(key, ShortestText(defaultValue));
  if (auto v = ParseReal<float>(text)) return *v;
  WarnUnreadable(key, "number");
  return defaultValue;
}

void CPlayerPrefs::SetString(const std::string& key, const std::string& value) { WriteClear(key, value); }

std::string CPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return ReadClear(key).value_or(defaultValue);
}

void CPlayerPrefs::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

bool CPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
  if (!HasKey(key)) return defaultValue;
  std::optional<std::string> clear = ReadClear(key);
  if (!clear) return defaultValue;
  // Only a stored 1 is true. Any other number or unreadable text is false, not the default,
  // because an empty optional never equals 1.
  return ParseWhole<int>(*clear) == 1;
}

void CPlayerPrefs::SetDouble(const std::string& key, double value) {
  // Bypasses WriteClear, so the entry must be read back with GetDouble or TryGetDouble; GetString
  // would try to decrypt it while _useRijndael is on.
  tp::PlayerPrefs::SetString(StoredKey(key), DoubleToString(value));
}

double CPlayerPrefs::GetDouble(const std::string& key, double defaultValue) {
  // Stored text that does not parse gives 0 here rather than defaultValue, because StringToDouble
  // knows no default; TryGetDouble returns nullopt for it instead.
  return StringToDouble(tp::PlayerPrefs::GetString(StoredKey(key), DoubleToString(defaultValue)));
}

std::optional<double> CPlayerPrefs::TryGetDouble(const std::string& key) {
  const std::string stored = StoredKey(key);
  if (!tp::PlayerPrefs::HasKey(stored)) return std::nullopt;
  if (std::optional<double> v = ParseReal<double>(tp::PlayerPrefs::GetString(stored, ""))) return v;
  WarnUnreadable(key, "number");
  return std::nullopt;
}

std::string CPlayerPrefs::DoubleToString(double value) { return ShortestText(value); }

double CPlayerPrefs::StringToDouble(const std::string& text) {
  if (text.empty()) return 0;
  return ParseReal<double>(text).value_or(0);
}

void CPlayerPrefs::LoadSaltSetting(const std::string& settingsJsonPath) {
  // A settings file is a few lines; a huge one is not ours and is not read into memory.
  constexpr std::uintmax_t kMaxSettingsBytes = 64 * 1024;
  const tp::SmallFile file = tp::ReadSmallFile(settingsJsonPath, kMaxSettingsBytes);
  if (!file.error.empty()) tp::Log::Warning(file.error + "; keeping the built-in settings");
  if (file.ok()) LoadSaltSettingText(file.text, settingsJsonPath);
}

void CPlayerPrefs::LoadSaltSettingText(std::string_view text, const std::string& sourceName) {
  // The last argument turns parse exceptions off, so malformed text arrives as a discarded value
  // and is handled below.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    tp::Log::Warning(sourceName + " is not a JSON object; keeping the built-in settings");
    return;
  }
  // A settings object without prefsSalt is fine and leaves the salt unchanged, with no warning.
  if (auto it = j.find("prefsSalt"); it != j.end()) {
    // Checked as a 64-bit number first: a larger one would silently wrap into another salt.
    bool fits = false;
    // The unsigned test must come first, because is_number_integer is true for unsigned values too
    // and reading a huge one as signed could wrap. Unchecked, 4294967297 would end up as salt 1. A
    // fraction such as 3.5 passes neither test and is refused.
    if (it->is_number_unsigned()) fits = it->get<std::uint64_t>() <= INT32_MAX;
    else if (it->is_number_integer()) fits = it->get<std::int64_t>() >= INT32_MIN && it->get<std::int64_t>() <= INT32_MAX;
    if (fits) salt = static_cast<int>(it->get<long long>());
    else tp::Log::Warning(sourceName + ": prefsSalt must be a 32-bit whole number; keeping the built-in salt");
  }
}

}  // namespace flow
