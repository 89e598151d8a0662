// DialogOverlay: follows the controller's two notices and switches off at every scene load.
#include "flow/dialogs/dialog_overlay.h"

#include "platform/engine/engine.h"

namespace flow {

// An image assigned beforehand wins; the lookup on this object is only the fallback.
void DialogOverlay::Awake() {
  if (!overlay) overlay = GetComponent<tp::Image>();
}

void DialogOverlay::Start() {
  DialogController* c = DialogController::instance.get();
  if (!c) return;
  controller_ = c;
  openedListener_ = c->onDialogsOpened.AddListener(tp::WhileAlive(this, [](DialogOverlay& o) { o.SetOn(true); }));
  closedListener_ = c->onDialogsClosed.AddListener(tp::WhileAlive(this, [](DialogOverlay& o) { o.SetOn(false); }));
}

void DialogOverlay::OnEnable() {
  tp::Engine* engine = tp::Engine::current();
  if (!engine) return;
  sceneListener_ =
      engine->scenes().AddSceneLoadedListener(tp::WhileAlive(this, [](DialogOverlay& o, int) { o.SetOn(false); }));
}

void DialogOverlay::OnDisable() {
  if (tp::Engine* engine = tp::Engine::current(); engine && sceneListener_)
    engine->scenes().RemoveSceneLoadedListener(sceneListener_);
  // Zero stands for "not subscribed"; OnDisable tests it before removing anything.
  sceneListener_ = 0;
}

void DialogOverlay::OnDestroy() {
  if (DialogController* c = controller_.get()) {
    c->onDialogsOpened.RemoveListener(openedListener_);
    c->onDialogsClosed.RemoveListener(closedListener_);
  }
}

void DialogOverlay::SetOn(bool on) {
  if (tp::Image* image = overlay.get()) image->SetEnabled(on);
}

}  // namespace flow
