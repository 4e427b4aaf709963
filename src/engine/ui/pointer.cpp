#include "engine/ui/pointer.h"

#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine::Pointer {
namespace {

Ref<SceneObject> sHovered, sPressed;

PointerHandler* asHandler(Component& component) {
  return component.isActiveAndEnabled() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
}

SceneObject* targetAt(Vec2 position) {
  const Graphic* hit = Canvas::GraphicAt(position);
  for (SceneObject* object = hit ? &hit->sceneObject() : nullptr; object; object = object->parent()) {
    for (const auto& component : object->components()) {
      if (asHandler(*component)) return object;
    }
  }
  return nullptr;
}

// A handler may add components, hence the index.
void send(Ref<SceneObject> target, void (PointerHandler::*event)(const PointerEvent&)) {
  for (size_t i = 0; target && i < target->components().size(); ++i) {
    if (PointerHandler* handler = asHandler(*target->components()[i])) {
      Guarded([&] { (handler->*event)({Input::pointerPosition()}); });
    }
  }
}

}  // namespace

Ref<SceneObject> hovered() { return sHovered; }

void Dispatch() {
  const Ref<SceneObject> target = Input::pointerPresent() ? targetAt(Input::pointerPosition()) : nullptr;
  if (target.get() != sHovered.get()) {
    send(std::exchange(sHovered, target), &PointerHandler::OnPointerExit);
    send(target, &PointerHandler::OnPointerEnter);
  }
  if (Input::pointerWentDown()) {
    sPressed = target;
    send(target, &PointerHandler::OnPointerDown);
  } else if (Input::pointerWentUp()) {
    const Ref<SceneObject> pressed = std::exchange(sPressed, nullptr);
    send(pressed, &PointerHandler::OnPointerUp);
    if (pressed.get() == target.get()) send(pressed, &PointerHandler::OnPointerClick);
  }
}

}  // namespace Engine::Pointer
