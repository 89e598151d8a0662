// CPlayerPrefs: typed settings whose values are stored encrypted, with a password derived from the key name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace flow {

class CPlayerPrefs {
 public:
  // The program's salt; a "prefsSalt" entry of assets/config/settings.json overrides it (see LoadSaltSetting).
  static constexpr int kDefaultSalt = 0x2F6B1D;

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();  // every entry of the settings store, not only ours
  static void Save();

  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  // The stored whole number, or nullopt when the key is absent or its entry cannot be decrypted or read.
  static std::optional<int> TryGetInt(const std::string& key);
  static void SetLong(const std::string& key, long long value);
  static long long GetLong(const std::string& key, long long defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetBool(const std::string& key, bool value);
  static bool GetBool(const std::string& key, bool defaultValue);
  static void SetDouble(const std::string& key, double value);
  static double GetDouble(const std::string& key, double defaultValue = 0);
  // The stored finite number, or nullopt when the key is absent or its text is no number (with a warning).
  static std::optional<double> TryGetDouble(const std::string& key);

  // Round-trip text of a double, and its reading (0 for empty or unreadable text).
  static std::string DoubleToString(double value);
  static double StringToDouble(const std::string& text);

  static void useRijndael(bool use) { _useRijndael = use; }
  static void useXor(bool use) { _useXor = use; }
  static void setSalt(int value) { salt = value; }
  // Reads the salt from a settings file when it names one; keeps the current salt otherwise.
  static void LoadSaltSetting(const std::string& settingsJsonPath);
  // The same for the file's text; `sourceName` labels the log lines.
  static void LoadSaltSettingText(std::string_view text, const std::string& sourceName);

  // The per-key password: MD5 of the key name's bytes followed by the salt's decimal text, as lowercase hex.
  static std::string PasswordFor(const std::string& key);
  // The MD5 hex digest of a text (also the key-hashing mode's key name).
  static std::string Md5Hex(const std::string& text);

  static inline int salt = kDefaultSalt;
  static inline bool _useRijndael = true;
  static inline bool _useHashKey = false;
  static inline bool _useXor = false;

 private:
  static std::string StoredKey(const std::string& key);
  // The clear text under `key`, or nullopt when it is absent or cannot be decrypted (logged).
  static std::optional<std::string> ReadClear(const std::string& key);
  static void WriteClear(const std::string& key, const std::string& clear);
  static inline std::map<std::string, std::string> keyHashs;
};

}  // namespace flow
