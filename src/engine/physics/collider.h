// Shapes that rays can hit and that a RigidBody on the same object touches others with. They follow their
// object's position, rotation and scale; one that is scaled to nothing cannot be hit.
#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/math/shapes.h"
#include "engine/render/mesh.h"

namespace Engine {

class Collider;
struct TriangleTree;

inline constexpr float kfUnlimitedDistance = std::numeric_limits<float>::infinity();

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

class Collider : public Component {
 public:
  struct Ball {
    Vec3 center;
    float radius = 0;
  };

  void OnEnable() override;
  void OnDisable() override;

  // Tests this collider alone, on whatever layer. A ray that starts inside a sphere or a box misses it.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kfUnlimitedDistance);
  // A ball in the world that holds the whole shape.
  virtual Ball boundingBall() const = 0;

 private:
  // The ray enters the bounding ball at distance `enter` and leaves it at `leave`. Fills in the distance and
  // the normal.
  virtual std::optional<RayHit> intersect(const Ray& ray, float enter, float leave) = 0;
};

// Stays round: the largest of the three scales counts.
class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float ofRadius = 0.5f, Vec3 at = {}) : center(at), radius(ofRadius) {}

  Ball boundingBall() const override;

  Vec3 center;
  float radius;

 private:
  std::optional<RayHit> intersect(const Ray& ray, float enter, float leave) override;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 ofSize = Vec3{1}, Vec3 at = {}) : center(at), size(ofSize) {}

  Ball boundingBall() const override;

  Vec3 center;
  Vec3 size;

 private:
  std::optional<RayHit> intersect(const Ray& ray, float enter, float leave) override;
};

// The triangles of a mesh, from either side. It follows changes to the mesh.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(MeshPtr ofMesh = nullptr) : mesh(std::move(ofMesh)) {}

  Ball boundingBall() const override;
  // For the physics: built on first use, null while there is no triangle.
  TriangleTree* tree();

  MeshPtr mesh;

 private:
  std::optional<RayHit> intersect(const Ray& ray, float enter, float leave) override;

  std::shared_ptr<TriangleTree> mTree;
  uint64_t miMeshId = 0, miMeshVersion = 0;
};

}  // namespace Engine
