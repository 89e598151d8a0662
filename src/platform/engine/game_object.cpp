/*
 * Keeps the tree of game objects and turns changes in it into life-cycle calls on their
 * components. A parent owns its children through unique_ptr while parent_ is a plain back pointer,
 * so the two must change together. Adding, moving, detaching, switching and rooting end in
 * ActivateTree or DeactivateTree when they change whether the object is active under a live scene
 * root. Transforms are stored locally, and world values are worked out up the parent chain on
 * demand, with no cache to invalidate. Edits that affect the picture report to the engine through
 * MarkDirty.
 */
#include "platform/engine/game_object.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace tp {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// The explicit order matters: members die in reverse order of declaration, which would free the
// components before the children. Handles to this object still resolve in this body, because the
// life token belongs to the base class.
GameObject::~GameObject() {
  // Children first, then our components; both are owned here.
  children_.clear();
  drawComponents_.clear();
  components_.clear();
}

// ---- hierarchy -------------------------------------------------------------------------------------------------

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
  GameObject* raw = child.get();
  if (child->parent_) {
    raw->SetParent(this);
    return raw;
  }
  child->parent_ = this;
  children_.push_back(std::move(child));
  Engine::MarkDirty();
  if (raw->activeInHierarchy()) ActivateTree(raw);
  return raw;
}

GameObject* GameObject::CreateChild(std::string name) { return AddChild(std::make_unique<GameObject>(std::move(name))); }

std::unique_ptr<GameObject> GameObject::Detach() {
  if (!parent_) return nullptr;
  // Read while still linked: without a parent, an ordinary node can no longer reach a scene root
  // and would count as inactive.
  bool wasActive = activeInHierarchy();
  if (wasActive) DeactivateTree(this);
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == this; });
  // Ownership has to leave the list before the erase, or erasing the slot would delete this
  // object.
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  Engine::MarkDirty();
  return self;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays, int index) {
  // A null parent is ignored; Detach is the way out of a tree. With the parent unchanged, only a
  // non-negative index has an effect, as a reorder.
  if (!newParent || newParent == parent_) {
    if (newParent == parent_ && index >= 0) SetSiblingIndex(index);
    return;
  }
  // Taken before the unlinking, since it depends on the old parent chain. With unrotated, unscaled
  // parents, local (10, 5) under a parent at (100, 50) is (110, 55) here, and becomes local (80,
  // 55) under a new parent at (30, 0).
  Vec3 world = position();
  bool wasActive = activeInHierarchy();
  std::unique_ptr<GameObject> self;
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == this; });
    self = std::move(*it);
    siblings.erase(it);
  }
  parent_ = newParent;
  auto& dest = newParent->children_;
  if (index < 0 || index >= static_cast<int>(dest.size())) dest.push_back(std::move(self));
  else dest.insert(dest.begin() + index, std::move(self));
  // Only the position is preserved; rotation and scale stay as local values and follow the new
  // parent. This runs before activation so that Awake already sees the final place.
  if (worldPositionStays) SetPosition(world);
  // Life-cycle calls run only when activity really changes, so a move between two active parents
  // disturbs no component.
  bool nowActive = activeInHierarchy();
  if (wasActive && !nowActive) DeactivateTree(this);
  if (!wasActive && nowActive) ActivateTree(this);
  Engine::MarkDirty();
}

int GameObject::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return static_cast<int>(i);
  return 0;
}

// The index counts positions after this object has been taken out. In A, B, C, D, moving A to 2
// gives B, C, A, D; moving it to 3 meets a list of three and puts it last, as a negative index
// does.
void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  int from = GetSiblingIndex();
  std::unique_ptr<GameObject> self = std::move(s[static_cast<size_t>(from)]);
  s.erase(s.begin() + from);
  if (index < 0 || index >= static_cast<int>(s.size())) s.push_back(std::move(self));
  else s.insert(s.begin() + index, std::move(self));
  Engine::MarkDirty();
}

