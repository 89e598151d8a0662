// The floor for start-up: a bare SDL2 program that presents one cleared frame on the game's own drawing path, and
// exits.
//   --headless      SDL's software renderer on a surface in memory, as the game's headless runs draw
//   (no option)     a window drawn by SDL's software renderer straight into the window system's pixels, without
//                   SDL's GL-backed framebuffer: the game's path where the window system has no GPU (here)
//   --accelerated   a window with an accelerated renderer (vsync on), the game's path with a GPU or with
//                   TILEPATH_RENDERER=accelerated; on a software rasteriser with the same thread cap the game sets
// The window is made as the game makes its own (same size and flags).
#include <SDL.h>

#include <cstdio>
#include <cstring>

namespace {

void Cleared(SDL_Renderer* r) {
  SDL_SetRenderDrawColor(r, 11, 24, 38, 255);
  SDL_RenderClear(r);
}

void SayPresented() {
  std::printf("presented\n");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const bool headless = argc > 1 && std::strcmp(argv[1], "--headless") == 0;
  const bool accelerated = argc > 1 && std::strcmp(argv[1], "--accelerated") == 0;
  if (headless) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    Cleared(r);
    SDL_RenderPresent(r);
    SayPresented();
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    return 0;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) return 1;
  if (accelerated) {
    SDL_setenv("LP_NUM_THREADS", "2", 0);  // as the game caps a software rasteriser's threads
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) return 1;
    Cleared(r);
    SDL_RenderPresent(r);
    SayPresented();
    // Left to the process's end, as the game leaves its window and renderer.
    return 0;
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* pixels = SDL_GetWindowSurface(w);
  SDL_Renderer* r = pixels ? SDL_CreateSoftwareRenderer(pixels) : nullptr;
  if (!r) return 1;
  Cleared(r);
  SDL_RenderPresent(r);
  SDL_UpdateWindowSurface(w);
  SayPresented();
  return 0;
}
