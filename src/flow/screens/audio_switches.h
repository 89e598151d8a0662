// The player's music and sound switches, in both widget kinds: ToggleMusic and ToggleSound on a two-state
// switch, ButtonMusicToggle and ButtonSoundToggle on a two-picture TButton.
#pragma once

#include "flow/buttons/t_button.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"

namespace tp {
class Toggle;
}

namespace flow {

// Shared by both: shows the stored state when it starts, then hands every change to Apply.
class AudioToggle : public tp::Component {
 public:
  void Start() override;
  void OnDestroy() override;

 protected:
  virtual bool Stored() const = 0;
  virtual void Apply(bool on) = 0;

 private:
  tp::Handle<tp::Toggle> toggle_;
  int listenerId_ = 0;
};

class ToggleMusic : public AudioToggle {
 protected:
  bool Stored() const override;
  void Apply(bool on) override;
};

class ToggleSound : public AudioToggle {
 protected:
  bool Stored() const override;
  void Apply(bool on) override;
};

// Shared by both: the stored state after the button's own start; a click sounds, flips, shows the picture,
// then applies the new state.
class AudioButtonToggle : public TButton {
 public:
  void Start() override;
  void OnButtonClick() override;

 protected:
  virtual bool Stored() const = 0;
  virtual void Apply(bool on) = 0;
};

class ButtonMusicToggle : public AudioButtonToggle {
 protected:
  bool Stored() const override;
  void Apply(bool on) override;
};

class ButtonSoundToggle : public AudioButtonToggle {
 protected:
  bool Stored() const override;
  void Apply(bool on) override;
};

}  // namespace flow
