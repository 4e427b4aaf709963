// Delivers the mouse or the first finger to the interface. The topmost graphic under the pointer is hit, and
// the events go to the first object from there upwards that has a handler.
#pragma once

#include "engine/core/ref.h"
#include "engine/math/vectors.h"

namespace Engine {

class SceneObject;

struct PointerEvent {
  Vec2 position;  // Screen pixels from the bottom left.
};

// For any component to implement. A tap is enter, down, up, click, exit. Up goes to what was pressed,
// wherever the pointer is by then; click follows only if it is still over it. A handler that is disabled or
// inactive hears nothing, so one that holds something while pressed lets go in OnDisable.
class PointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  virtual ~PointerHandler() = default;
};

// For a component that follows a press on its object or below, once the pointer has moved a little. The press
// ends there: what was pressed hears up, and no click.
class DragHandler {
 public:
  // With the place where the pointer went down.
  virtual void OnBeginDrag(const PointerEvent&) = 0;
  virtual void OnDrag(const PointerEvent&) = 0;

 protected:
  virtual ~DragHandler() = default;
};

namespace Pointer {
// The object whose handlers the pointer is over, if any.
Ref<SceneObject> hovered();
// For the frame loop.
void Dispatch();
}  // namespace Pointer

}  // namespace Engine
