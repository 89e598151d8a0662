// Resources: the sprite, slice-table and font caches behind LoadSprite and Font.
#include "platform/ui/resources.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/engine/log.h"
#include "platform/engine/small_file.h"
#include "platform/ui/picture_copy.h"
#include "platform/ui/slice_table.h"

namespace tp {
namespace {

struct FontCloser {
  void operator()(TTF_Font* f) const {
    if (f && TTF_WasInit()) TTF_CloseFont(f);
  }
};

struct CachedSprite {
  // Kept for the run: without its pixels a sprite is its name, size and borders, and a screen shown again
  // finds it without reading its file.
  SpritePtr sprite;
  bool missing = false;  // remembered, so a missing picture is warned about once
};

struct Cache {
  std::string assetsDir;
  bool assetsDirSet = false;
  int artDensity = 1;
  std::map<std::string, CachedSprite> sprites;
  std::map<std::string, std::map<std::string, SpriteBorder>> slices;  // by folder
  // One open font per weight, set to the size last asked for.
  struct SizedFont {
    std::unique_ptr<TTF_Font, FontCloser> font;
    int pixelSize = 0;
  };
  std::map<bool, SizedFont> fonts;
  std::set<std::string> fontMisses;
  long long picturesRead = 0;
  long long generation = 0;
};

Cache& cache() {
  static Cache c;
  return c;
}

std::string DefaultAssetsDir() {
  std::string dir;
  if (char* base = SDL_GetBasePath()) {
    dir = base;
    SDL_free(base);
  }
  return dir + "assets";
}

bool SafeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  std::stringstream parts(name);
  std::string part;
  while (std::getline(parts, part, '/'))
    if (part.empty() || part == "." || part == "..") return false;
  return true;
}

const std::map<std::string, SpriteBorder>& SlicesOf(const std::string& folder) {
  auto& all = cache().slices;
  if (auto it = all.find(folder); it != all.end()) return it->second;
  auto& borders = all[folder];
  std::string path = Resources::AssetsDir() + "/sprites/" + (folder.empty() ? "" : folder + "/") + "slices.json";
  // A table is a line per sliced picture; a file far beyond that is not one and is not read into memory.
  constexpr std::uintmax_t kMaxSliceTableBytes = 1 << 20;
  const SmallFile file = ReadSmallFile(path, kMaxSliceTableBytes);
  if (!file.error.empty()) Log::Warning(file.error + "; its pictures are drawn unsliced");
  if (!file.ok()) return borders;  // a folder without sliced pictures has no table
  SliceTable table = ParseSliceTable(file.text, path);
  for (const std::string& p : table.problems) Log::Warning(p);
  borders = std::move(table.borders);
  return borders;
}

}  // namespace

void Resources::SetAssetsDir(const std::string& path) {
  Clear();
  cache().assetsDir = path;
  cache().assetsDirSet = true;
}

void Resources::SetArtDensity(int density) {
  Clear();
  cache().artDensity = std::clamp(density, 1, 3);
}

int Resources::artDensity() { return cache().artDensity; }

const std::string& Resources::AssetsDir() {
  Cache& c = cache();
  if (!c.assetsDirSet) {
    c.assetsDir = DefaultAssetsDir();
    c.assetsDirSet = true;
  }
  return c.assetsDir;
}

namespace {

// The picture at `base` + ".qoi" or ".png"; nullptr (and the path tried last in `path`) when neither reads.
SDL_Surface* ReadPicture(const std::string& base, std::string& path) {
  ++cache().picturesRead;
  // A large picture may also ship as QOI, which decodes several times faster than PNG; the PNG serves otherwise.
  path = base + ".qoi";
  std::error_code ec;
  SDL_Surface* surface = std::filesystem::exists(path, ec) ? IMG_Load(path.c_str()) : nullptr;
  if (!surface) {
    path = base + ".png";
    surface = IMG_Load(path.c_str());
  }
  return surface;
}

// The size a PNG or QOI file says its picture has, read from its header alone; false (and why in `error`) when
// the file is missing or no such picture.
bool ReadPictureSize(const std::string& path, int& width, int& height, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open it";
    return false;
  }
  unsigned char h[24] = {};
  in.read(reinterpret_cast<char*>(h), sizeof h);
  const auto count = in.gcount();
  auto be32 = [&h](int at) {
    return static_cast<std::uint32_t>(h[at]) << 24 | static_cast<std::uint32_t>(h[at + 1]) << 16 |
           static_cast<std::uint32_t>(h[at + 2]) << 8 | static_cast<std::uint32_t>(h[at + 3]);
  };
  static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  std::uint32_t w = 0, ht = 0;
  if (count >= 24 && std::equal(std::begin(kPng), std::end(kPng), h)) {
    w = be32(16);
    ht = be32(20);
  } else if (count >= 14 && h[0] == 'q' && h[1] == 'o' && h[2] == 'i' && h[3] == 'f') {
    w = be32(4);
    ht = be32(8);
  } else {
    error = "not a PNG or QOI picture";
    return false;
  }
  // Far past any picture the game draws: a header saying so is broken, and decoding it would take gigabytes.
  constexpr std::uint32_t kMaxSide = 16384;
  if (w == 0 || ht == 0 || w > kMaxSide || ht > kMaxSide) {
    error = "its header gives a size of " + std::to_string(w) + "x" + std::to_string(ht);
    return false;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(ht);
  return true;
}

}  // namespace

