/*
 * Keeps the enabled cameras in a list and converts between screen pixels and the world. The
 * conversions share focalLength(), so going to the screen and back at the same depth agrees.
 */
#include "engine/render/camera.h"

#include "engine/core/transform.h"
#include "engine/host/screen.h"

namespace Engine {
namespace {
std::vector<Camera*> saEnabled;
}  // namespace

Ref<Camera> Camera::main() { return saEnabled.empty() ? nullptr : saEnabled.front(); }

void Camera::OnEnable() { saEnabled.push_back(this); }
void Camera::OnDisable() { std::erase(saEnabled, this); }

int Camera::pixelWidth() { return Screen::width(); }
int Camera::pixelHeight() { return Screen::height(); }

float Camera::focalLength() const {
  // The clamp keeps the tangent finite and above zero; 60 degrees on a screen 1080 high give about
  // 935.
  return Screen::size().y / 2 / std::tan(Clamp(fieldOfView, 0.01f, 179) * kfDegToRad / 2);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  // Depth 1, not length 1, so that multiplying by the near distance lands on the near plane.
  const Vec3 direction = transform().rotation() * Vec3{(point - Screen::size() / 2.0f) / focalLength(), 1};
  return {transform().position() + direction * nearClipPlane, direction};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  const Vec2 slope = (Vec2{point} - Screen::size() / 2.0f) / focalLength();
  return transform().position() + transform().rotation() * Vec3{slope * point.z, point.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec3 local = transform().InverseTransformDirection(point - transform().position());
  if (local.z == 0) return {};
  return {Screen::size() / 2.0f + Vec2{local} * (focalLength() / local.z), local.z};
}

}  // namespace Engine
