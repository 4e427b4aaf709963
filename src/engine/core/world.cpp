/*
 * Keeps the objects and drives their components from creation to release. New components come to
 * life singly or as one batch under Assemble, and are listed under each frame hook they use. The
 * frame passes walk those lists and slip in pending start steps. Destruction is queued, then done
 * in two stages: farewell hooks first, freeing afterwards. The lists hold plain pointers, so that
 * order must be kept.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "engine/core/scene_object.h"

namespace Engine {
namespace {

std::vector<std::unique_ptr<SceneObject>> saObjects;
std::vector<Transform*> saRoots;
// In creation order. Entries leave before their component is freed.
std::array<std::vector<Component*>, size_t(FrameHook::Count)> saListeners;
std::vector<Ref<Component>> saPendingStarts;
std::vector<Ref<SceneObject>> saDoomedObjects;
std::vector<Ref<Component>> saDoomedComponents;
// Set only while the outermost Assemble runs its function; added() collects into it.
std::vector<Component*>* sAssembly = nullptr;

// Keeps the order of creation, except that an object's components come before any of its descendants'.
std::vector<Component*> parentsFirst(const std::vector<Component*>& components) {
  std::unordered_set<const Component*> waiting(components.begin(), components.end());
  std::unordered_set<const SceneObject*> visited;
  std::vector<Component*> ordered;
  const auto visit = [&](const auto& self, const SceneObject* object) -> void {
    // Climbs to the root before listing anything, so a child's component added before its parent's
    // still comes out after it. The visited set lists each object once.
    if (!object || !visited.insert(object).second) return;
    self(self, object->parent());
    for (const auto& component : object->components()) {
      if (waiting.contains(component.get())) ordered.push_back(component.get());
    }
  };
  for (const Component* component : components) visit(visit, &component->sceneObject());
  return ordered;
}

}  // namespace

std::vector<Transform*>& World::roots() { return saRoots; }

int World::objectCount() { return int(saObjects.size()); }

SceneObject& World::store(std::unique_ptr<SceneObject> object) {
  // Lets release() find the slot without a search.
  object->miStorageIndex = saObjects.size();
  return *saObjects.emplace_back(std::move(object));
}

void World::Assemble(const std::function<void()>& assemble) {
  // A nested call joins the outer batch, whose end brings everything to life.
  if (sAssembly) return assemble();
  std::vector<Component*> components;
  {
    // Resets the pointer even if the function throws, and before bringToLife, so components added
    // by OnCreate come to life at once.
    struct Scope {
      ~Scope() { sAssembly = nullptr; }
    } const scope;
    sAssembly = &components;
    assemble();
  }
  bringToLife(parentsFirst(components));
}

void World::added(Component& component) {
  sAssembly ? sAssembly->push_back(&component) : bringToLife({&component});
}

void World::bringToLife(std::vector<Component*> components) {
  // The whole batch is listed before any OnCreate, so components which those hooks add are listed
  // after it. Likewise every OnCreate in the batch runs before any of its components may run.
  for (Component* component : components) {
    for (size_t hook = 0; hook < saListeners.size(); ++hook) {
      // Bit n stands for hook n: a value of 5 (binary 101) enters lists 0 and 2.
      if (component->miFrameHooks >> hook & 1) saListeners[hook].push_back(component);
    }
  }
  for (Component* component : components) {
    component->mbCreated = true;
    Guarded([&] { component->OnCreate(); });
  }
  for (Component* component : components) {
    component->mbMayRun = true;
    component->updateRunning();
  }
}

void World::requestStart(Component& component) { saPendingStarts.emplace_back(component); }

void World::RunStartSteps() {
  // A start step may ask for more.
  for (size_t i = 0; i < saPendingStarts.size(); ++i) {
    Component* component = saPendingStarts[i].get();
    if (!component || !component->mbRunning || component->mbStarted) continue;
    // Set before the call, so a second request for the same component does nothing.
    component->mbStarted = true;
    Guarded([&] { component->OnStart(); });
  }
  saPendingStarts.clear();
}

template <class Call>
void World::run(FrameHook hook, Call call) {
  const std::vector<Component*>& listeners = saListeners[size_t(hook)];
  // By index with the size read anew, because a hook may add components: the list can reallocate,
  // and the newcomers are reached in this same pass.
  for (size_t i = 0; i < listeners.size(); ++i) {
    // Gives a component added during the pass its OnStart before its first frame hook.
    if (!saPendingStarts.empty()) RunStartSteps();
    if (Component& component = *listeners[i]; component.mbRunning) Guarded([&] { call(component); });
  }
  RunStartSteps();
}

void World::RunFrameSteps() {
  run(FrameHook::Frame, [](Component& component) { component.OnFrame(); });
}

void World::RunLateSteps() {
  run(FrameHook::LateFrame, [](Component& component) { component.OnLateFrame(); });
}

void World::Draw(DrawList& list) {
  run(FrameHook::Draw, [&](Component& component) { component.OnDraw(list); });
  run(FrameHook::AfterRender, [&](Component& component) { component.OnAfterRender(list); });
}

void World::RunOverlayPasses(Ref<SceneObject> selected) {
  run(FrameHook::Overlay, [](Component& component) { component.OnOverlay(); });
  run(FrameHook::SelectedOverlay, [&](Component& component) {
    if (selected.get() == &component.sceneObject()) component.OnSelectedOverlay();
  });
  run(FrameHook::Labels, [](Component& component) { component.OnLabels(); });
}

void World::DestroyLater(SceneObject& object) { saDoomedObjects.emplace_back(object); }
void World::DestroyLater(Component& component) { saDoomedComponents.emplace_back(component); }

void World::retire(Component& component) {
  // A component can be reached several times, by itself, through its object or in a later round,
  // but says farewell once.
  if (std::exchange(component.mbDestroyed, true)) return;
  component.StopAllRoutines();
  component.mbMayRun = false;
  component.updateRunning();
  // One destroyed before its OnCreate, such as during assembly, gets no OnDestroy.
  if (component.mbCreated) Guarded([&] { component.OnDestroy(); });
}

void World::retire(SceneObject& object) {
  for (size_t i = 0; i < object.maComponents.size(); ++i) retire(*object.maComponents[i]);
  for (int i = 0; i < object.mTransform.childCount(); ++i) retire(object.mTransform.Child(i).sceneObject());
}

void World::release(SceneObject& object) {
  while (!object.mTransform.maChildren.empty()) release(object.mTransform.maChildren.back()->sceneObject());
  // Also shortens the parent's child list, which is what ends the loop above when this is a child.
  std::erase(object.mTransform.siblings(), &object.mTransform);
  const size_t index = object.miStorageIndex;
  // The last object fills the gap: releasing slot 2 of 5 moves slot 4 to 2 and updates its index.
  // The pop then frees `object`, so nothing may use it afterwards.
  std::swap(saObjects[index], saObjects.back());
  saObjects[index]->miStorageIndex = index;
  saObjects.pop_back();
}

void World::RunDestruction() {
  if (saDoomedObjects.empty() && saDoomedComponents.empty()) return;
  // Every farewell hook runs, and may doom or add more, before any memory is freed.
  for (size_t doomed = 0; doomed != saDoomedObjects.size() + saDoomedComponents.size();) {
    // Counted before the hooks run. If one doomed object dooms another, the total goes from 1 to 2
    // and a second round follows; a round that adds none is the last.
    doomed = saDoomedObjects.size() + saDoomedComponents.size();
    for (size_t i = 0; i < saDoomedComponents.size(); ++i) retire(*saDoomedComponents[i]);
    for (size_t i = 0; i < saDoomedObjects.size(); ++i) retire(*saDoomedObjects[i]);
  }
  // Reaches components and children that the last round's hooks added to objects already walked,
  // which the count does not show.
  for (size_t i = 0; i < saDoomedObjects.size(); ++i) retire(*saDoomedObjects[i]);

  // Must precede the freeing, since the test reads the component itself.
  for (auto& listeners : saListeners) std::erase_if(listeners, [](Component* c) { return c->mbDestroyed; });
  for (const Ref<Component>& doomed : saDoomedComponents) {
    // Empty if an earlier entry already freed it, as when a component was doomed twice.
    if (Component* component = doomed.get()) {
      std::erase_if(component->sceneObject().maComponents, [&](auto& own) { return own.get() == component; });
    }
  }
  for (const Ref<SceneObject>& doomed : saDoomedObjects) {
    if (doomed) release(*doomed);
  }
  saDoomedComponents.clear();
  saDoomedObjects.clear();
}

void World::DestroyScene() {
  for (const Transform* root : saRoots) {
    // Only the root's flag is asked; its descendants share its fate. DestroyLater merely queues,
    // so the list of roots holds still during the loop.
    if (!root->sceneObject().mbKeptAcrossScenes) DestroyLater(root->sceneObject());
  }
  RunDestruction();
}

void World::DestroyEverything() {
  // Farewell hooks may create new roots, so this repeats until none is left.
  while (!saRoots.empty()) {
    for (const Transform* root : saRoots) DestroyLater(root->sceneObject());
    RunDestruction();
  }
}

}  // namespace Engine
