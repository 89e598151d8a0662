// Component: behaviour attached to a GameObject, with the engine's life-cycle moments and owned sequences.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/sequence.h"

namespace tp {

class GameObject;

// Which drawing bases a component derives from (bits named by the drawing code), fixed when it is made, so the
// draw walk and the redraw areas find their components without a cast per component.
using DrawRoles = std::uint8_t;

class Component : public Lifetime {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  const std::string& name() const;

  // A disabled component gets no Update; its sequences keep running until its object is deactivated.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  DrawRoles drawRoles() const { return drawRoles_; }

  // Life-cycle moments, in this order: Awake (once, when the object first becomes active), OnEnable,
  // Start (once, before the first Update), Update every frame, OnDisable, OnDestroy.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A component without its own Update does nothing per frame; after its first call the engine skips it.
  virtual void Update() { updates_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Runs `sequence` at once up to its first wait; it then resumes from the frame loop.
  void StartSequence(Sequence sequence);
  void StopAllSequences();
  bool HasSequences() const { return !sequences_.empty(); }
  // Resumes every sequence whose wait has ended; called by the engine once per frame. Under a paused object
  // nothing resumes and timed waits are held (GameObject::Pause).
  void StepSequences();

 protected:
  // For the drawing bases' constructors: the object lists the component among its drawing ones when attached.
  void AddDrawRoles(DrawRoles roles) { drawRoles_ |= roles; }

 private:
  friend class GameObject;
  friend class Engine;

  void RunAwake();
  void RunEnable();
  void RunDisable();
  void HoldSequences();

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not matched it yet
  bool started_ = false;
  bool destroyed_ = false;
  bool updates_ = true;  // false once the empty Update above ran
  std::uint64_t serial_ = 0;  // registration order, given by the engine
  bool sequenced_ = false;    // in the engine's sequence walk
  DrawRoles drawRoles_ = 0;

  std::vector<Sequence::Handle> sequences_;
  int resuming_ = 0;  // >0 while one of our sequences runs; stopping then is deferred
  bool stopRequested_ = false;
};

}  // namespace tp
