// The rewarded-video flow: the two-event handshake in both orders, one pending callback, ad-break mode and the
// player's word when no video is loaded.
#include "ad_manager_fixture.h"

using ads::AdManager;
using ads::ToastHandler;

namespace {

// Plays earned and closed events straight into the controller and watches when the manager runs
// the callback it was given. The table cases spell the events as a string of letters; the other
// tests follow the count of video requests, with and without ad-break mode, and the message shown
// when no video is loaded.
struct HandshakeCase {
  const char* name;
  std::string events;  // 'e' earned, 'c' closed, 'n' a new request before the events
  // One entry per callback run, in order, naming which callback it was and what it was passed; an
  // empty list means none ran.
  std::vector<std::string> calls;
};

class RewardHandshake : public AdManagerTest, public ::testing::WithParamInterface<HandshakeCase> {};

TEST_P(RewardHandshake, CallbackRunsAtTheSecondEventAtMostOnce) {
  AdManager* m = Start();
  std::vector<std::string> calls;
  m->ShowRewardVideoWithCallback([&](bool r) { calls.push_back(std::string("first ") + (r ? "true" : "false")); });
  // In "cnec" the close leaves the first callback waiting, the new request replaces it, and the
  // earn and close after that run the second one once.
  for (char e : GetParam().events) {
    if (e == 'e') controller_->CountRewardEarned();
    if (e == 'c') controller_->CountRewardClosed();
    if (e == 'n')
      m->ShowRewardVideoWithCallback(
          [&](bool r) { calls.push_back(std::string("second ") + (r ? "true" : "false")); });
  }
  EXPECT_EQ(calls, GetParam().calls);
}

// Closing without earning expects no call at all, not a call with false.
INSTANTIATE_TEST_SUITE_P(
    Table, RewardHandshake,
    ::testing::Values(HandshakeCase{"EarnedThenClosed", "ec", {"first true"}},
                      HandshakeCase{"ClosedThenEarned", "ce", {"first true"}},
                      HandshakeCase{"ClosedWithoutEarning", "c", {}},
                      HandshakeCase{"MoreEventsAfterTheCall", "ecec", {"first true"}},
                      HandshakeCase{"SecondRequestReplacesTheFirst", "nec", {"second true"}},
                      HandshakeCase{"StaleCallbackReplacedLater", "cnec", {"second true"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdManagerTest, ClosingAVideoLoadsTheNextAndTheFirstActionPreloadsOne) {
  AdManager* m = Start();
  m->RunActions(AdManager::Actiontype::Menu_Play, 1, 0);
  m->RunActions(AdManager::Actiontype::Menu_Play, 1, 0);
  // Two actions but one request: the second action does not ask again.
  EXPECT_EQ(controller_->rewardedRequests, 1);
  m->ShowRewardVideoWithCallback([](bool) {});
  controller_->CountRewardClosed();
  // One preload from the first action plus one after the close.
  EXPECT_EQ(controller_->rewardedRequests, 2);
}

TEST_F(AdManagerTest, NoVideoLoadedTellsThePlayerAndKeepsTheCallbackForLater) {
  AdManager* m = Start();
  controller_->rewardedLoaded = false;
  int calls = 0;
  m->ShowRewardVideoWithCallback([&](bool) { ++calls; });
  EXPECT_EQ(toast_->lastMessage(), AdManager::kNoVideoToast);
  EXPECT_TRUE(toast_->IsShowing());
  EXPECT_EQ(controller_->rewardedRequests, 1);  // a video is fetched for the next try
  // The player hears of the failure through the toast; the callback is not run with false.
  EXPECT_EQ(calls, 0);
  engine_->StepSeconds(ToastHandler::kShowSeconds + 0.1);
  EXPECT_FALSE(toast_->IsShowing());
}

TEST_F(AdManagerTest, AdBreakModeOnlyRequestsAndItsFailureToastReachesThePlayer) {
  config_["IsRwdAdBreakEnabled"] = 1;
  AdManager* m = Start();
  m->RunActions(AdManager::Actiontype::Menu_Play, 1, 0);
  EXPECT_EQ(controller_->rewardedRequests, 0);  // no preload in ad-break mode
  int calls = 0;
  m->ShowRewardVideoWithCallback([&](bool) { ++calls; });
  EXPECT_EQ(controller_->rewardedRequests, 1);
  EXPECT_EQ(controller_->rewardedShows, 0);
  controller_->CountRewardClosed();
  EXPECT_EQ(controller_->rewardedRequests, 1);  // no reload after a close either
  m->ShowToast(AdManager::kAdBreakToast);
  // Compared with the literal text, so a change to the constant's wording shows up here.
  EXPECT_EQ(toast_->lastMessage(), "Reward Ad not available at this time");
}

}  // namespace
