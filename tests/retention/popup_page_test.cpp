// A pop-up page is known to the rest of the game by deriving from PopUpPage alone: it counts as an open page
// while it shows, and it leaves the list when it is destroyed.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/engine.h"
#include "retention/retention_pages.h"
#include "support/popup_page.h"

namespace retention_test {
namespace {

class NewPage : public support::PopUpPage {
 public:
  bool open = false;
  int closes = 0;
  bool IsOpen() const override { return open; }
  std::function<void()> BackKeyAction() override { return [this] { ++closes; }; }
};

TEST(PopUpPageTest, ANewPageCountsWhileOpenAndLeavesTheListWhenDestroyed) {
  tp::Engine engine;
  tp::GameObject* o = engine.persistentRoot().CreateChild("NewPage");
  auto* page = o->AddComponent<NewPage>();
  const auto& all = support::PopUpPage::All();
  ASSERT_NE(std::find(all.begin(), all.end(), page), all.end());
  EXPECT_FALSE(retention::AnyPageOpen());
  page->open = true;
  EXPECT_TRUE(retention::AnyPageOpen());
  page->BackKeyAction()();
  EXPECT_EQ(page->closes, 1);
  tp::Destroy(o);
  engine.Step();
  EXPECT_EQ(std::find(all.begin(), all.end(), page), all.end());
  EXPECT_FALSE(retention::AnyPageOpen());
}

}  // namespace
}  // namespace retention_test
