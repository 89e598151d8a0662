// Base64 through OpenSSL's block coder, with the strict checks and the padding arithmetic it leaves to us.
#include "platform/crypto/base64.h"

#include <openssl/evp.h>

#include <cstddef>

namespace tp {
namespace {

// The 6-bit value of an alphabet character, or -1.
int SextetOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// EVP_*Block take int lengths; work in pieces well below that (multiples of 3 bytes / 4 characters).
constexpr std::size_t kChunkBytes = 3 * 1024 * 1024;
constexpr std::size_t kChunkChars = kChunkBytes / 3 * 4;

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::string buffer(kChunkChars + 1, '\0');  // EVP_EncodeBlock writes a terminating NUL
  for (std::size_t at = 0; at < bytes.size(); at += kChunkBytes) {
    std::string_view piece = bytes.substr(at, kChunkBytes);
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(buffer.data()),
                            reinterpret_cast<const unsigned char*>(piece.data()), static_cast<int>(piece.size()));
    out.append(buffer.data(), static_cast<std::size_t>(n));
  }
  return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    if (SextetOf(text[i]) < 0) return std::nullopt;
  }
  // The bits past the last whole byte must be zero, so each byte string has exactly one encoding.
  if (padding > 0) {
    int lastBits = SextetOf(text[text.size() - padding - 1]);
    if ((lastBits & (padding == 2 ? 0x0f : 0x03)) != 0) return std::nullopt;
  }

  std::string out;
  out.reserve(text.size() / 4 * 3);
  std::string buffer(kChunkBytes, '\0');
  for (std::size_t at = 0; at < text.size(); at += kChunkChars) {
    std::string_view piece = text.substr(at, kChunkChars);
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(buffer.data()),
                            reinterpret_cast<const unsigned char*>(piece.data()), static_cast<int>(piece.size()));
    if (n < 0) return std::nullopt;
    out.append(buffer.data(), static_cast<std::size_t>(n));
  }
  // EVP_DecodeBlock counts the padding as zero bytes; the last chunk holds it.
  out.resize(out.size() - padding);
  return out;
}

}  // namespace tp
