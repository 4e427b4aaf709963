/*
 * Colours a building from two flags, pointed at and playing, and passes caption states to the
 * animator.
 */
#include "game/headset/facility.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"

namespace Zorvane {
namespace {
constexpr Color kcRestingGlow{0.5f, 0.9f, 0.9f, 1};
}  // namespace

void LaunchRoomMeshSelectionBehaviour::OnStart() {
  m_Material = sceneObject().Require<Renderer>().material();
}

void LaunchRoomMeshSelectionBehaviour::OnLateFrame() {
  // Reads the flag and clears it, so the building must be selected again each frame to stay lit.
  const bool pointedAt = std::exchange(isSelected, false);
  if (pointedAt || !isPlaying) m_Material->SetColor("_EmissionColor", pointedAt ? hoverCol : kcRestingGlow);
  // Playing outranks pointing for the rim.
  m_Material->SetColor("_RimColor", isPlaying ? Colors::Yellow : pointedAt ? Colors::Green : mOrigColor);
}

void ExperimentTextScale::set(std::string_view name, bool value) {
  sceneObject().Require<Animator>().SetBool(name, value);
}

}  // namespace Zorvane
