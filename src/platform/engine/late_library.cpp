// LateLibrary over SDL's shared-object loading.
#include "platform/engine/late_library.h"

#include <SDL.h>

#if defined(__unix__)
#include <dlfcn.h>
#endif

#include "platform/engine/log.h"

namespace tp {

LateLibrary::LateLibrary(std::string what, std::initializer_list<const char*> names)
    : what_(std::move(what)), names_(names) {}

void* LateLibrary::Find(const char* symbol) {
  if (!tried_) {
    tried_ = true;
    for (const char* name : names_) {
#if defined(__unix__)
      // Lazily bound: the library and those it brings resolve each function when it is first called, not all
      // of them now (SDL's loader binds at once, which costs more than loading them all at the start did).
      handle_ = dlopen(name, RTLD_LAZY | RTLD_LOCAL);
      if (!handle_) SDL_SetError("%s", dlerror());
#else
      handle_ = SDL_LoadObject(name);
#endif
      if (handle_) break;
    }
  }
#if defined(__unix__)
  void* function = handle_ ? dlsym(handle_, symbol) : nullptr;
#else
  void* function = handle_ ? SDL_LoadFunction(handle_, symbol) : nullptr;
#endif
  if (!function) {
    const std::string why = handle_ ? std::string("it has no ") + symbol : std::string(SDL_GetError());
    if (!warned_) Log::Warning("Cannot load " + what_ + " (" + why + ")");
    warned_ = true;
    SDL_SetError("%s is not available (%s)", what_.c_str(), why.c_str());
  }
  return function;
}

}  // namespace tp
