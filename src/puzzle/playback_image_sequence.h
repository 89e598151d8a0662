// PlaybackImageSequence: plays the pictures of a resource folder one after another on an image.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/sequence.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

namespace puzzle {

class PlaybackImageSequence : public tp::Component {
 public:
  // A sprite folder and name prefix below <assets>/sprites ("ui/star_anim_"): every picture whose name
  // starts with the prefix, in name order.
  std::string folderName;
  float fps = 30;
  bool loop = true;
  bool playOnStart = true;
  float startDelay = 0;
  tp::Handle<tp::Image> image;
  std::vector<tp::SpritePtr> sprites;

  // Starts (or restarts) the frames; the first shows at once.
  void Play();
  void Stop();
  bool playing() const { return playing_; }

  void OnEnable() override;

  // The sprite names (without extension) of a folder and prefix, in name order.
  static std::vector<std::string> FrameNames(const std::string& folderAndPrefix);

 private:
  void LoadFrames();
  tp::Sequence Run(float delay);

  bool loadedFrames_ = false;
  bool playing_ = false;
  int runId_ = 0;
};

}  // namespace puzzle
