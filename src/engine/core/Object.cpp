/*
 * Keeps the scene tree: who owns whom, where things are, and which objects are active. A change of
 * activity passes through RefreshActivity, which updates the flags of the affected branch and then
 * wakes, stops and refreshes its components through handles. Build and DestroyNow use `held_` to
 * keep a branch inactive while it is put together or taken apart. Destroy only queues the object
 * with the World, while DestroyNow does the actual work.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <boost/core/demangle.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace wk {

Object::Object(std::string objectName, Object* parent)
    : name(std::move(objectName)), parent_(parent), activeInHierarchy_(!parent || parent->activeInHierarchy_) {}

Object::~Object() = default;

Affine Object::Transform() const {
  const Affine local = Affine::Of(layoutPosition + localPosition, localRotation, localScale);
  // The world's roots never move.
  return parent_ && parent_->parent_ ? parent_->Transform() * local : local;
}

Vec2 Object::Position() const {
  Vec2 position = layoutPosition + localPosition;
  // Stops below the root, as Transform does.
  for (const Object* above = parent_; above && above->parent_; above = above->parent_) {
    const Vec2 shift = above->layoutPosition + above->localPosition;
    // Without rotation a scale and a shift are enough: x = 2 under scale 3 and shift 1 gives 7.
    position = above->localRotation == 0 ? position * above->localScale + shift
                                         : Affine::Of(shift, above->localRotation, above->localScale).Point(position);
  }
  return position;
}

void Object::SetPosition(Vec2 position) {
  // Under a parent scaled to zero the inverse maps every point to (0, 0), so the requested
  // position is lost.
  if (parent_ && parent_->parent_) position = parent_->Transform().Inverse().Point(position);
  localPosition = position - layoutPosition;
}

// A plain sum that is not wrapped: 350 below a parent at 20 gives 370.
float Object::Rotation() const { return localRotation + (parent_ ? parent_->Rotation() : 0); }

void Object::SetRotation(float degrees) { localRotation = degrees - (parent_ ? parent_->Rotation() : 0); }

void Object::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActivity();
}

// The flags of the whole tree change first and the hooks run afterwards, each checking again whether it is still due,
// because any of them may switch objects on or off.
void Object::RefreshActivity() {
  const bool active = activeSelf_ && !held_ && (!parent_ || parent_->activeInHierarchy_);
  if (active == activeInHierarchy_) return;

  ComponentList affected;
  SpreadActivity(active, affected);
  // Serials grow as components are attached, so hooks run in that order, whatever the place in the
  // tree.
  std::ranges::sort(affected, {}, [](const Handle<Component>& component) { return component->serial_; });
  // A pass of its own, so that every Awake comes before the first OnEnable, and routines are
  // stopped before any OnDisable.
  for (const auto& component : affected) active ? component->Wake() : component->StopAllRoutines();
  for (const auto& component : affected) component->Refresh();
}

void Object::SpreadActivity(bool active, ComponentList& affected) {
  activeInHierarchy_ = active;
  for (const auto& component : components_) affected.emplace_back(*component);
  for (const auto& child : children_) {
    // A child that is switched off or held is inactive either way, so its whole branch is left
    // out.
    if (child->activeSelf_ && !child->held_) child->SpreadActivity(active, affected);
  }
}

void Object::SetParent(Object& parent) {
  // IsWithin counts the object itself too. Without this check a branch could end up owning itself,
  // cut off from the tree.
  if (parent.IsWithin(*this)) throw std::logic_error("Cannot put " + Path() + " inside itself");
  parent.children_.push_back(Detach());
  parent_ = &parent;
  RefreshActivity();
}

std::unique_ptr<Object> Object::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  std::unique_ptr<Object> self = Detach();
  // The object is already out of the list here, so among three siblings the valid places are 0 to
  // 2, and an index of 9 means last.
  parent_->children_.insert(parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

Object* Object::Find(std::string_view descendant) const {
  for (const auto& child : children_) {
    if (child->name == descendant) return child.get();
    if (Object* found = child->Find(descendant)) return found;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

Object& Object::AddChild(std::string childName) {
  return *children_.emplace_back(new Object(std::move(childName), this));
}

Object& Object::AddChild(std::string childName, const std::function<void(Object&)>& build) {
  Object& child = AddChild(std::move(childName));
  child.Build(build);
  return child;
}

void Object::Build(const std::function<void(Object&)>& build) {
  // With the flag down, children added by `build` start inactive and their components do not wake.
  // The refresh at the end then activates the whole tree in one go, or does nothing if `build`
  // switched the object off or the parent is inactive.
  held_ = true;
  activeInHierarchy_ = false;
  build(*this);
  held_ = false;
  RefreshActivity();
}

void Object::Attach(std::unique_ptr<Component> component) {
  static std::uint64_t created = 0;
  Component& added = *components_.emplace_back(std::move(component));
  added.owner_ = this;
  added.serial_ = ++created;
  // Wake first, since Refresh ignores a component that is not awake. Under an inactive object
  // neither has any effect until RefreshActivity reaches it.
  added.Wake();
  added.Refresh();
}

Object::ComponentList Object::AllComponents() const {
  ComponentList list;
  CollectComponents(list);
  return list;
}

void Object::CollectComponents(ComponentList& list) const {
  for (const auto& component : components_) list.emplace_back(*component);
  for (const auto& child : children_) child->CollectComponents(list);
}

void Object::Destroy() { World::Get().doomedObjects_.emplace_back(this); }

void Object::DestroyChildren() {
  // Goes by index and reads the count anew each time, because hooks run by SetActive may change
  // the list.
  for (int i = 0; i < ChildCount(); ++i) {
    Child(i).Destroy();
    Child(i).SetActive(false);
  }
}

void Object::KeepAcrossScenes() {
  Object& persistent = World::Get().PersistentRoot();
  // An object already below the persistent root keeps its place and parent.
  if (!IsWithin(persistent)) SetParent(persistent);
}

void Object::DestroyNow() {
  // Holding the object makes its whole tree inactive first, so the OnDisable hooks of live
  // components run before the first OnDestroy.
  held_ = true;
  RefreshActivity();
  for (const auto& component : AllComponents()) component->Finish();
  if (parent_) {
    // The returned owner is dropped at once, which deletes this object; no member may be touched
    // after this line.
    Detach();
  } else {
    // A root has no parent that owns it, so it is emptied in place, children before its own
    // components.
    children_.clear();
    components_.clear();
  }
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(Path() + " has no " + boost::core::demangle(type.name()));
}

void ReportException(const Object& where, const std::exception& exception) {
  Log::Fault("Uncaught error in {}: {}", where.Path(), exception.what());
}

}  // namespace wk
