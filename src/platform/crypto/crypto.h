// Encryption of short texts with a password (AES-256-GCM, printable output) and MD5, for the settings values.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tp {

class Crypto {
 public:
  // Base64 of: version byte | 16-byte salt | 12-byte IV | cipher text | 16-byte tag. The IV is fresh every time,
  // so encrypting the same text twice gives different results. Returns an empty text (never a valid message)
  // after an error in the log when the system cannot encrypt (no randomness, input over 64 MiB).
  static std::string Encrypt(std::string_view plain, std::string_view password);
  // nullopt for a wrong password and for anything damaged, shortened or not ours; never partial or garbage text.
  static std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view password);

  static std::array<unsigned char, 16> Md5(std::string_view bytes);
  // Lowercase hexadecimal, 32 characters.
  static std::string Md5Hex(std::string_view bytes);
};

}  // namespace tp
