// LateLibrary over SDL's shared-object loading.
#include "platform/engine/late_library.h"

#include <SDL.h>

#include "platform/engine/log.h"

namespace tp {

LateLibrary::LateLibrary(std::string what, std::initializer_list<const char*> names)
    : what_(std::move(what)), names_(names) {}

void* LateLibrary::Find(const char* symbol) {
  if (!tried_) {
    tried_ = true;
    for (const char* name : names_)
      if ((handle_ = SDL_LoadObject(name))) break;
  }
  void* function = handle_ ? SDL_LoadFunction(handle_, symbol) : nullptr;
  if (!function) {
    const std::string why = handle_ ? std::string("it has no ") + symbol : std::string(SDL_GetError());
    if (!warned_) Log::Warning("Cannot load " + what_ + " (" + why + ")");
    warned_ = true;
    SDL_SetError("%s is not available (%s)", what_.c_str(), why.c_str());
  }
  return function;
}

}  // namespace tp
