// A piece of behaviour on a scene object, called by the engine through its hooks.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Engine {

class DrawList;
class SceneObject;
class Transform;
struct Contact;

// The hooks that are called every frame. A component is listed only for those it overrides.
enum class FrameHook : uint8_t {
  Frame,
  LateFrame,
  Draw,
  AfterRender,
  Overlay,
  SelectedOverlay,
  Labels,
  Count
};

class Component : public Object {
 public:
  // At once, inside Add, even during assembly: for linking up with the object, before any value is set.
  virtual void OnAttached() {}
  // Overrides must be public. Within one scene or template, every OnCreate runs (active or not), then
  // every OnEnable, parents before children.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, when first active and enabled, before anyone's next frame step.
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnContact(const Contact&) {}
  virtual void OnDraw(DrawList&) {}
  // Adds what is drawn over the finished scene.
  virtual void OnAfterRender(DrawList&) {}
  // Only in the editor (see editor.h), each time the scene is drawn: for every object, for the selected
  // one, and for labels.
  virtual void OnOverlay() {}
  virtual void OnSelectedOverlay() {}
  virtual void OnLabels() {}
  virtual void OnParentChanged() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Not valid in the constructor.
  SceneObject& sceneObject() const { return *mSceneObject; }
  Transform& transform() const { return *mTransform; }
  const std::string& name() const;

  bool enabled() const { return mbEnabled; }
  void setEnabled(bool enabled);
  // Between OnEnable and OnDisable.
  bool isActiveAndEnabled() const { return mbRunning; }

  // Runs the routine's first step now. It ends when the object is deactivated or this component is
  // destroyed; on an inactive object it does not start.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

 private:
  friend class SceneObject;
  friend class World;

  template <class T>
  static constexpr uint8_t frameHooksOf() {
    using Step = void (Component::*)();
    using Drawing = void (Component::*)(DrawList&);
    const auto bit = [](FrameHook hook, bool inherited) { return inherited ? 0 : 1 << int(hook); };
    return uint8_t(bit(FrameHook::Frame, std::is_same_v<decltype(&T::OnFrame), Step>) |
                   bit(FrameHook::LateFrame, std::is_same_v<decltype(&T::OnLateFrame), Step>) |
                   bit(FrameHook::Draw, std::is_same_v<decltype(&T::OnDraw), Drawing>) |
                   bit(FrameHook::AfterRender, std::is_same_v<decltype(&T::OnAfterRender), Drawing>) |
                   bit(FrameHook::Overlay, std::is_same_v<decltype(&T::OnOverlay), Step>) |
                   bit(FrameHook::SelectedOverlay, std::is_same_v<decltype(&T::OnSelectedOverlay), Step>) |
                   bit(FrameHook::Labels, std::is_same_v<decltype(&T::OnLabels), Step>));
  }
  // Calls OnEnable or OnDisable if the object's or the component's switch now asks for it.
  void updateRunning();

  SceneObject* mSceneObject = nullptr;
  Transform* mTransform = nullptr;
  uint8_t miFrameHooks = 0;
  bool mbEnabled = true;
  bool mbCreated = false;
  bool mbMayRun = false;
  bool mbRunning = false;
  bool mbStarted = false;
  bool mbHasRoutines = false;
  bool mbDestroyed = false;
};

}  // namespace Engine
