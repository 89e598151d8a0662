// flow::SetMusic: the alternating choice of the background track.
#include "flow/marlune_utils.h"

#include "flow/music.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"

namespace flow {

// Picks track 1 or 2 and hands it to the player; the choice and its time are recorded even when no
// player exists.
void SetMusic() {
  const double now = tp::Time::time();
  if (lastMusicIndex == 0) {
    lastMusicIndex = tp::Random::Range(1, 3);
  } else if (now - lastMusicTime > kMusicKeepSeconds) {
    // Swaps the two: 3 - 1 = 2, 3 - 2 = 1.
    lastMusicIndex = 3 - lastMusicIndex;
  } else {
    return;
  }
  if (Music::instance) Music::instance->Play(static_cast<Music::Type>(lastMusicIndex));
  lastMusicTime = now;
}

}  // namespace flow
