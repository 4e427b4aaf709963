/*
 * Finds where the colliders of two objects meet, by handing Bullet one pair of shapes at a time.
 * Both public functions end in earliest(), which rules out pairs by their bounding balls, builds a
 * short-lived Solid for each of the two and asks overlap() first, then sweep() if there is a way
 * to go. The Bullet world is shared by the overlap tests and kept empty.
 */
#include "engine/physics/touch.h"

#include "engine/core/scene_object.h"
#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"

namespace Engine {
namespace {

// A collider as Bullet sees it at this moment, made on the stack.
class Solid {
 public:
  // The collision object points at the shape inside one of the optionals, so a Solid must stay
  // where it was made.
  explicit Solid(Collider& collider) {
    const Transform& transform = collider.transform();
    const Vec3 scale = transform.worldScale();
    const Collider::Ball ball = collider.boundingBall();
    Vec3 origin = ball.center;
    if (const auto* box = dynamic_cast<BoxCollider*>(&collider)) {
      // Bullet takes half extents, and a mirrored scale must not make them negative: size 2 at
      // scale -3 gives 3.
      object.setCollisionShape(&mBox.emplace(ToBullet(glm::abs(box->size * scale) * 0.5f)));
    } else if (auto* mesh = dynamic_cast<MeshCollider*>(&collider)) {
      // Left without a shape, the Solid answers false to exists(). A scale with a zero in it has a
      // product of zero, which is not normal.
      if (!mesh->tree() || !std::isnormal(scale.x * scale.y * scale.z)) return;
      object.setCollisionShape(&mMesh.emplace(&*mesh->tree()->shape, ToBullet(scale)));
      // A mesh's points are relative to the object and not to the ball's centre.
      origin = transform.position();
    } else {
      object.setCollisionShape(&mSphere.emplace(ball.radius));
    }
    object.setWorldTransform(btTransform(ToBullet(transform.rotation()), ToBullet(origin)));
  }

  bool exists() const { return object.getCollisionShape() != nullptr; }
  // Null for a mesh, which Bullet cannot sweep.
  const btConvexShape* convex() const {
    return mMesh ? nullptr : static_cast<const btConvexShape*>(object.getCollisionShape());
  }

  btCollisionObject object;

 private:
  std::optional<btSphereShape> mSphere;
  std::optional<btBoxShape> mBox;
  std::optional<btScaledBvhTriangleMeshShape> mMesh;
};

// Holds no objects: it only lends its algorithms to one pair at a time.
btCollisionWorld& pairTester() {
  static btDefaultCollisionConfiguration sConfiguration([] {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
    return info;
  }());
  static btCollisionDispatcher sDispatcher(&sConfiguration);
  static btDbvtBroadphase sBroadphase;
  static btCollisionWorld sWorld(&sDispatcher, &sBroadphase, &sConfiguration);
  return sWorld;
}

std::optional<Touch> overlap(Solid& first, Solid& second, float margin) {
  struct Result : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      if (point.getDistance() > m_closestDistanceThreshold) return 0;
      // Bullet may hand the two over in either order, and its normal points from the second to the
      // first it names.
      const float side = a->getCollisionObject() == first ? 1 : -1;
      touch = Touch{FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB) * side};
      return 0;
    }
    const btCollisionObject* first = nullptr;
    std::optional<Touch> touch;
  } result;
  result.first = &first.object;
  result.m_closestDistanceThreshold = margin;
  pairTester().contactPairTest(&first.object, &second.object, result);
  return result.touch;
}

std::optional<Touch> sweep(Solid& mover, Solid& obstacle, Vec3 way) {
  if (!mover.convex()) {
    if (!obstacle.convex()) return std::nullopt;
    std::optional<Touch> touch = sweep(obstacle, mover, -way);
    // Back to the moving mesh: with a way of 4 along x, a fraction of 0.5 and a point at x = 1,
    // the touch is at x = 3.
    if (touch) *touch = {touch->point + way * touch->fraction, -touch->normal, touch->fraction};
    return touch;
  }
  const btTransform& from = mover.object.getWorldTransform();
  const btTransform to(from.getBasis(), from.getOrigin() + ToBullet(way));
  btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::objectQuerySingle(mover.convex(), from, to, &obstacle.object,
                                      obstacle.object.getCollisionShape(),
                                      obstacle.object.getWorldTransform(), result, 0);
  if (!result.hasHit()) return std::nullopt;
  return Touch{FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
               result.m_closestHitFraction};
}

bool comeWithin(const Collider::Ball& a, const Collider::Ball& b, Vec3 way, float margin) {
  if (!(a.radius > 0 && b.radius > 0)) return false;
  const Vec3 apart = b.center - a.center;
  // Where on the way the two centres come nearest: for apart (3, 4, 0) and way (10, 0, 0) it is
  // 0.3, which leaves a distance of 4, too far for radii and margin that sum to 3.5.
  const float along = LengthSquared(way) > 0 ? Clamp01(Dot(apart, way) / LengthSquared(way)) : 0;
  return Length(apart - way * along) <= a.radius + b.radius + margin;
}

template <class Visit>
void forEachCollider(const SceneObject& object, Visit visit) {
  for (const auto& component : object.components()) {
    auto* collider = dynamic_cast<Collider*>(component.get());
    if (collider && collider->isActiveAndEnabled()) visit(*collider);
  }
}

std::optional<Touch> earliest(const SceneObject& first, const SceneObject& second, Vec3 way, float margin) {
  std::optional<Touch> best;
  forEachCollider(first, [&](Collider& a) {
    forEachCollider(second, [&](Collider& b) {
      // Nothing can be earlier than a touch at the start.
      if (best && best->fraction == 0) return;
      if (!comeWithin(a.boundingBall(), b.boundingBall(), way, margin)) return;
      Solid solidA(a), solidB(b);
      if (!solidA.exists() || !solidB.exists()) return;
      // An overlap keeps a fraction of 0; only shapes that start apart are swept.
      std::optional<Touch> touch = overlap(solidA, solidB, margin);
      if (!touch && way != Vec3{}) touch = sweep(solidA, solidB, way);
      if (touch && (!best || touch->fraction < best->fraction)) best = touch;
    });
  });
  return best;
}

}  // namespace

std::optional<Touch> FindOverlap(const SceneObject& first, const SceneObject& second, float margin) {
  return earliest(first, second, {}, margin);
}

std::optional<Touch> FindTouchAlong(const SceneObject& first, const SceneObject& second, Vec3 way) {
  return earliest(first, second, way, 0);
}

}  // namespace Engine
