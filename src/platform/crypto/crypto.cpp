// AES-256-GCM with PBKDF2-derived keys and MD5, all through OpenSSL's EVP interface.
#include "platform/crypto/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>

#include "platform/crypto/base64.h"
#include "platform/crypto/key_cache.h"
#include "platform/engine/log.h"

namespace tp {
namespace {

constexpr unsigned char kVersion = 1;
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kIvSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kHeaderSize = 1 + kSaltSize + kIvSize;
constexpr std::size_t kMaxPlain = std::size_t{64} << 20;  // settings values are short; this keeps ints in range

// Values are decrypted at every screen change on cheap phones, so the derivation must stay around a
// millisecond there. 1000 rounds still make each password guess cost something; the per-key passwords come
// from the key names anyway, so this guards against casual editing of the file, not a determined attacker.
constexpr int kPbkdf2Iterations = 1000;

using Key = std::array<unsigned char, kKeySize>;
using Salt = std::array<unsigned char, kSaltSize>;

// Derived keys by (salt, password); and, per password, the salt new messages use, so a write followed by reads
// derives once. Reusing a salt is sound because every message still gets its own random IV.
struct Caches {
  std::mutex mutex;
  BoundedCache<Key> keys{256};
  BoundedCache<Salt> salts{256};
};

Caches& TheCaches() {
  static Caches caches;
  return caches;
}

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

std::optional<Key> DeriveKey(std::string_view password, const unsigned char* salt) {
  std::string id(reinterpret_cast<const char*>(salt), kSaltSize);  // fixed length, so no separator is needed
  id.append(password);
  Caches& caches = TheCaches();
  {
    std::lock_guard lock(caches.mutex);
    if (std::optional<Key> hit = caches.keys.Find(id)) return hit;
  }
  Key key;
  const char* pass = password.empty() ? "" : password.data();
  if (PKCS5_PBKDF2_HMAC(pass, static_cast<int>(password.size()), salt, kSaltSize, kPbkdf2Iterations, EVP_sha256(),
                        kKeySize, key.data()) != 1) {
    return std::nullopt;
  }
  std::lock_guard lock(caches.mutex);
  caches.keys.Put(id, key);
  return key;
}

std::optional<Salt> SaltFor(std::string_view password) {
  Caches& caches = TheCaches();
  std::string id(password);
  {
    std::lock_guard lock(caches.mutex);
    if (std::optional<Salt> hit = caches.salts.Find(id)) return hit;
  }
  Salt salt;
  if (RAND_bytes(salt.data(), kSaltSize) != 1) return std::nullopt;
  std::lock_guard lock(caches.mutex);
  caches.salts.Put(id, salt);
  return salt;
}

}  // namespace

std::string Crypto::Encrypt(std::string_view plain, std::string_view password) {
  if (plain.size() > kMaxPlain) {
    Log::Error("crypto: refused to encrypt " + std::to_string(plain.size()) + " bytes (limit 64 MiB)");
    return {};
  }
  std::optional<Salt> salt = SaltFor(password);
  std::optional<Key> key = salt ? DeriveKey(password, salt->data()) : std::nullopt;

  std::string message(kHeaderSize + plain.size() + kTagSize, '\0');
  unsigned char* header = Bytes(message);
  header[0] = kVersion;
  unsigned char* iv = header + 1 + kSaltSize;
  unsigned char* body = header + kHeaderSize;
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  int len = 0;
  bool ok = key && ctx && RAND_bytes(iv, kIvSize) == 1;
  if (ok) {
    std::copy(salt->begin(), salt->end(), header + 1);
    // The header is authenticated too, so a changed version, salt or IV is caught like a changed body.
    ok = EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key->data(), iv) == 1 &&
         EVP_EncryptUpdate(ctx.get(), nullptr, &len, header, kHeaderSize) == 1 &&
         (plain.empty() || EVP_EncryptUpdate(ctx.get(), body, &len, Bytes(plain), static_cast<int>(plain.size())) == 1) &&
         EVP_EncryptFinal_ex(ctx.get(), body + plain.size(), &len) == 1 &&
         EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, body + plain.size()) == 1;
  }
  if (!ok) {
    Log::Error("crypto: encryption failed (no randomness or cipher unavailable)");
    return {};
  }
  return Base64Encode(message);
}

std::optional<std::string> Crypto::Decrypt(std::string_view cipherText, std::string_view password) {
  if (cipherText.size() > (kMaxPlain + kHeaderSize + kTagSize) / 3 * 4 + 4) return std::nullopt;
  std::optional<std::string> message = Base64Decode(cipherText);
  if (!message || message->size() < kHeaderSize + kTagSize) return std::nullopt;
  const unsigned char* header = Bytes(*message);
  if (header[0] != kVersion) return std::nullopt;

  std::optional<Key> key = DeriveKey(password, header + 1);
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  if (!key || !ctx) return std::nullopt;

  const unsigned char* iv = header + 1 + kSaltSize;
  const unsigned char* body = header + kHeaderSize;
  std::size_t bodySize = message->size() - kHeaderSize - kTagSize;
  std::string tag(reinterpret_cast<const char*>(body + bodySize), kTagSize);  // the ctrl call takes a non-const
  std::string plain(bodySize, '\0');
  int len = 0;
  bool ok = EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key->data(), iv) == 1 &&
            EVP_DecryptUpdate(ctx.get(), nullptr, &len, header, kHeaderSize) == 1 &&
            (bodySize == 0 || EVP_DecryptUpdate(ctx.get(), Bytes(plain), &len, body, static_cast<int>(bodySize)) == 1) &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
            EVP_DecryptFinal_ex(ctx.get(), Bytes(plain) + bodySize, &len) == 1;  // the tag check
  if (!ok) return std::nullopt;
  return plain;
}

std::array<unsigned char, 16> Crypto::Md5(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 || size != 16) {
    Log::Error("crypto: MD5 is unavailable");
  }
  return digest;
}

std::string Crypto::Md5Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(32);
  for (unsigned char b : Md5(bytes)) {
    out += kDigits[b >> 4];
    out += kDigits[b & 0x0f];
  }
  return out;
}

}  // namespace tp
