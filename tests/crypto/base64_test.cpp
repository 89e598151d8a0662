// Base64 encodes the published vectors and decodes only well-formed text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crypto/base64.h"

namespace tp {
namespace {

// Checks Base64 both ways: known pairs must encode and decode exactly, a large input must survive
// the round trip, and text that is not strict standard Base64 must decode to nullopt.
TEST(Base64, EncodesAndDecodesThePublishedVectors) {
  const std::vector<std::pair<std::string, std::string>> vectors = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
      {std::string("\0\xff\xfe", 3), "AP/+"},
  };
  for (const auto& [bytes, text] : vectors) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes) << text;
  }
}

TEST(Base64, LongInputsCrossTheChunkSizeIntact) {
  std::string bytes;
  // 7340033 bytes leave two over after groups of three, so the text also ends in padding.
  for (int i = 0; i < 7 * 1024 * 1024 + 1; ++i) bytes += static_cast<char>(i * 31 % 251);
  EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
}

TEST(Base64, RefusesMalformedText) {
  // "Zh==" and "Zm9=" fail because the unused bits of their last digit are not zero.
  for (const char* text : {"Zg", "Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Zm 9v", "Zm9v\n", "Zm-v", "Zm_v",
                           "Zh==", "Zm9=", "=Zm9"}) {
    EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace tp
