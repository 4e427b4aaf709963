// Keeps a shell ring on its shell's orbit, which draws inwards as more shells fill. It belongs on a child of
// the ring object, whose own scale the atom uses to grow and shrink the ring, with a mesh of radius 1.
#pragma once

#include "engine/core/component.h"
#include "foundation/prelude.h"

namespace Zorvane {

class ShellRingFit : public Component {
 public:
  explicit ShellRingFit(int shellIndex) : miShellIndex(shellIndex) {}

  void OnEnable() override;
  void OnLateFrame() override;

 private:
  float orbitRadius() const;
  void setRadius(float radius);

  int miShellIndex;
  float mfRadius = 0;
};

}  // namespace Zorvane
