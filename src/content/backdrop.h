// The sky and the drifting motes behind the atom.
#pragma once

namespace Zorvane::Content {

// The scene needs a camera and a ParticleBuilder.
void AddBackdrop();

}  // namespace Zorvane::Content
