// DevelopmentOnly: apply the developer switches in their fixed order (the clean store last).
#include "flow/development_only.h"

#include "flow/c_player_prefs.h"
#include "flow/currency/currency_controller.h"
#include "flow/prefs.h"
#include "platform/engine/log.h"
#include "puzzle/rules/level.h"

using rules::Const;

namespace flow {

// Every switch is off by default, so an untouched component writes and logs nothing. The switches
// are independent: with clearAllPrefs also on, whatever the earlier steps put into that store is
// deleted again, and Save then writes out the emptied state.
void DevelopmentOnly::Start() {
  if (setBalance) CurrencyController::SetBalance(ruby);
  if (unlockAllLevels) {
    for (const char* mode : {"Classic", "Star"}) {
      for (int world = 0; world < Const::NUMWORLD; ++world) {
        Prefs::UnlockWorld(mode, world);
        Prefs::SetUnlockedLevel(mode, world, Const::NUMLEVEL);
      }
    }
  }
  if (clearAllPrefs) {
    CPlayerPrefs::DeleteAll();
    CPlayerPrefs::Save();
  }
  if (setBalance || unlockAllLevels || clearAllPrefs) tp::Log::Warning("developer switches applied");
}

}  // namespace flow