// Walks down one name at a time and never backtracks: among siblings with the same name, only the
// first not pending destruction is searched. An empty path returns this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Leading, trailing and doubled slashes are skipped, so "Panel//Play" finds the same object as
    // "Panel/Play".
    if (part.empty()) continue;
    const GameObject* next = nullptr;
    for (const auto& c : node->children_)
      if (c->name_ == part && !c->pendingDestroy_) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    node = next;
  }
  return const_cast<GameObject*>(node);
}

std::string GameObject::Path() const {
  // The top contributes no name, so a Play under Panel under the root gives "Panel/Play", which
  // Find on that root accepts.
  if (!parent_ || sceneRoot_) return "";
  std::string up = parent_->Path();
  return up.empty() ? name_ : up + "/" + name_;
}

// ---- activity ----------------------------------------------------------------------------------------------------

bool GameObject::pausedInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o->pauseCount_ > 0) return true;
  return false;
}

// The scene root must be switched on too, because its own flag is tested before the root test ends
// the walk.
bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->activeSelf_) return false;
    if (o->sceneRoot_) return true;
  }
  return false;  // a detached tree (a template being built) runs no life cycle
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  bool nowActive = activeInHierarchy();
  Engine::MarkDirty();
  if (!wasActive && nowActive) ActivateTree(this);
  if (wasActive && !nowActive) {
    activeSelf_ = true;  // let the subtree see itself as active while it is told about the change
    DeactivateTree(this);
    activeSelf_ = false;
  }
}

void GameObject::SetSceneRoot(bool isRoot) {
  if (sceneRoot_ == isRoot) return;
  if (isRoot) {
    // The flag is set before activating and, in the other branch, cleared after deactivating,
    // because activeInHierarchy needs it. The callbacks thus see the tree as live in both
    // directions.
    sceneRoot_ = true;
    if (activeInHierarchy()) ActivateTree(this);
  } else {
    if (activeInHierarchy()) DeactivateTree(this);
    sceneRoot_ = false;
  }
}

// Lists parents before their children and skips a switched-off object with its whole subtree. It
// looks only at activeSelf_, so it also works after SetParent has moved the tree under an inactive
// parent.
void GameObject::CollectActive(std::vector<GameObject*>& out) {
  if (!activeSelf_) return;
  out.push_back(this);
  for (auto& c : children_) c->CollectActive(out);
}

void GameObject::ActivateTree(GameObject* top) {
  // Awake for the whole tree first, so every component exists and is set up before any OnEnable.
  std::vector<GameObject*> objects;
  top->CollectActive(objects);
  // Callbacks may destroy components or switch objects off, so handles are collected up front and
  // each is checked again just before its call.
  std::vector<Handle<Component>> comps;
  for (GameObject* o : objects)
    for (auto& c : o->components_) comps.emplace_back(c.get());
  for (auto& h : comps)
    if (Component* c = h.get(); c && c->gameObject_->activeInHierarchy()) c->RunAwake();
  for (auto& h : comps)
    if (Component* c = h.get(); c && c->gameObject_->activeInHierarchy()) c->RunEnable();
}

void GameObject::DeactivateTree(GameObject* top) {
  std::vector<GameObject*> objects;
  top->CollectActive(objects);
  std::vector<Handle<Component>> comps;
  for (GameObject* o : objects)
    for (auto& c : o->components_) comps.emplace_back(c.get());
  for (auto& h : comps)
    if (Component* c = h.get()) {
      c->RunDisable();
      c->StopAllSequences();  // sequences end with their object's activity
    }
}

// ---- components --------------------------------------------------------------------------------------------------

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  // The roles are read once here, so a component must have them set by the time it is attached.
  if (raw->drawRoles_) {
    drawComponents_.push_back(raw);
    drawRoles_ |= raw->drawRoles_;
  }
  // On an active object both calls finish before AddComponent returns; otherwise they wait for
  // ActivateTree.
  if (activeInHierarchy()) {
    raw->RunAwake();
    raw->RunEnable();
  }
}

