// LateLibrary: a library opened on first use gives its functions; a missing library or function gives nullptr
// with one warning naming it, however often it is asked.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/engine/late_library.h"
#include "platform/engine/log.h"

namespace tp {
namespace {

TEST(LateLibrary, OpensOnFirstUseAndGivesItsFunctions) {
  LateLibrary c("the C library", {"libnot-a-library-here.so.9", "libc.so.6"});
  using Length = size_t (*)(const char*);
  auto length = reinterpret_cast<Length>(c.Find("strlen"));
  ASSERT_NE(length, nullptr) << "the second name serves when the first is missing";
  EXPECT_EQ(length("four"), 4u);
  LogCapture log;
  EXPECT_EQ(c.Find("no_such_function_in_libc"), nullptr);
  EXPECT_TRUE(log.Contains("no_such_function_in_libc")) << "the missing function is named";
}

TEST(LateLibrary, AMissingLibraryAnswersNothingAndWarnsOnce) {
  LogCapture log;
  LateLibrary missing("a sound library (the game plays without sound)", {"libnot-a-library-here.so.9"});
  EXPECT_EQ(missing.Find("Mix_Init"), nullptr);
  EXPECT_EQ(missing.Find("Mix_OpenAudioDevice"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains("plays without sound"));
}

}  // namespace
}  // namespace tp
