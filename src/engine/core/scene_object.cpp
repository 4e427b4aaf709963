/*
 * Builds objects, attaches components and carries changes of activity down the tree. Create links
 * an object to its parent, and Instantiate then fills it from a template. A change of activity
 * goes over the branch twice: markActive sets the flags, then notifyActive stops routines where
 * needed and lets each component bring its hooks up to date.
 */
#include "engine/core/scene_object.h"

#include "engine/core/world.h"

namespace Engine {
namespace {

SceneObject* findAmong(std::span<Transform* const> transforms,
                       const std::function<bool(SceneObject&)>& matches) {
  for (const Transform* transform : transforms) {
    SceneObject& object = transform->sceneObject();
    // Skips the whole branch, since nothing below an inactive object is active.
    if (!object.activeSelf()) continue;
    if (matches(object)) return &object;
    if (SceneObject* found = findAmong(transform->children(), matches)) return found;
  }
  return nullptr;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
  // The constructor is private, out of reach of make_unique.
  SceneObject& object = World::store(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
  object.mTransform.mParent = parent;
  object.mTransform.siblings().push_back(&object.mTransform);
  // Needs the parent set: under an inactive parent the new object starts inactive.
  object.markActive();
  return object;
}

SceneObject& SceneObject::AddChild(const Template& recipe) { return Instantiate(recipe, &mTransform); }

void SceneObject::SetActive(bool active) {
  mbActiveSelf = active;
  updateActive();
}

SceneObject* SceneObject::Find(std::string_view name) {
  return FindIf([&name](const SceneObject& object) { return object.name() == name; });
}

SceneObject* SceneObject::FindIf(const std::function<bool(SceneObject&)>& matches) {
  return findAmong(World::roots(), matches);
}

void SceneObject::adopt(std::unique_ptr<Component> component, uint8_t frameHooks) {
  component->mSceneObject = this;
  component->mTransform = &mTransform;
  component->miFrameHooks = frameHooks;
  // The component lives on the heap, so this reference outlasts growth of the vector if OnAttached
  // adds another.
  Component& added = *maComponents.emplace_back(std::move(component));
  added.OnAttached();
  World::added(added);
}

void SceneObject::parentChanged() {
  updateActive();
  for (size_t i = 0; i < maComponents.size(); ++i) Guarded([&] { maComponents[i]->OnParentChanged(); });
}

void SceneObject::updateActive() {
  // Switching on an object under an inactive parent stops here: only its own switch changes, and
  // no hook runs.
  if (mbActiveInHierarchy == (mbActiveSelf && (!parent() || parent()->mbActiveInHierarchy))) return;
  // The whole branch is marked first, so that every hook sees the new state everywhere.
  markActive();
  notifyActive();
}

void SceneObject::markActive() {
  mbActiveInHierarchy = mbActiveSelf && (!parent() || parent()->mbActiveInHierarchy);
  for (const Transform* child : mTransform.children()) child->sceneObject().markActive();
}

// Hooks may add components and children, hence the indices.
void SceneObject::notifyActive() {
  for (size_t i = 0; i < maComponents.size(); ++i) {
    // Disabling a component alone leaves its routines running; the object's deactivation ends
    // them, before OnDisable.
    if (!mbActiveInHierarchy) maComponents[i]->StopAllRoutines();
    maComponents[i]->updateRunning();
  }
  for (int i = 0; i < mTransform.childCount(); ++i) mTransform.Child(i).sceneObject().notifyActive();
}

SceneObject& Instantiate(const Template& recipe, Transform* parent) {
  if (!recipe) throw MissingObjectError("missing object: an empty template was instantiated");
  SceneObject& object = SceneObject::Create(recipe.name, parent);
  // Set before assembly, so that OnAttached can already read recipe().
  object.mRecipe = recipe;
  World::Assemble([&] { recipe.assemble(object); });
  return object;
}

void Destroy(SceneObject& object) { World::DestroyLater(object); }
void Destroy(Component& component) { World::DestroyLater(component); }

}  // namespace Engine
