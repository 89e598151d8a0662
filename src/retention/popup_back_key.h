// The back key over the reward and retention pop-ups: it closes the topmost one as its close, "No thanks" or
// Stay button would, never as a claim or a paid action. A pop-up whose only ways out are claims (the
// welcome gift, offline earnings, rubies added), or whose close button has not come in yet, keeps the key and
// stays; the screen beneath never sees it while a pop-up is up.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handle.h"

namespace retention {

// This frame's answer: closes the topmost pop-up when its way out is there and says whether a pop-up was up.
// Asked again in the same frame it gives the same result and closes nothing more, so every listener may ask.
bool PopUpsAnswerBackKey();

// Asks every frame, so the key reaches the pop-ups on screens where nothing else watches it (the loading
// screen); publishes the answer to the screens below.
class PopUpBackKey : public tp::Component {
 public:
  static inline tp::InstanceRef<PopUpBackKey> instance;

  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;
};

}  // namespace retention
