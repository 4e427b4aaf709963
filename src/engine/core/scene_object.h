// A named thing in the scene: a transform, components and children. Also how to make, find and destroy one.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/errors.h"
#include "engine/core/transform.h"

namespace Engine {

// A recipe for an object: it adds components and children to an empty one and sets their values.
struct Template {
  std::string name;
  std::function<void(SceneObject&)> assemble;

  explicit operator bool() const { return bool(assemble); }
};

class SceneObject final : public Object {
 public:
  // A new, empty, active object, at the scene's root unless a parent is given.
  static SceneObject& Create(std::string name, Transform* parent = nullptr);
  SceneObject& AddChild(std::string name) { return Create(std::move(name), &mTransform); }
  SceneObject& AddChild(const Template& recipe);

  const std::string& name() const { return msName; }
  void setName(std::string_view name) { msName = name; }
  Transform& transform() { return mTransform; }
  const Transform& transform() const { return mTransform; }
  SceneObject* parent() const { return mTransform.parent() ? &mTransform.parent()->sceneObject() : nullptr; }
  // What the object was made from; empty if it was put together by hand.
  const Template& recipe() const { return mRecipe; }

  bool activeSelf() const { return mbActiveSelf; }
  bool activeInHierarchy() const { return mbActiveInHierarchy; }
  void SetActive(bool active);
  // Keeps this root object and its children when another scene is loaded.
  void KeepAcrossScenes() { mbKeptAcrossScenes = true; }

  // While a scene or template is being assembled the hooks wait until it is whole; otherwise OnCreate and
  // OnEnable run before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    adopt(std::move(component), Component::frameHooksOf<T>());
    return added;
  }
  std::span<const std::unique_ptr<Component>> components() const { return maComponents; }

  // The first component that is a T (which may be an interface), or null.
  template <class T>
  T* Get() const {
    for (const auto& component : maComponents) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // As Get, but its absence is an error.
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) ThrowMissingObject(typeid(T*));
    return *found;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    for (const auto& component : maComponents) {
      if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
    }
    return all;
  }
  // Searches this object, then its descendants depth first, active or not.
  template <class T>
  T* GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const Transform* child : mTransform.children()) {
      if (T* found = child->sceneObject().GetInChildren<T>()) return found;
    }
    return nullptr;
  }
  // Searches this object, then its ancestors.
  template <class T>
  T* GetInParents() const {
    if (T* found = Get<T>()) return found;
    return parent() ? parent()->GetInParents<T>() : nullptr;
  }

  // Searches among the active objects of the scene, depth first.
  static SceneObject* Find(std::string_view name);
  static SceneObject* FindIf(const std::function<bool(SceneObject&)>& matches);
  template <class T>
  static T* FindComponent() {
    const SceneObject* found = FindIf([](SceneObject& object) { return object.Get<T>() != nullptr; });
    return found ? found->Get<T>() : nullptr;
  }
  template <class T>
  static std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> all;
    FindIf([&](SceneObject& object) {
      for (const Ref<T>& component : object.GetAll<T>()) all.push_back(component);
      return false;
    });
    return all;
  }

  uint8_t layer = 0;  // 0 to 31; ray casts choose among layers.

 private:
  friend class Transform;
  friend class World;
  friend SceneObject& Instantiate(const Template& recipe, Transform* parent);

  explicit SceneObject(std::string name) : msName(std::move(name)), mTransform(*this) {}
  void adopt(std::unique_ptr<Component> component, uint8_t frameHooks);
  void parentChanged();
  void updateActive();
  void markActive();
  void notifyActive();

  std::string msName;
  Transform mTransform;
  std::vector<std::unique_ptr<Component>> maComponents;
  Template mRecipe;
  size_t miStorageIndex = 0;
  bool mbActiveSelf = true;
  bool mbActiveInHierarchy = true;
  bool mbKeptAcrossScenes = false;
};

// Assembles the template whole, under `parent` if given, then runs its OnCreate and OnEnable hooks.
SceneObject& Instantiate(const Template& recipe, Transform* parent = nullptr);
// The same, answering with the T on the new object.
template <class T>
T& Instantiate(const Template& recipe, Transform* parent = nullptr) {
  return Instantiate(recipe, parent).Require<T>();
}

// Both wait for the end of the frame; until then the thing works as before.
void Destroy(SceneObject& object);
void Destroy(Component& component);
// An empty handle is ignored.
template <class T>
void Destroy(const Ref<T>& thing) {
  if (thing) Destroy(*thing);
}

}  // namespace Engine
