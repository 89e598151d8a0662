// GameObject: a named node of the scene tree with a transform, a UI rect, owned children and components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/transform.h"
#include "platform/engine/vec.h"

namespace tp {

class GameObject : public Lifetime {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // ---- hierarchy -----------------------------------------------------------------------------------------
  GameObject* parent() const { return parent_; }
  GameObject* AddChild(std::unique_ptr<GameObject> child);
  GameObject* CreateChild(std::string name);
  // Moves this object (and its ownership) under `newParent`, at `index` (-1: last).
  void SetParent(GameObject* newParent, bool worldPositionStays = false, int index = -1);
  // Takes this object out of its parent; the caller owns it. Life-cycle: it counts as deactivated.
  std::unique_ptr<GameObject> Detach();
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int i) const { return children_[static_cast<size_t>(i)].get(); }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  // A child by a path of names ("Panel/Buttons/Play"); nullptr when any step is missing.
  GameObject* Find(std::string_view path) const;
  // The path of names from the scene root down to this object.
  std::string Path() const;

  // ---- activity --------------------------------------------------------------------------------------------
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool isSceneRoot() const { return sceneRoot_; }
  // Marks this tree as a live scene root (the engine does this); its active objects run their life cycle.
  void SetSceneRoot(bool isRoot);
  bool pendingDestroy() const { return pendingDestroy_; }

  // ---- clock -----------------------------------------------------------------------------------------------
  // A paused subtree's clock stands still: its tweens and its components' sequences (timed waits included) do
  // not advance, and go on where they were once every Pause has had its Resume. Updates and input still run.
  void Pause() { ++pauseCount_; }
  void Resume() {
    if (pauseCount_ > 0) --pauseCount_;
  }
  // This object or one above it is paused.
  bool pausedInHierarchy() const;

  // ---- components ----------------------------------------------------------------------------------------
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The first component with `role` that is not being destroyed; nullptr when there is none.
  Component* FirstDrawComponent(DrawRoles role) const;
  // Calls f(component) for each component with `role`, in component order; an object without one costs a test.
  template <class F>
  void ForEachDrawComponent(DrawRoles role, F&& f) const {
    if (!(drawRoles_ & role)) return;
    for (Component* c : drawComponents_)
      if (c->drawRoles() & role) f(c);
  }

  // ---- transform (local to the parent's pivot point, canvas units; y up) --------------------------------
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  float localRotation() const { return rotation_; }  // degrees about z, counter-clockwise
  void SetLocalRotation(float degrees);
  Affine LocalMatrix() const { return Affine::Compose(localPosition_, rotation_, localScale_); }
  Affine WorldMatrix() const;
  // Position in canvas space (the scene root's frame).
  Vec3 position() const;
  void SetPosition(Vec3 canvasPosition);

  // ---- rect (UI): size and pivot; the object's position is where its pivot sits -------------------------
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s);
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 p);
  // The rect in the object's own frame: lower-left corner and size.
  Vec2 RectMin() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y}; }
  // Places this object so its pivot sits at `anchor` of the parent's rect (0..1 each way) plus `offset`.
  void SetAnchored(Vec2 anchor, Vec2 offset = {});

 private:
  friend class Component;
  friend class Engine;

  void AttachComponent(std::unique_ptr<Component> c);
  // Takes a destroyed component off this object and frees it.
  void RemoveComponent(const Component* c);
  static void ActivateTree(GameObject* top);
  static void DeactivateTree(GameObject* top);
  void CollectActive(std::vector<GameObject*>& out);

  std::string name_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Component*> drawComponents_;  // a subset of components_
  DrawRoles drawRoles_ = 0;
  bool activeSelf_ = true;
  bool sceneRoot_ = false;
  bool pendingDestroy_ = false;
  int pauseCount_ = 0;
  Vec3 localPosition_{};
  Vec3 localScale_{1, 1, 1};
  float rotation_ = 0;
  Vec2 size_{};
  Vec2 pivot_{0.5f, 0.5f};
};

// A template ("prefab"): a factory that builds a detached object tree.
using Template = std::function<std::unique_ptr<GameObject>()>;

// Makes a copy of the template under `parent` (its life cycle starts if the parent is active).
GameObject* Instantiate(const Template& t, GameObject* parent);

// Deferred destruction: the object (or component) is removed at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);

// ---- template definitions ----------------------------------------------------------------------------------

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  AttachComponent(std::move(c));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy() && parent_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_) {
    if (!includeInactive && !child->activeSelf()) continue;
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  std::function<void(const GameObject*)> walk = [&](const GameObject* o) {
    for (const auto& c : o->components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (const auto& child : o->children_)
      if (includeInactive || child->activeSelf()) walk(child.get());
  };
  walk(this);
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace tp
