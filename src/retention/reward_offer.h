// RewardOffer: on the home screen, offers the daily gift once a day has passed since it was last claimed, or
// else the offline earnings once an hour away is unpaid; at most one page per start of the game, never over a
// dialog.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"

class RewardOffer : public tp::Component {
 public:
  static constexpr double kDailyGiftHours = 24;
  static constexpr double kOfflineEarningsHours = 1;
  // After the screen's fade-in, so the page is seen flying in.
  static constexpr float kCheckDelay = 0.8f;

  // What the check chose; for tests and the log.
  enum class Choice { None, DailyGift, OfflineEarnings };
  static Choice Decide(double dailyHours, double offlineHours);

  void Start() override;
  // Runs the check now: opens the chosen page unless one was offered this start or something else is up.
  Choice Check();

 private:
  static bool OfferedThisStart();
  static void MarkOffered();
  bool SomethingElseShowing() const;

  // The persistent objects of the start in which a page was offered: they live exactly as long as that start of
  // the game, so the handle reads as empty in the next one.
  static inline tp::Handle<tp::GameObject> offeredIn_;
};
