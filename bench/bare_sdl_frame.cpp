// The floor for start-up: a bare SDL2 program that makes a renderer, clears and presents one frame, and exits.
// With --headless it draws onto a software surface, as the game's headless runs do; in a window it takes SDL's
// own choice of renderer, or the one TILEPATH_RENDERER names (software or accelerated), as the game does.
#include <SDL.h>

#include <cstdio>
#include <cstring>

namespace {

void ClearAndPresent(SDL_Renderer* r) {
  SDL_SetRenderDrawColor(r, 11, 24, 38, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  std::printf("presented\n");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  bool headless = argc > 1 && std::strcmp(argv[1], "--headless") == 0;
  if (headless) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    ClearAndPresent(r);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    return 0;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960, 0);
  const char* choice = SDL_getenv("TILEPATH_RENDERER");
  Uint32 flags = 0;
  if (choice && std::strcmp(choice, "software") == 0) flags = SDL_RENDERER_SOFTWARE;
  if (choice && std::strcmp(choice, "accelerated") == 0) flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, flags);
  if (!r) return 1;
  ClearAndPresent(r);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
