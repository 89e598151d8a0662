// The editor's level store: check, atomic write, and a fresh lookup afterwards.
#include "editor/level_store.h"

#include "puzzle/level_lookup.h"
#include "puzzle/rules/level_file.h"

std::string LevelPlace::FilePath() const {
  return Marlune::Utils::LevelAssetPath(std::string(ToString(mode)), world, level);
}

namespace level_store {

tp::Status Save(const Level& level, const LevelPlace& place) {
  if (place.world < 0 || place.level < 0) return tp::Fail(place.ResourcePath() + ": negative world or level index");
  const std::string path = place.FilePath();
  const tp::Result<LevelPtr> check = rules::ParseLevel(rules::WriteLevel(level), place.ResourcePath());
  if (!check.ok()) return check.status();
  if (!(*check.value() == level))
    return tp::Fail(place.ResourcePath() + ": the level would not read back as it was written");
  if (tp::Status written = rules::SaveLevelFile(level, path); !written.ok()) return written;
  // The lookup keeps what it read; forget it so the game and the controls see the saved file at once.
  Marlune::Utils::ClearLevelCache();
  return tp::Status::Ok();
}

}  // namespace level_store
