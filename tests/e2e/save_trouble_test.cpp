// The whole game on a disk that fills up during play: it keeps running, tells the player, and loses nothing
// once the disk has room again.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/app_fixture.h"
#include "common/faulty_vfs.h"
#include "flow/screens/save_trouble_notice.h"
#include "platform/store/player_prefs.h"
#include "platform/store/sqlite_store.h"
#include "platform/ui/text.h"
#include "support/toast.h"

using support::Toast;
using flow::SaveTroubleNotice;

namespace app {
namespace {

class SaveTroubleTest : public test_common::AppTest {
 protected:
  SaveTroubleTest() : AppTest("save-trouble") {}

  static std::string ToastText() {
    if (!Toast::instance || !Toast::instance->messageTransform || !Toast::instance->isShowing) return "";
    auto* text = Toast::instance->messageTransform->GetComponent<tp::Text>();
    return text ? text->text() : "";
  }

  test_common::FaultyVfs vfs_;  // made before the game opens its settings
};

TEST_F(SaveTroubleTest, AFullDiskDuringPlayIsToldAndWhatWasPlayedIsWrittenWhenSpaceComesBack) {
  ASSERT_EQ(harness_->RunScript("wait 2.5\nexpect-scene 1"), "");
  tp::SaveTrouble::Take();
  vfs_.faults.diskFull = true;
  // The mode button writes the mode and opens the world list; the notice follows the player there.
  ASSERT_EQ(harness_->RunScript("tap Canvas/Home/ClassicButton\nwait 1.0\nexpect-scene 2"), "");
  EXPECT_EQ(ToastText(), SaveTroubleNotice::kMessage);
  EXPECT_EQ(tp::PlayerPrefs::GetString("currentMode"), "Classic") << "reads return what was written";
  const std::string shot = (dir_ / "save-trouble.png").string();
  ASSERT_EQ(harness_->RunScript("shot " + shot + "\ntap Canvas/Worlds/World_0\nwait 1.0\nexpect-scene 3"), "")
      << "the game keeps running";
  EXPECT_EQ(tp::PlayerPrefs::GetInt("currentWorld", -1), 0);

  vfs_.faults.diskFull = false;
  tp::PlayerPrefs::Save();
  const std::string path = (dir_ / "data" / "settings.db").string();
  tp::PlayerPrefs::Install(nullptr);  // the game's store closes before the file layer goes away
  EXPECT_EQ(tp::SqliteStore::Open(path)->GetString("currentMode"), "Classic");
}

}  // namespace
}  // namespace app
