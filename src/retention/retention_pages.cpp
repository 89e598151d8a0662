// The retention pop-ups as a group: each one is asked through its instance.
#include "retention/retention_pages.h"

#include "retention/daily_gift_page.h"
#include "retention/offline_earnings_page.h"

namespace retention {

bool AnyPageOpen() {
  if (DailyGiftPage* p = DailyGiftPage::Instance.get(); p && p->IsOpen()) return true;
  if (OfflineEarningsPage* p = OfflineEarningsPage::Instance.get(); p && p->IsOpen()) return true;
  return false;
}

}  // namespace retention
