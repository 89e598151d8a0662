// Resources: sprites from <assets>/sprites/<name>.png with their slice borders, and fonts per pixel size; cached.
#pragma once

#include <string>

#include "platform/ui/sprite.h"

typedef struct _TTF_Font TTF_Font;

namespace tp {

class Resources {
 public:
  // The assets folder; by default "assets" next to the executable. Changing it empties the caches.
  static void SetAssetsDir(const std::string& path);
  static const std::string& AssetsDir();

  // Pictures made for screens with `density` (2 or 3) times the pixels of the 1x art are taken from
  // <assets>/sprites@<density>x/ where there; 1 (the default) takes the 1x art alone. Changing it empties the
  // caches.
  static void SetArtDensity(int density);
  static int artDensity();

  // "ui/button_primary" -> <assets>/sprites/ui/button_primary.png (or .qoi), or its twin made for the art
  // density. A missing file, or one that is no PNG or QOI picture, gives nullptr and one warning naming it
  // (later calls for the same name stay quiet).
  // The first call reads only the picture's size; its pixels are decoded when a copy of it is first made (a
  // file that fails then is warned about once and draws nothing). The sprite is kept for the run, so a later
  // call (a screen shown again) gets it at once, and its pixels, once released, are read again only when a new
  // copy of it must be made.
  static SpritePtr LoadSprite(const std::string& name);

  // Where the build puts the prepared copy of 1x sprite `name` at w x h pixels (<assets>/prepared/...): the plain
  // copies of the first screens' pictures at the default window's scale, read without decoding or scaling.
  static std::string PreparedCopyPath(const std::string& name, int w, int h);

  // Frees the decoded pixels of every loaded sprite (each reads its file again when they are next needed):
  // what is drawn is drawn from the painter's copies. The bytes freed.
  static size_t ReleasePixels();

  // Pictures decoded from their files so far, first reads and reads again alike (tests and benchmarks).
  static long long picturesRead();

  // DejaVu Sans (or Bold) at `pixelSize`; nullptr (one warning) when the font file is missing. One font per
  // weight serves every size: the next call may change its size, so use it before asking for another.
  static TTF_Font* Font(bool bold, int pixelSize);

  // Forgets every cached sprite (their holders keep them) and closes the fonts.
  static void Clear();
  // Changes whenever the caches are emptied (the assets folder or art density changed): what was made from the
  // fonts or pictures before is not taken for what they make now.
  static long long generation();
};

}  // namespace tp
