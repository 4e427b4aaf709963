/*
 * In each frame, sends the object's position and rotation, local or world as chosen, to the log or
 * to a list of vectors.
 */
#include "foundation/debug/debug_logging.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "foundation/math/vector_extensions.h"

namespace Common {

void DebugLogging::OnFrame() {
  if (logPosition) {
    local ? record("Local position = ", transform().localPosition())
          : record("World position = ", transform().position());
  }
  if (!logRotation) return;
  const char* what = local ? "Local rotation = " : "World rotation = ";
  const Quat rotation = local ? transform().localRotation() : transform().rotation();
  // A quaternion's four numbers fit only the console, as the list holds Vec3. In all other cases
  // the rotation is turned into Euler angles first.
  if (logToConsole && !eulerAnglesInConsole) {
    Log::Info("{}({:.1f}, {:.1f}, {:.1f}, {:.1f})", what, rotation.x, rotation.y, rotation.z, rotation.w);
  } else {
    record(what, EulerAngles(rotation));
  }
}

void DebugLogging::record(const char* what, Vec3 value) {
  // Logging to the console returns here, so the list does not grow meanwhile.
  if (logToConsole) return Log::Info("{}{}", what, Vector3Extensions::ToString(value, 1));
  if (maLogOutput.size() == logSize) maLogOutput.erase(maLogOutput.begin());
  maLogOutput.push_back(value);
}

}  // namespace Common
