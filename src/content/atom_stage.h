// All that stands around the atom in a game scene: sky, backdrop, camera, free particles, selection, sparks,
// interface sounds and the time manager. Build one stage before anything that uses these, and give the state
// machine AtomTemplate() and the stage's free particles. The scene brings its own Preferences.
#pragma once

#include "content/atom_template.h"
#include "engine/render/camera.h"
#include "simulation/particles/free_particles_base.h"

namespace Zorvane::Content {

inline constexpr Vec3 kvHeadsetRigPosition{0, 0, -32};

struct AtomStage {
  Ref<Camera> camera;  // In the headset edition its parent is the rig.
  Ref<FreeParticlesBase> freeParticles;
};

AtomStage BuildTouchStage();
// It has the shell rings too.
AtomStage BuildHeadsetStage();

// For scenes without an atom as well.
void AddInterfaceSounds();
// The objects "ElectronShell_1" to "ElectronShell_7".
void AddShellRings();

}  // namespace Zorvane::Content
