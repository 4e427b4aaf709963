/*
 * Finds where rays meet colliders. Physics::RaycastAll goes through the enabled colliders on the
 * wanted layers; Collider::Raycast first tests a bounding ball, then hands the stretch of ray
 * inside it to the shape's own intersect. Boxes and meshes take that stretch into their local
 * space for Bullet to test, and bring back a world normal and distance. Raycast then checks the
 * distance and fills in the collider and point, which the shapes leave empty.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics/bullet.h"
#include "engine/physics/physics.h"

namespace Engine {
namespace {

std::vector<Collider*> saColliders;  // The enabled ones.

Collider::Ball ballAround(const Bounds& local, const Mat4& toWorld) {
  // Rounding must not leave a corner outside.
  constexpr float kfSlack = 1.01f;
  const Vec3 x = Vec3(toWorld[0]) * local.extents.x;
  const Vec3 y = Vec3(toWorld[1]) * local.extents.y;
  const Vec3 z = Vec3(toWorld[2]) * local.extents.z;
  // Opposite corners are equally far from the centre, so four of the eight are enough. Negative
  // extents only swap corners.
  const float farthest = std::max({LengthSquared(x + y + z), LengthSquared(x + y - z),
                                   LengthSquared(x - y + z), LengthSquared(x - y - z)});
  return {MultiplyPoint(toWorld, local.center), std::sqrt(farthest) * kfSlack};
}

// A stretch of a ray in an object's own space, where its shape needs no scaling.
class LocalSegment {
 public:
  LocalSegment(const Transform& transform, const Ray& ray, float enter, float leave)
      : mfStart(std::max(enter, 0.0f)), mfLength(leave - mfStart) {
    const Mat4& toWorld = transform.localToWorld();
    // A flattened or non-finite matrix has no usable inverse. The end points are then left unset,
    // so callers must check isValid first.
    isValid = std::isnormal(Dot(toWorld[0], Cross(toWorld[1], toWorld[2])));
    if (!isValid) return;
    mToLocal = Inverse(toWorld);
    // MultiplyVector ignores translation, so the object's position is taken off beforehand.
    from = ToBullet(MultiplyVector(mToLocal, ray.PointAt(mfStart) - transform.position()));
    to = ToBullet(MultiplyVector(mToLocal, ray.PointAt(leave) - transform.position()));
  }

  RayHit HitAt(float fraction, const btVector3& normal) const {
    // Multiplying from the left applies the transposed inverse, which keeps the normal at right
    // angles to the surface under uneven scale.
    const Vec3 inWorld = glm::normalize(Vec3(Vec4(FromBullet(normal), 0) * mToLocal));
    // Fractions along a line survive the change of space: a stretch from 2 to 6 hit at 0.25 gives
    // distance 3.
    return {{}, {}, inWorld, mfStart + mfLength * fraction};
  }

  bool isValid;
  btVector3 from, to;

 private:
  // mfLength is initialised from mfStart, so they must stay declared in this order.
  float mfStart, mfLength;
  Mat4 mToLocal;
};

std::shared_ptr<TriangleTree> buildTree(const MeshData& mesh) {
  auto tree = std::make_shared<TriangleTree>();
  const auto isVertex = [&](int index) { return index >= 0 && size_t(index) < mesh.vertices.size(); };
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    // A triangle that names a vertex outside the mesh is left out; the loop's bound drops an
    // incomplete last one.
    if (!std::ranges::all_of(std::span(mesh.triangles).subspan(i, 3), isVertex)) continue;
    const auto corner = [&](size_t k) { return ToBullet(mesh.vertices[size_t(mesh.triangles[i + k])]); };
    tree->triangles.addTriangle(corner(0), corner(1), corner(2));
  }
  if (tree->triangles.getNumTriangles() == 0) return nullptr;
  // The shape keeps a pointer to `triangles` beside it, so the tree is filled in its final place
  // and must not be copied or moved afterwards.
  tree->shape.emplace(&tree->triangles, true);
  return tree;
}

}  // namespace

void Collider::OnEnable() { saColliders.push_back(this); }
void Collider::OnDisable() { std::erase(saColliders, this); }

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) {
  if (!isActiveAndEnabled() || ray.direction == Vec3{}) return std::nullopt;
  const Ball ball = boundingBall();
  const float nearest = Dot(ball.center - ray.origin, ray.direction);
  // Pythagoras: with radius 5 and a ray passing 3 from the centre this is 16, so half the chord is
  // 4; if the nearest point is at 10, the ray is inside from 6 to 14.
  const float halfChordSquared =
      ball.radius * ball.radius - LengthSquared(ray.PointAt(nearest) - ball.center);
  // Written as a negation so that NaN counts as a miss too.
  if (!(halfChordSquared > 0)) return std::nullopt;
  const float halfChord = std::sqrt(halfChordSquared);
  if (nearest + halfChord <= 0 || nearest - halfChord > maxDistance) return std::nullopt;

  std::optional<RayHit> hit = intersect(ray, nearest - halfChord, nearest + halfChord);
  // The ball may begin within maxDistance while the shape itself lies beyond it.
  if (!hit || !(hit->distance <= maxDistance)) return std::nullopt;
  hit->collider = this;
  hit->point = ray.PointAt(hit->distance);
  return hit;
}

Collider::Ball SphereCollider::boundingBall() const {
  // The largest axis sets the radius, so the collider stays a sphere under uneven scale.
  const Vec3 scale = glm::abs(transform().worldScale());
  return {transform().TransformPoint(center), std::abs(radius) * std::max({scale.x, scale.y, scale.z})};
}

std::optional<RayHit> SphereCollider::intersect(const Ray& ray, float enter, float) {
  // The ball is the sphere itself, so its entry is the hit. A negative entry means that the ray
  // starts inside, which counts as none.
  if (enter < 0) return std::nullopt;
  return RayHit{{}, {}, Normalised(ray.PointAt(enter) - transform().TransformPoint(center)), enter};
}

Collider::Ball BoxCollider::boundingBall() const {
  return ballAround({center, size * 0.5f}, transform().localToWorld());
}

std::optional<RayHit> BoxCollider::intersect(const Ray& ray, float enter, float leave) {
  const LocalSegment segment(transform(), ray, enter, leave);
  if (!segment.isValid) return std::nullopt;
  // A negative size would swap min and max.
  const Bounds box{center, glm::abs(size) * 0.5f};
  btScalar fraction = 1;
  btVector3 normal;
  const bool crosses =
      btRayAabb(segment.from, segment.to, ToBullet(box.min()), ToBullet(box.max()), fraction, normal);
  // A segment that starts inside enters through no face and leaves the normal zero: no hit, as
  // with the sphere.
  if (!crosses || normal.isZero()) return std::nullopt;
  // Bullet names the face's axis, but not always its side.
  return segment.HitAt(fraction, normal.dot(segment.to - segment.from) > 0 ? -normal : normal);
}

Collider::Ball MeshCollider::boundingBall() const {
  // Without a mesh the ball has no radius, so Raycast gives up before intersect.
  return ballAround(mesh ? mesh->bounds() : Bounds{}, transform().localToWorld());
}

TriangleTree* MeshCollider::tree() {
  if (!mesh) return nullptr;
  // Rebuilt on the first ray after the mesh is replaced or changed. An empty result is remembered
  // as well, so a mesh without triangles is not rebuilt for each ray.
  if (miMeshId != mesh->revision().id() || miMeshVersion != mesh->revision().version()) {
    miMeshId = mesh->revision().id();
    miMeshVersion = mesh->revision().version();
    mTree = buildTree(mesh->data());
  }
  return mTree.get();
}

std::optional<RayHit> MeshCollider::intersect(const Ray& ray, float enter, float leave) {
  const LocalSegment segment(transform(), ray, enter, leave);
  // The call to tree() also brings mTree up to date for the test below.
  if (!segment.isValid || !tree()) return std::nullopt;
  btCollisionObject object;
  const btQuaternion upright = btQuaternion::getIdentity();
  btCollisionWorld::ClosestRayResultCallback result(segment.from, segment.to);
  // The segment is already local, so the object sits at the identity and Bullet's "world" normal
  // is a local one, which HitAt converts.
  btCollisionWorld::rayTestSingle(btTransform(upright, segment.from), btTransform(upright, segment.to),
                                  &object, &*mTree->shape, btTransform::getIdentity(), result);
  if (!result.hasHit()) return std::nullopt;
  return segment.HitAt(result.m_closestHitFraction, result.m_hitNormalWorld);
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  RayHit nearest;
  // With room for one, RaycastAll keeps the nearest.
  if (RaycastAll(ray, {&nearest, 1}, maxDistance, layers) == 0) return std::nullopt;
  return nearest;
}

int Physics::RaycastAll(const Ray& ray, std::span<RayHit> hits, float maxDistance, LayerMask layers) {
  size_t count = 0;
  for (Collider* collider : saColliders) {
    if (!(layers & LayerBit(collider->sceneObject().layer))) continue;
    const std::optional<RayHit> hit = collider->Raycast(ray, maxDistance);
    if (!hit) continue;
    // The hits so far are sorted by distance; an equal one goes after those already there.
    const auto place = std::ranges::upper_bound(hits.first(count), hit->distance, {}, &RayHit::distance);
    // The buffer is full of nearer hits, or has no room at all.
    if (place == hits.end()) continue;
    count = std::min(count + 1, hits.size());
    // Makes room, and in a full buffer the farthest falls off: 2 and 5 with a new 3 become 2 and
    // 3.
    std::shift_right(place, hits.first(count).end(), 1);
    *place = *hit;
  }
  return int(count);
}

}  // namespace Engine
