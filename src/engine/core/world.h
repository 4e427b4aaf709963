// Owns every scene object and calls the components' hooks. For the frame loop, not for the game.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace Engine {

class World {
 public:
  // Holds back the hooks of every component that `assemble` adds until it has returned.
  static void Assemble(const std::function<void()>& assemble);

  static void RunStartSteps();
  static void RunFrameSteps();
  static void RunLateSteps();
  static void Draw(DrawList& list);
  static void RunOverlayPasses(Ref<SceneObject> selected);

  static void DestroyLater(SceneObject& object);
  static void DestroyLater(Component& component);
  static void RunDestruction();
  // At once: every object but those kept across scenes, or every object.
  static void DestroyScene();
  static void DestroyEverything();

  static int objectCount();

 private:
  friend class Component;
  friend class SceneObject;
  friend class Transform;

  static std::vector<Transform*>& roots();
  static SceneObject& store(std::unique_ptr<SceneObject> object);
  static void added(Component& component);
  static void requestStart(Component& component);

  static void bringToLife(std::vector<Component*> components);
  template <class Call>
  static void run(FrameHook hook, Call call);
  static void retire(Component& component);
  static void retire(SceneObject& object);
  static void release(SceneObject& object);
};

}  // namespace Engine
