// Level lookup by resource path, with the shared records kept per file.
#include "puzzle/level_lookup.h"

#include <map>

#include "platform/engine/log.h"
#include "platform/ui/resources.h"
#include "puzzle/rules/level_file.h"

namespace Marlune::Utils {

namespace {

// Keyed by the full file path, so a change of assets folder never hands out a level of the old one.
std::map<std::string, LevelPtr>& Cache() {
  static std::map<std::string, LevelPtr> cache;
  return cache;
}

}  // namespace

std::string LevelAssetPath(const std::string& levelMode, int worldIndex, int levelIndex) {
  return tp::Resources::AssetsDir() + "/levels/" + LevelResourcePath(levelMode, worldIndex, levelIndex) + ".json";
}

LevelPtr GetLevel(const std::string& levelMode, int worldIndex, int levelIndex) {
  if (!LevelModeFromString(levelMode)) {
    tp::Log::Error("GetLevel: unknown mode \"" + levelMode + "\"");
    return nullptr;
  }
  const std::string path = LevelAssetPath(levelMode, worldIndex, levelIndex);
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;

  tp::Result<LevelPtr> load = rules::LoadLevelFile(path);
  if (!load.ok()) {
    tp::Log::Error(load.error());
    return nullptr;  // failures are not kept: the editor may write the file later
  }
  cache.emplace(path, load.value());
  return load.value();
}

void ClearLevelCache() { Cache().clear(); }

}  // namespace Marlune::Utils
