// Small data files: read whole, or refused before reading when larger than their reader allows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/small_file.h"

namespace {

// Puts a small and an oversized file in a temporary folder, then reads four paths under one size
// limit and compares each outcome with its table row.
TEST(SmallFile, IsReadWholeOrRefusedBeforeReading) {
  const auto dir = std::filesystem::path(testing::TempDir()) / "tp_small_file";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "small.json") << "{\"a\": 1}";
  // 2 << 20 is 2097152 spaces, twice the 1 << 20 (1048576) limit passed below.
  std::ofstream(dir / "large.json") << std::string(2 << 20, ' ');
  struct Case {
    const char* name;
    bool found, ok;
    const char* error;
  } cases[] = {{"small.json", true, true, ""},
               {"missing.json", false, false, ""},
               {"large.json", true, false, "2097152 bytes, more than the 1048576"},
               {"", true, false, "not a file"}};  // the folder itself
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const tp::SmallFile file = tp::ReadSmallFile((dir / c.name).string(), 1 << 20);
    // A missing file is not found, while a refused one is found but not ok.
    EXPECT_EQ(file.found, c.found);
    EXPECT_EQ(file.ok(), c.ok);
    EXPECT_NE(file.error.find(c.error), std::string::npos) << file.error;
    EXPECT_EQ(file.text, c.ok ? "{\"a\": 1}" : "");
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
