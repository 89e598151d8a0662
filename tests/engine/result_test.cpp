// Status and Result: a failure keeps its message (an empty one still fails), a value is there only on success,
// and a Result's failure passes on as a Status.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/result.h"

namespace {

tp::Result<std::unique_ptr<int>> Parse(const std::string& text) {
  if (text.empty()) return tp::Fail("nothing to read");
  return std::make_unique<int>(std::stoi(text));
}

TEST(Result, ValueOrMessage) {
  tp::Result<std::unique_ptr<int>> read = Parse("42");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(**read, 42);
  EXPECT_EQ(read.error(), "");
  std::unique_ptr<int> taken = std::move(*read);  // a value that only moves can be taken out
  EXPECT_EQ(*taken, 42);

  const tp::Result<std::unique_ptr<int>> refused = Parse("");
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), "nothing to read");
  const tp::Status passedOn = refused.status();
  EXPECT_FALSE(passedOn.ok());
  EXPECT_EQ(passedOn.error(), "nothing to read");
  EXPECT_TRUE(Parse("7").status().ok());
}

TEST(Status, FailsWithItsMessage) {
  EXPECT_TRUE(tp::Status().ok());
  EXPECT_TRUE(tp::Status::Ok().ok());
  const tp::Status failed = tp::Fail("disk full");
  EXPECT_FALSE(failed.ok());
  EXPECT_EQ(failed.error(), "disk full");
  EXPECT_FALSE(tp::Status(tp::Fail("")).ok()) << "a failure without words is still a failure";
}

}  // namespace
