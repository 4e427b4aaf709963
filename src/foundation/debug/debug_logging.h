// Records its object's position and rotation in every frame, in the log or in a rolling buffer.
#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vectors.h"
#include "foundation/prelude.h"

namespace Common {

class DebugLogging : public Component {
 public:
  static constexpr int logSize = 256;

  // Oldest first. Rotations are Euler angles.
  std::span<const Vec3> logOutput() const { return maLogOutput; }

  void OnStart() override { maLogOutput.reserve(logSize); }
  void OnFrame() override;

  bool logPosition = false;
  bool logRotation = true;
  bool local = true;
  bool logToConsole = false;
  bool eulerAnglesInConsole = true;

 private:
  void record(const char* what, Vec3 value);

  std::vector<Vec3> maLogOutput;
};

}  // namespace Common
