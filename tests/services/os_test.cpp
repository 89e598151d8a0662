// Os: which links open (strict scheme check), headless recording, handlers, the network override.
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/services/os.h"

namespace tp::services {
namespace {

// Checks the static Os calls without opening a link or changing a window. In headless mode
// accepted links and app calls land in lists that the tests compare, and installed handlers take
// the app calls instead. Reset on both sides of each test keeps those lists, the handlers and the
// network override from reaching the next one.
class OsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Os::Reset();
    Os::SetHeadless(true);
  }
  void TearDown() override { Os::Reset(); }
};

TEST_F(OsTest, OnlyCleanHttpHttpsAndMarketLinksOpen) {
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"http://example.com", true},
      {"https://example.com/app?id=1#top", true},
      {"HTTPS://Example.com", true},
      {"market://details?id=org.tilepath.game", true},
      {"Market://details?id=x", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"http ://example.com", false},
      {"https://x\n", false},
      {"https://x\x7f", false},
      {"https://exa mple.com", false},
      {"", false},
      {"ftp://example.com", false},
      {"intent://x#Intent;end", false},
      {"http:example.com", false},
      {"https://", false},
      {"https://user@/path", false},
      {"market://", false},
      {"https\x01://x", false},
      {"://example.com", false},
      {"example.com", false},
      {"https://ex\xc3\xa4mple.com", false},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    // A new capture for each link starts the count at zero, so a refusal must log exactly one
    // warning and an accepted link none.
    LogCapture log;
    EXPECT_EQ(Os::OpenURL(c.url), c.opens) << '"' << c.url << '"';
    EXPECT_EQ(log.Count(LogLevel::Warning), c.opens ? 0u : 1u) << '"' << c.url << '"';
    if (c.opens) expected.push_back(c.url);
  }
  // Links are recorded as they were given, capitals included.
  EXPECT_EQ(Os::OpenedUrls(), expected);
}

TEST_F(OsTest, AppCallsGoToHandlersOrAreRecorded) {
  Os::Quit();
  Os::SetFullScreen(true);
  Os::KeepScreenAwake(false);
  Os::SendToBackground();
  EXPECT_EQ(Os::RecordedCalls(),
            (std::vector<std::string>{"Quit", "SetFullScreen(true)", "KeepScreenAwake(false)", "SendToBackground"}));

  std::vector<std::string> handled;
  Os::SetHandlers({.quit = [&] { handled.push_back("quit"); },
                   .sendToBackground = [&] { handled.push_back("background"); },
                   .setFullScreen = [&](bool on) { handled.push_back(on ? "full" : "windowed"); },
                   .keepScreenAwake = [&](bool on) { handled.push_back(on ? "awake" : "sleepy"); }});
  Os::SetFullScreen(false);
  Os::KeepScreenAwake(true);
  Os::SendToBackground();
  Os::Quit();
  EXPECT_EQ(handled, (std::vector<std::string>{"windowed", "awake", "background", "quit"}));
  // Still the four calls from before the handlers were set: a handled call is not recorded as
  // well.
  EXPECT_EQ(Os::RecordedCalls().size(), 4u);
}

TEST_F(OsTest, NetworkOverrideWinsUntilCleared) {
  // The true answer depends on the machine, so the override is its opposite and makes a visible
  // difference either way.
  bool real = Os::IsNetworkReachable();
  Os::SetNetworkOverride(!real);
  EXPECT_EQ(Os::IsNetworkReachable(), !real);
  Os::SetNetworkOverride(std::nullopt);
  EXPECT_EQ(Os::IsNetworkReachable(), real);
}

}  // namespace
}  // namespace tp::services
