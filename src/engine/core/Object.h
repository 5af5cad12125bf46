#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wk {

// A named node of the scene tree: a place, a set of components, and children.
// Objects are made by AddChild and Instantiate, and their parents own them.
class Object final : public Tracked {
 public:
  std::string name;
  Vec2 localPosition{0, 0};
  float localRotation = 0;
  Vec2 localScale{1, 1};
  // Where the interface's layout puts the object; `localPosition` counts from here, and so stays free for animation.
  Vec2 layoutPosition{0, 0};

  ~Object();

  // From this object's own space to the world's, or to the screen's below a canvas.
  Affine Transform() const;
  Vec2 Position() const;
  void SetPosition(Vec2 position);
  float Rotation() const;
  void SetRotation(float degrees);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Null for the two roots of the world.
  Object* Parent() const { return parent_; }
  // Keeps the local position; the object becomes the last child.
  void SetParent(Object& parent);
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& Child(int index) const { return *children_.at(index); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // The first descendant of that name, depth first, active or not.
  Object* Find(std::string_view descendant) const;
  bool IsWithin(const Object& ancestor) const;
  std::string Path() const;

  // Below an active parent the child is active at once, and each component wakes as it is added.
  Object& AddChild(std::string childName);
  // Builds the child's whole tree while it is inactive, then activates it (unless `build` switched it off).
  Object& AddChild(std::string childName, const std::function<void(Object&)>& build);

  // Takes effect at the end of the frame.
  void Destroy();
  // Hides the children now and destroys them at the end of the frame.
  void DestroyChildren();
  void KeepAcrossScenes();

  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    using Inherited = void (Component::*)();
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Component& base = added;
    base.hasFixedUpdate_ = !requires { requires std::same_as<decltype(&T::FixedUpdate), Inherited>; };
    base.hasUpdate_ = !requires { requires std::same_as<decltype(&T::Update), Inherited>; };
    base.hasLateUpdate_ = !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; };
    Attach(std::move(component));
    return added;
  }

  // The first component of that class, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // Like Get, where its absence is a defect.
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

  // These three look at this object too, and at inactive ones.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      found = (*child)->GetInChildren<T>();
    }
    return found;
  }

  template <class T>
  std::vector<Handle<T>> AllInChildren() const {
    std::vector<Handle<T>> all;
    for (const Handle<Component>& component : AllComponents()) {
      if (auto* found = dynamic_cast<T*>(component.Get())) all.emplace_back(found);
    }
    return all;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class World;
  using ComponentList = std::vector<Handle<Component>>;

  Object(std::string objectName, Object* parent);

  void Attach(std::unique_ptr<Component> component);
  void Build(const std::function<void(Object&)>& build);
  void RefreshActivity();
  void SpreadActivity(bool active, ComponentList& affected);
  ComponentList AllComponents() const;
  void CollectComponents(ComponentList& list) const;
  std::unique_ptr<Object> Detach();
  void DestroyNow();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  Object* parent_;
  bool activeSelf_ = true;
  bool activeInHierarchy_;
  // Held inactive while it is being built or taken apart.
  bool held_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
};

void ReportException(const Object& where, const std::exception& exception);

// Runs a hook, click or callback; an exception is logged as a fault with the object's path and goes no further.
template <class Call>
void Guarded(const Object& where, Call&& call) {
  try {
    call();
  } catch (const std::exception& exception) {
    ReportException(where, exception);
  }
}

}  // namespace wk
