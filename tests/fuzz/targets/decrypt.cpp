// Fuzz target: decrypting stored values. Any text decrypts to nothing or to a text, never a crash or garbage;
// strict base64 reads back only what it writes; and anything encrypted decrypts to itself.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/crypto/base64.h"
#include "platform/crypto/crypto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kPassword = "fuzz";
  (void)tp::Crypto::Decrypt(text, kPassword);

  if (const auto bytes = tp::Base64Decode(text)) {
    if (tp::Base64Encode(*bytes) != text) std::abort();  // strict: one spelling per byte string
  }
  if (size <= 4096) {  // settings values are short; larger inputs only slow the search down
    const auto back = tp::Crypto::Decrypt(tp::Crypto::Encrypt(text, kPassword), kPassword);
    if (!back || *back != text) std::abort();
  }
  return 0;
}
