// WinDialog: the level-complete card; reveals the level's stored stars one after another (or says the level was
// skipped), and leads on to the next level or home.
#pragma once

#include <vector>

#include "flow/dialogs/dialog.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sequence.h"
#include "platform/ui/text.h"

namespace flow {

class WinDialog : public Dialog {
 public:
  // The star sequence: the first star after kFirstStarDelay, then one every kStarStep seconds; each drops in
  // from kStarRise units above its place at kStarStartScale times its size and kStarStartOpacity.
  static constexpr double kFirstStarDelay = 0.5;
  static constexpr double kStarStep = 0.3;
  static constexpr float kStarTweenTime = 0.3f;
  static constexpr float kStarRise = 40;
  static constexpr float kStarStartScale = 7;
  static constexpr float kStarStartOpacity = 0.3f;

  static constexpr const char* kCompleteCaption = "Level complete";
  static constexpr const char* kSkippedCaption = "Level skipped";

  // The star pictures, left to right.
  std::vector<tp::Handle<tp::GameObject>> stars;
  tp::Handle<tp::Text> levelName;
  // Says whether the level was solved or skipped.
  tp::Handle<tp::Text> caption;
  // The row of star slots, and the mark shown in its place for a skipped level that never earned a star.
  tp::Handle<tp::GameObject> starRow;
  tp::Handle<tp::GameObject> skippedMark;

  void Start() override;
  void OnNextClick();

 private:
  tp::Sequence StarSequence();
  void RevealStar(int index);

  bool nextClicked_ = false;
};

}  // namespace flow
