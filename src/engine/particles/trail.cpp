/*
 * Remembers a particle's path in a fixed array, newest point first, and draws it as a chain of
 * quads. Extend rewrites the head on each call and now and then leaves it behind as a lasting
 * point; Draw walks from the head to the tail, smoothing between points.
 */
#include "engine/particles/trail.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace Engine {

void Trail::Extend(Vec3 position, double now, float seconds) {
  mfSeconds = seconds;
  // The head is left behind as a point once it is far enough in time from the one before it.
  if (miCount < 2 || maPoints[0].time - maPoints[1].time >= seconds / (kiCapacity - 2)) {
    // At 0.3 seconds a point is left each 0.01, so 32 places cover the whole time. Once they are
    // full, the shift drops the oldest.
    miCount = std::min(miCount + 1, kiCapacity);
    std::shift_right(maPoints.begin(), maPoints.begin() + miCount, 1);
  }
  // The loop below keeps one point older than `seconds`, so the ribbon still reaches its full
  // length.
  maPoints[0] = {position, now};
  while (miCount > 2 && now - maPoints[miCount - 2].time >= seconds) --miCount;
}

Vec3 Trail::slopeAt(int index) const {
  // At either end the missing neighbour is replaced by the point itself. Needs two points, or the
  // division is by zero; Draw makes sure of that.
  const int newer = std::max(index - 1, 0), older = std::min(index + 1, miCount - 1);
  return (maPoints[older].position - maPoints[newer].position) / float(older - newer);
}

void Trail::Draw(DrawList& list, const Mat4& toWorld, Color color, float width) const {
  if (miCount < 2) return;
  const auto leftEdge = [&](Vec3 position, Vec3 slope, double time) {
    const float age = Clamp01(float(maPoints[0].time - time) / mfSeconds);
    return QuadVertex{MultiplyPoint(toWorld, position),
                      color,
                      {-1, age, width, 0},
                      {},
                      {MultiplyVector(toWorld, slope), 0}};
  };
  QuadVertex last = leftEdge(maPoints[0].position, slopeAt(0), maPoints[0].time);
  const auto continueTo = [&](const QuadVertex& next) {
    // `last` holds the left edge; its copies become the right one, so neighbouring quads share
    // their edge exactly.
    Quad quad{next, last, last, next};
    quad[2].uv.x = quad[3].uv.x = 1;
    list.AddQuad(quad);
    last = next;
  };
  // A spline's midpoint between each two points keeps a fast orbit round.
  for (int i = 1; i < miCount; ++i) {
    const Point &from = maPoints[i - 1], &to = maPoints[i];
    // On a straight, even path the slopes cancel, leaving the plain midpoint.
    const Vec3 middle = (from.position + to.position) / 2.0f + (slopeAt(i - 1) - slopeAt(i)) / 8.0f;
    continueTo(leftEdge(middle, to.position - from.position, (from.time + to.time) / 2));
    continueTo(leftEdge(to.position, slopeAt(i), to.time));
  }
}

}  // namespace Engine
