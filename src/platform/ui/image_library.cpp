// SDL_image loaded when a picture is first decoded or written: the desktop game does not link the library, these
// functions of the same names (the ones the game calls) open it on first use and call through. The first screens'
// pictures come as prepared copies that need no decoding, so the library and the half dozen it brings (TIFF,
// WebP, JPEG and more) are not loaded before the first frame. The page links the library in and has none of this.
#ifndef __EMSCRIPTEN__

#include <SDL.h>
#include <SDL_image.h>

#include "platform/engine/late_library.h"

namespace tp {
namespace {

LateLibrary& Images() {
  static LateLibrary library("SDL_image (pictures that need decoding are not drawn)",
                             {"libSDL2_image-2.0.so.0", "libSDL2_image.so"});
  return library;
}

template <typename Function>
Function Find(const char* name) {
  return reinterpret_cast<Function>(Images().Find(name));
}

}  // namespace
}  // namespace tp

extern "C" {

SDL_Surface* SDLCALL IMG_Load(const char* file) {
  static const auto target = tp::Find<SDL_Surface*(SDLCALL*)(const char*)>("IMG_Load");
  return target ? target(file) : nullptr;
}

int SDLCALL IMG_SavePNG(SDL_Surface* surface, const char* file) {
  static const auto target = tp::Find<int(SDLCALL*)(SDL_Surface*, const char*)>("IMG_SavePNG");
  return target ? target(surface, file) : -1;
}

}  // extern "C"

#endif  // __EMSCRIPTEN__
