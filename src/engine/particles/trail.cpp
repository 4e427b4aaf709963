#include "engine/particles/trail.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace Engine {

void Trail::Extend(Vec3 position, double now, float seconds) {
  mfSeconds = seconds;
  // The head is left behind as a point once it is far enough in time from the one before it.
  if (miCount < 2 || maPoints[0].time - maPoints[1].time >= seconds / (kiCapacity - 2)) {
    miCount = std::min(miCount + 1, kiCapacity);
    std::shift_right(maPoints.begin(), maPoints.begin() + miCount, 1);
  }
  maPoints[0] = {position, now};
  while (miCount > 2 && now - maPoints[miCount - 2].time >= seconds) --miCount;
}

void Trail::Draw(DrawList& list, const Mat4& toWorld, Color color, float width) const {
  QuadVertex left, right;
  for (int i = 0; i < miCount; ++i) {
    const Vec3 along =
        maPoints[std::max(i - 1, 0)].position - maPoints[std::min(i + 1, miCount - 1)].position;
    const float age = Clamp01(float(maPoints[0].time - maPoints[i].time) / mfSeconds);
    const QuadVertex nextLeft{MultiplyPoint(toWorld, maPoints[i].position),
                              color,
                              {-1, age, width, 0},
                              {},
                              {MultiplyVector(toWorld, along), 0}};
    QuadVertex nextRight = nextLeft;
    nextRight.uv.x = 1;
    if (i > 0) list.AddQuad({nextLeft, left, right, nextRight});
    left = nextLeft;
    right = nextRight;
  }
}

}  // namespace Engine
