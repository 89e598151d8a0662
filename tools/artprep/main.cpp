// artprep SPRITES OUT SCALES FOLDER...: for every picture in SPRITES/FOLDER (its .qoi where there is one, as the
// game reads it), the plain copies the painter makes at each of SCALES (a comma-separated list of the window's
// pixels per canvas unit) into OUT/FOLDER, in the prepared form the game reads as it is drawn. Pictures are taken
// in name order, so the output is the same on every run.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/picture_copy.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: artprep SPRITES OUT SCALES FOLDER...\n");
    return 2;
  }
  const fs::path sprites = argv[1], out = argv[2];
  std::vector<float> scales;
  for (const char* at = argv[3]; *at;) {
    char* end = nullptr;
    const float scale = std::strtof(at, &end);
    if (end == at || !(scale > 0 && scale <= 4) || (*end && *end != ',')) {
      std::fprintf(stderr, "artprep: each scale must be a number above 0 and at most 4 (\"%s\")\n", argv[3]);
      return 2;
    }
    scales.push_back(scale);
    at = *end ? end + 1 : end;
  }
  int written = 0;
  for (int i = 4; i < argc; ++i) {
    const std::string folder = argv[i];
    std::error_code ec;
    fs::create_directories(out / folder, ec);
    std::set<std::string> names;  // each picture once, whether it ships as PNG, QOI or both
    for (const auto& e : fs::directory_iterator(sprites / folder, ec))
      if (e.path().extension() == ".png" || e.path().extension() == ".qoi") names.insert(e.path().stem().string());
    if (ec) {
      std::fprintf(stderr, "artprep: cannot read %s: %s\n", (sprites / folder).c_str(), ec.message().c_str());
      return 1;
    }
    for (const std::string& name : names) {
      fs::path picture = sprites / folder / (name + ".qoi");
      if (!fs::exists(picture)) picture = sprites / folder / (name + ".png");
      SDL_Surface* read = IMG_Load(picture.c_str());
      SDL_Surface* argb = read ? SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
      if (read) SDL_FreeSurface(read);
      if (!argb) {
        std::fprintf(stderr, "artprep: cannot read %s: %s\n", picture.c_str(), SDL_GetError());
        return 1;
      }
      for (float scale : scales) {
        // The size the painter gives a picture's plain copy at this scale.
        const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(argb->w) * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(argb->h) * scale)));
        const fs::path to = out / tp::PreparedCopyName(folder + "/" + name, w, h);
        if (auto error = tp::WritePreparedCopy(to.string(), argb, w, h)) {
          std::fprintf(stderr, "artprep: %s: %s\n", picture.c_str(), error->c_str());
          SDL_FreeSurface(argb);
          return 1;
        }
        ++written;
      }
      SDL_FreeSurface(argb);
    }
  }
  std::printf("artprep: %d copies at %s in %s\n", written, argv[3], out.c_str());
  return 0;
}