SpritePtr Resources::LoadSprite(const std::string& name) {
  Cache& c = cache();
  CachedSprite& cached = c.sprites[name];
  if (cached.missing) return nullptr;
  if (cached.sprite) return cached.sprite;
  if (!SafeName(name)) {
    Log::Warning("Sprite name \"" + name + "\" is not a relative path inside the sprites folder");
    cached.missing = true;
    return nullptr;
  }
  // Only the size is read now: the pixels are decoded when a copy of the picture is first made. The art made for
  // the screen's density serves first; a picture without it (a soft backdrop) is drawn from the 1x art.
  int width = 0, height = 0;
  std::string error, base, path;
  int density = c.artDensity;
  auto found = [&](int d) {
    base = AssetsDir() + (d == 1 ? std::string("/sprites/") : "/sprites@" + std::to_string(d) + "x/") + name;
    std::error_code ec;
    path = base + ".qoi";
    if (std::filesystem::exists(path, ec) && ReadPictureSize(path, width, height, error)) return true;
    path = base + ".png";
    if (d != 1 && !std::filesystem::exists(path, ec)) return false;
    return ReadPictureSize(path, width, height, error);
  };
  if (density == 1 || !found(density)) {
    density = 1;
    if (!found(1)) {
      Log::Warning("Missing sprite " + path + " (" + error + ")");
      cached.missing = true;
      return nullptr;
    }
  }
  size_t slash = name.rfind('/');
  std::string folder = slash == std::string::npos ? "" : name.substr(0, slash);
  std::string file = (slash == std::string::npos ? name : name.substr(slash + 1)) + ".png";
  SpriteBorder border;
  const auto& slices = SlicesOf(folder);
  if (auto it = slices.find(file); it != slices.end()) border = it->second;
  // A file that fails to decode is told once, when first drawn, and draws nothing.
  auto sprite = std::make_shared<Sprite>(name, width, height, border, [base] {
    std::string from;
    SDL_Surface* read = ReadPicture(base, from);
    if (!read) Log::Warning("Cannot read sprite " + from + " (" + IMG_GetError() + ")");
    return read;
  }, density);
  cached.sprite = sprite;
  return sprite;
}

std::string Resources::PreparedCopyPath(const std::string& name, int w, int h) {
  return AssetsDir() + "/prepared/" + PreparedCopyName(name, w, h);
}

size_t Resources::ReleasePixels() {
  size_t freed = 0;
  for (auto& [name, cached] : cache().sprites)
    if (cached.sprite) freed += cached.sprite->ReleasePixels();
  return freed;
}

long long Resources::picturesRead() { return cache().picturesRead; }

TTF_Font* Resources::Font(bool bold, int pixelSize) {
  Cache& c = cache();
  if (pixelSize < 1) pixelSize = 1;
  // A font opened again for each size would lay out the whole face again (FreeType's hinter scans every character
  // of it); one font per weight changes size instead, which costs only the glyphs, and texts are laid out and
  // drawn at sizes of their own anyway.
  if (auto it = c.fonts.find(bold); it != c.fonts.end()) {
    Cache::SizedFont& f = it->second;
    if (f.pixelSize != pixelSize) {
      if (TTF_SetFontSize(f.font.get(), pixelSize) != 0) {
        Log::Warning(std::string("Cannot set the font to ") + std::to_string(pixelSize) + " pixels: " + TTF_GetError());
        return nullptr;
      }
      f.pixelSize = pixelSize;
    }
    return f.font.get();
  }
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("Cannot start the font library: ") + TTF_GetError());
    return nullptr;
  }
  std::string path = AssetsDir() + "/fonts/" + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
  if (c.fontMisses.count(path)) return nullptr;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) {
    c.fontMisses.insert(path);
    Log::Warning("Missing font " + path + " (" + TTF_GetError() + ")");
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  c.fonts[bold] = {std::unique_ptr<TTF_Font, FontCloser>(font), pixelSize};
  return font;
}

long long Resources::generation() { return cache().generation; }

void Resources::Clear() {
  Cache& c = cache();
  ++c.generation;
  c.sprites.clear();
  c.slices.clear();
  c.fonts.clear();
  c.fontMisses.clear();
}

}  // namespace tp
