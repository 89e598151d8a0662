// Frame cost of a scene with 40 images and 10 texts, drawn by the headless software renderer at phone sizes,
// next to the floor of a bare SDL2 renderer copying the same pictures.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/renderer.h"
#include "platform/ui/resources.h"
#include "platform/ui/text.h"
#include "scenes/layout_kit.h"

namespace {

void BuildScene(tp::GameObject& root) {
  tp::GameObject* canvas = layout::Node(&root, "Canvas", {720, 1280});
  layout::Picture(canvas, "Background", "ui/background", {720, 1280});
  const char* tiles[] = {"normal_up_down", "normal_left_right", "normal_up_right", "fixed_blank", "start_up"};
  for (int i = 0; i < 39; ++i) {
    float x = -264 + (i % 5) * 132, y = 300 - (i / 5) * 132;
    layout::Picture(canvas, "Tile" + std::to_string(i), std::string("board5/") + tiles[i % 5], {129.5f, 129.5f},
                    {x, y});
  }
  for (int i = 0; i < 10; ++i)
    layout::Label(canvas, "Label" + std::to_string(i), "Level " + std::to_string(i + 1), 36, {300, 50},
                  {-180.0f + (i % 2) * 360, 560.0f - (i / 2) * 40}, i % 2 == 0);
}

struct SceneRig {
  explicit SceneRig(int width) : renderer(tp::Renderer::CreateHeadless(width, width * 16 / 9)) {
    tp::Resources::SetAssetsDir(TILEPATH_ASSETS_DIR);
    engine.scenes().Register(0, "bench", BuildScene);
    engine.scenes().LoadScene(0);
    engine.Step();
    renderer->Render();  // text pictures and textures are made once
  }
  tp::Engine engine;
  std::unique_ptr<tp::Renderer> renderer;
};

void BM_SceneFrame(benchmark::State& state) {
  SceneRig rig(static_cast<int>(state.range(0)));
  for (auto _ : state) rig.renderer->Render();
  state.SetLabel(std::to_string(rig.renderer->outputWidth()) + "x" + std::to_string(rig.renderer->outputHeight()));
}

// The floor: the same number of texture copies (40 pictures, 10 labels) straight through SDL.
void BM_BareSdlFrame(benchmark::State& state) {
  int w = static_cast<int>(state.range(0)), h = w * 16 / 9;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  float s = w / 720.0f;
  SDL_Surface* tile = SDL_CreateRGBSurfaceWithFormat(0, 130, 130, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(tile, nullptr, 0xFFF3E9D2);
  SDL_Texture* tileTex = SDL_CreateTextureFromSurface(r, tile);
  SDL_SetTextureBlendMode(tileTex, SDL_BLENDMODE_BLEND);
  SDL_Surface* label = SDL_CreateRGBSurfaceWithFormat(0, 300, 50, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(label, nullptr, 0x80FFFFFF);
  SDL_Texture* labelTex = SDL_CreateTextureFromSurface(r, label);
  SDL_SetTextureBlendMode(labelTex, SDL_BLENDMODE_BLEND);
  SDL_Surface* bg = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(bg, nullptr, 0xFF0B1826);
  SDL_Texture* bgTex = SDL_CreateTextureFromSurface(r, bg);
  for (auto _ : state) {
    SDL_RenderClear(r);
    SDL_FRect full{0, 0, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(r, bgTex, nullptr, &full);
    for (int i = 0; i < 39; ++i) {
      SDL_FRect d{(96 + (i % 5) * 132) * s, (280 + (i / 5) * 132) * s, 129.5f * s, 129.5f * s};
      SDL_RenderCopyF(r, tileTex, nullptr, &d);
    }
    for (int i = 0; i < 10; ++i) {
      SDL_FRect d{(30 + (i % 2) * 360) * s, (60 + (i / 2) * 40) * s, 300 * s, 50 * s};
      SDL_RenderCopyF(r, labelTex, nullptr, &d);
    }
    SDL_RenderPresent(r);
  }
  SDL_DestroyTexture(bgTex);
  SDL_DestroyTexture(labelTex);
  SDL_DestroyTexture(tileTex);
  SDL_FreeSurface(bg);
  SDL_FreeSurface(label);
  SDL_FreeSurface(tile);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}

}  // namespace

BENCHMARK(BM_BareSdlFrame)->Arg(540)->Arg(720)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneFrame)->Arg(540)->Arg(720)->Unit(benchmark::kMillisecond);
// `frame_bench --frames N WIDTH` draws N frames and exits: run it under callgrind for two values of N, and the
// difference over the difference in N is the instruction count of one frame.
int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--frames") {
    int frames = std::stoi(argv[2]);
    SceneRig rig(std::stoi(argv[3]));
    for (int i = 0; i < frames; ++i) rig.renderer->Render();
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
