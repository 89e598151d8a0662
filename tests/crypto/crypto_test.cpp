// Password encryption round trips and refuses anything altered; MD5 matches the published vectors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crypto/base64.h"
#include "platform/crypto/crypto.h"

namespace tp {
namespace {

// Exercises password encryption and MD5 through the public calls alone. Encrypt yields Base64 text
// around a binary message, so the tampering tests decode it, change the bytes and encode it again
// before calling Decrypt. Decrypt returns an optional: nullopt means refused, which keeps a
// refusal distinct from an empty text that decrypted correctly.
constexpr const char* kPassword = "5f933566e6a228758725650790720349";

TEST(Crypto, RoundTripsAnyText) {
  // The explicit length keeps the bytes after the embedded null, which a plain literal would lose.
  const std::vector<std::string> texts = {
      "", "0", "1250", "-3.5", "Classic", "h\xC3\xA9llo w\xC3\xB6rld \xE2\x98\x83 \xF0\x9F\x8E\xB2",
      std::string("nul\0byte", 8), std::string(100000, 'x'),
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 20));
    std::string cipher = Crypto::Encrypt(text, kPassword);
    // Holds for the empty text too, since the message carries more than the body.
    ASSERT_FALSE(cipher.empty());
    EXPECT_EQ(cipher.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(Crypto::Decrypt(cipher, kPassword), text);
  }
}

TEST(Crypto, TheSameTextEncryptsDifferentlyEachTime) {
  std::string a = Crypto::Encrypt("coins=100", kPassword);
  std::string b = Crypto::Encrypt("coins=100", kPassword);
  // Equal texts must not give equal ciphertexts, yet both must still decrypt, so whatever differs
  // has to travel inside the message.
  EXPECT_NE(a, b);
  EXPECT_EQ(Crypto::Decrypt(a, kPassword), "coins=100");
  EXPECT_EQ(Crypto::Decrypt(b, kPassword), "coins=100");
}

TEST(Crypto, AWrongPasswordGivesNothing) {
  std::string cipher = Crypto::Encrypt("100", kPassword);
  // The second entry differs from the right password only in its last character.
  for (const char* wrong : {"", "5f4b8f6bd4e0a74acfc348f41d3545ef", "password"}) {
    EXPECT_EQ(Crypto::Decrypt(cipher, wrong), std::nullopt) << wrong;
  }
}

TEST(Crypto, EveryAlteredByteIsDetected) {
  // Version, salt, IV, body and tag are all covered: flipping any bit of the message must be refused.
  std::string message = *Base64Decode(Crypto::Encrypt("a short secret", kPassword));
  for (std::size_t i = 0; i < message.size(); ++i) {
    std::string altered = message;
    // Flips the lowest bit of one byte per pass, starting from a fresh copy, so each refusal is
    // down to that byte alone.
    altered[i] = static_cast<char>(altered[i] ^ 0x01);
    ASSERT_EQ(Crypto::Decrypt(Base64Encode(altered), kPassword), std::nullopt) << "byte " << i;
  }
}

TEST(Crypto, ShortenedOrForeignTextGivesNothing) {
  std::string cipher = Crypto::Encrypt("1250", kPassword);
  std::string message = *Base64Decode(cipher);
  // Cutting four characters leaves valid Base64, so that refusal must come from the message check,
  // not the decoder. The 1 + 16 + 12 + 15 = 44 byte case stops one byte short of the smallest
  // message.
  const std::vector<std::string> bad = {
      "",
      "1250",                                       // the clear text itself
      "not base64 at all!",
      cipher.substr(0, cipher.size() - 4),          // truncated on a base64 boundary
      cipher.substr(0, cipher.size() - 1),          // broken padding
      Base64Encode(message.substr(0, message.size() - 1)),   // tag cut short
      Base64Encode(message.substr(0, 1 + 16 + 12 + 15)),     // shorter than any message
      Base64Encode(message + "x"),                  // extra byte
      " " + cipher,
      cipher + "\n",
  };
  for (const std::string& text : bad) {
    EXPECT_EQ(Crypto::Decrypt(text, kPassword), std::nullopt) << text;
  }
}

TEST(Crypto, ManyPasswordsStayCorrectWhenTheKeyCacheOverflows) {
  std::vector<std::string> ciphers;
  // All 600 are encrypted before the first is decrypted, so the early passwords come back after
  // many others have been used.
  for (int i = 0; i < 600; ++i) ciphers.push_back(Crypto::Encrypt(std::to_string(i), "pw" + std::to_string(i)));
  for (int i = 0; i < 600; ++i) {
    ASSERT_EQ(Crypto::Decrypt(ciphers[i], "pw" + std::to_string(i)), std::to_string(i)) << i;
    // Trying the next password right after the correct one shows that a remembered key is not used
    // for a different password.
    ASSERT_EQ(Crypto::Decrypt(ciphers[i], "pw" + std::to_string(i + 1)), std::nullopt) << i;
  }
}

TEST(Crypto, Md5MatchesPublishedVectors) {
  struct Vector {
    std::string input;
    const char* hex;
  };
  const std::vector<Vector> vectors = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const Vector& v : vectors) {
    EXPECT_EQ(Crypto::Md5Hex(v.input), v.hex) << v.input;
  }
  std::array<unsigned char, 16> raw = Crypto::Md5("abc");
  // The raw digest has the same byte order as the hex form: "abc" starts with 90 and ends with 72.
  EXPECT_EQ(raw[0], 0x90);
  EXPECT_EQ(raw[15], 0x72);
}

}  // namespace
}  // namespace tp
