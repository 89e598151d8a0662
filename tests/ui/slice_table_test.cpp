// The slice table reader: every fault refuses the file or the entry with a line naming it, and never throws.
#include <gtest/gtest.h>

#include "platform/ui/slice_table.h"

namespace tp {
namespace {

TEST(SliceTable, BadFilesAndEntriesAreRefusedWithALineAndTheGoodEntriesKept) {
  struct Case {
    const char* text;
    const char* problem;  // a fragment of the one problem line
    size_t kept;          // good entries still read
  } cases[] = {
      {R"({"a.png": [1, 2, 3, 4])", "not valid JSON", 0},
      {R"({"a.png": [1e999, 2, 3, 4]})", "not valid JSON", 0},
      {R"([1, 2])", "expected an object", 0},
      {R"({"a.png": [1, 2, 3, 4], "b.png": [1e300, 0, 0, 0]})", "entry \"b.png\"", 1},
      {R"({"a.png": [1, 2, 3, 4], "b.png": [-1e19, 0, 0, 0]})", "entry \"b.png\"", 1},
      {R"({"a.png": [1, 2, 3, 4], "b.png": [1, 2, "3", 4]})", "entry \"b.png\"", 1},
      {R"({"a.png": [1, 2, 3, 4], "b.png": [1, 2, 3]})", "entry \"b.png\"", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SliceTable table;
    ASSERT_NO_THROW(table = ParseSliceTable(c.text, "slices.json"));
    ASSERT_EQ(table.problems.size(), 1u);
    EXPECT_NE(table.problems[0].find("slices.json: "), std::string::npos);
    EXPECT_NE(table.problems[0].find(c.problem), std::string::npos) << table.problems[0];
    EXPECT_EQ(table.borders.size(), c.kept);
  }
  SliceTable good = ParseSliceTable(R"({"a.png": [10, 8.5, 0, 3.4e38]})", "slices.json");
  EXPECT_TRUE(good.problems.empty());
  EXPECT_EQ(good.borders["a.png"], (SpriteBorder{10, 8.5f, 0, 3.4e38f}));
}

}  // namespace
}  // namespace tp
