// The platform's preference folder, from SDL_GetPrefPath.
#include "platform/store/preference_folder.h"

#include <SDL.h>

namespace tp {

std::string PreferenceFolder() {
  char* path = SDL_GetPrefPath("tilepath", "Tilepath");
  if (!path) return "";
  std::string folder(path);
  SDL_free(path);
  return folder;
}

}  // namespace tp
