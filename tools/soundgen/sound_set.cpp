// The list of every clip the game plays: file name, kind, the limits the check holds it to, and its renderer.
#include "sound_set.h"

#include "effects.h"
#include "music.h"

namespace soundgen {

const std::vector<ClipEntry>& SoundSet() {
  static const std::vector<ClipEntry> set = {
      {"button_default.wav", ClipKind::Effect, 0.15, 0.6, ButtonDefault},
      {"slide.wav", ClipKind::Effect, 0.12, 0.5, Slide},
      {"win.wav", ClipKind::Effect, 0.8, 2.5, Win},
      {"get_star.wav", ClipKind::Effect, 0.4, 1.5, GetStar},
      {"ball_end.wav", ClipKind::Effect, 0.15, 0.6, BallEnd},
      {"star1.wav", ClipKind::Effect, 0.4, 1.5, Star1},
      {"star2.wav", ClipKind::Effect, 0.4, 1.5, Star2},
      {"star3.wav", ClipKind::Effect, 0.4, 1.5, Star3},
      {"background1.wav", ClipKind::Music, 32.0, 48.0, Background1},
      {"background2.wav", ClipKind::Music, 32.0, 48.0, Background2},
  };
  return set;
}

int ChannelsFor(ClipKind kind) { return kind == ClipKind::Music ? 2 : 1; }

}  // namespace soundgen