Component* GameObject::FirstDrawComponent(DrawRoles role) const {
  // drawRoles_ is the union of the roles of the attached components, so a missing bit rules out a
  // match without a search.
  if (!(drawRoles_ & role)) return nullptr;
  for (Component* c : drawComponents_)
    if ((c->drawRoles_ & role) && !c->destroyed_) return c;
  return nullptr;
}

void GameObject::RemoveComponent(const Component* c) {
  if (c->drawRoles_) {
    drawComponents_.erase(std::remove(drawComponents_.begin(), drawComponents_.end(), c), drawComponents_.end());
    // Rebuilt from the remaining components, since another one may share a role with the one
    // leaving; clearing its bits alone would hide that one.
    drawRoles_ = 0;
    for (const Component* d : drawComponents_) drawRoles_ |= d->drawRoles_;
  }
  components_.erase(std::remove_if(components_.begin(), components_.end(), [&](const auto& p) { return p.get() == c; }),
                    components_.end());
}

// ---- transform -----------------------------------------------------------------------------------------------

void GameObject::SetLocalPosition(Vec3 p) {
  if (localPosition_ == p) return;
  localPosition_ = p;
  Engine::MarkDirty(*this);
}

void GameObject::SetLocalScale(Vec3 s) {
  if (localScale_ == s) return;
  localScale_ = s;
  Engine::MarkDirty(*this);
}

void GameObject::SetLocalRotation(float degrees) {
  if (rotation_ == degrees) return;
  rotation_ = degrees;
  Engine::MarkDirty(*this);
}

// A scene root yields the identity, so its own local transform never shifts the canvas. The top of
// a detached tree uses its local matrix instead.
Affine GameObject::WorldMatrix() const {
  if (!parent_ || sceneRoot_) return sceneRoot_ ? Affine{} : LocalMatrix();
  return parent_->WorldMatrix() * LocalMatrix();
}

Vec3 GameObject::position() const {
  Affine m = WorldMatrix();
  return {m.tx, m.ty, localPosition_.z};
}

void GameObject::SetPosition(Vec3 canvasPosition) {
  if (!parent_ || sceneRoot_) {
    SetLocalPosition(canvasPosition);
    return;
  }
  // Undoes the parent's whole transform to find the local point. The matrix covers x and y only,
  // so z passes through unchanged, matching position().
  Vec2 local = parent_->WorldMatrix().Inverse().Apply(canvasPosition.xy());
  SetLocalPosition({local.x, local.y, canvasPosition.z});
}

void GameObject::SetSize(Vec2 s) {
  if (size_ == s) return;
  size_ = s;
  Engine::MarkDirty();
}

void GameObject::SetPivot(Vec2 p) {
  if (pivot_ == p) return;
  pivot_ = p;
  Engine::MarkDirty();
}

// The placement is computed once from the parent's current size and pivot, so a later resize needs
// another call. With a 200 by 100 parent, pivot (0.5, 0.5), anchor (1, 0) and offset (-10, 10),
// the result is (90, -40).
void GameObject::SetAnchored(Vec2 anchor, Vec2 offset) {
  Vec2 parentSize = parent_ ? parent_->size_ : Vec2{};
  Vec2 parentPivot = parent_ ? parent_->pivot_ : Vec2{0.5f, 0.5f};
  SetLocalPosition({(anchor.x - parentPivot.x) * parentSize.x + offset.x,
                    (anchor.y - parentPivot.y) * parentSize.y + offset.y, localPosition_.z});
}

// ---- free functions ----------------------------------------------------------------------------------------------

GameObject* Instantiate(const Template& t, GameObject* parent) {
  if (!parent) return nullptr;
  return parent->AddChild(t());
}

// An object already pending is not queued twice, and without a current engine the call does
// nothing.
void Destroy(GameObject* object) {
  if (!object || object->pendingDestroy()) return;
  if (Engine* e = Engine::current()) e->QueueDestroy(object);
}

void Destroy(Component* component) {
  if (!component) return;
  if (Engine* e = Engine::current()) e->QueueDestroy(component);
}

}  // namespace tp
