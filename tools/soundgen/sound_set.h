// The list of every clip the game plays: file name, kind, the limits the check holds it to, and its renderer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "clip.h"

namespace soundgen {

enum class ClipKind { Effect, Music };

struct ClipEntry {
  std::string file;  // under the sounds folder
  ClipKind kind;
  double minSeconds, maxSeconds;
  std::function<Clip()> render;
};

// Effects first in `Sound.Button` then `Sound.Others` order, then the `Music.Type` tracks.
const std::vector<ClipEntry>& SoundSet();

int ChannelsFor(ClipKind kind);

}  // namespace soundgen
