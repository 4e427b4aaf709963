/*
 * Rebuilds the selection from nothing each frame, so a part stays marked only while the ray
 * through the held pointer still reaches it.
 */
#include "simulation/selection/selection_component.h"

#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "simulation/game_flow.h"
#include "simulation/selection/selectable_component.h"

namespace Zorvane {

void SelectionComponent::OnFrame() {
  // Clearing comes before the early return, so that lifting the finger or moving over the bucket
  // also ends the selection.
  SelectableComponent::Deselect();
  if (!Input::pointerHeld() || GameFlow::current().isPointerOverBucket()) return;

  const int count =
      Physics::RaycastAll(Camera::main()->ScreenPointToRay(Input::pointerPosition()), maRayHits);
  // Entries past count may be left from an earlier cast.
  for (const RayHit& hit : std::span{maRayHits}.first(count)) {
    if (auto* part = hit.collider->sceneObject().Get<SelectableComponent>()) {
      part->SetSelected();
      part->setNormal(hit.normal);
    }
  }
}

}  // namespace Zorvane
