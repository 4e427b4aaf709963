/*
 * Turns the pointer's state into events by comparing it with what earlier calls of Dispatch left
 * behind: the hovered object, the pressed one and a possible drag. Hover changes are sent before a
 * press or release. A drag that begins takes the press over, so the later release finds nothing to
 * click.
 */
#include "engine/ui/pointer.h"

#include "engine/core/scene_object.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine::Pointer {
namespace {

constexpr float kfDragThreshold = 8;  // Points.

struct Drag {
  Ref<SceneObject> target;
  Vec2 start;
  bool hasBegun = false;
};

Ref<SceneObject> sHovered, sPressed;
Drag sDrag;

template <class Handler>
Handler* asHandler(Component& component) {
  // The handler classes do not derive from Component, so the cast goes sideways, through the
  // object's real type.
  return component.isActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler = PointerHandler>
SceneObject* targetAt(Vec2 position) {
  const Graphic* hit = Canvas::GraphicAt(position);
  for (SceneObject* object = hit ? &hit->sceneObject() : nullptr; object; object = object->parent()) {
    for (const auto& component : object->components()) {
      if (asHandler<Handler>(*component)) return object;
    }
  }
  return nullptr;
}

// A handler may add components, hence the index.
template <class Handler>
void send(Ref<SceneObject> target, void (Handler::*event)(const PointerEvent&),
          Vec2 position = Input::pointerPosition()) {
  for (size_t i = 0; target && i < target->components().size(); ++i) {
    if (auto* handler = asHandler<Handler>(*target->components()[i])) {
      Guarded([&] { (handler->*event)({position}); });
    }
  }
}

void followDrag() {
  if (!sDrag.hasBegun) {
    if (Length(Input::pointerPosition() - sDrag.start) < kfDragThreshold * Screen::pixelsPerPoint()) return;
    sDrag.hasBegun = true;
    // Emptying sPressed here is what prevents a click: on release, Dispatch finds null and sends
    // neither up nor click.
    send(std::exchange(sPressed, nullptr), &PointerHandler::OnPointerUp);
    // Begins at the place of the press, and OnDrag follows at once with the present one, so the
    // distance covered below the threshold is not lost.
    send(sDrag.target, &DragHandler::OnBeginDrag, sDrag.start);
  }
  send(sDrag.target, &DragHandler::OnDrag);
}

}  // namespace

Ref<SceneObject> hovered() { return sHovered; }

void Dispatch() {
  const Ref<SceneObject> target = Input::pointerPresent() ? targetAt(Input::pointerPosition()) : nullptr;
  if (target.get() != sHovered.get()) {
    // The new target is stored before the events go out, so a handler that calls hovered() already
    // sees it.
    send(std::exchange(sHovered, target), &PointerHandler::OnPointerExit);
    send(target, &PointerHandler::OnPointerEnter);
  }
  if (Input::pointerWentDown()) {
    sPressed = target;
    // Searched for separately, since the drag handler may sit higher up than the pointer handler,
    // as with a button inside a scrolling list.
    sDrag = {targetAt<DragHandler>(Input::pointerPosition()), Input::pointerPosition()};
    send(target, &PointerHandler::OnPointerDown);
  } else if (Input::pointerWentUp()) {
    const Ref<SceneObject> pressed = std::exchange(sPressed, nullptr);
    send(pressed, &PointerHandler::OnPointerUp);
    if (pressed.get() == target.get()) send(pressed, &PointerHandler::OnPointerClick);
  } else if (Input::pointerHeld() && sDrag.target) {
    followDrag();
  }
}

}  // namespace Engine::Pointer
