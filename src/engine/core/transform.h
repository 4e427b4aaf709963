// Where a scene object is, and its place in the hierarchy.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vectors.h"

namespace Engine {

class RectTransform;
class SceneObject;

// Which placement an object keeps when it is given another parent.
enum class Keep { Local, World };

class Transform : public Object {
 public:
  explicit Transform(SceneObject& owner) : mOwner(owner) {}

  SceneObject& sceneObject() const { return mOwner; }

  // The object's interface rectangle, or null.
  RectTransform* rectTransform() const { return mRect.get(); }

  Vec3 localPosition() const { return mvPosition; }
  Quat localRotation() const { return mRotation; }
  Vec3 localScale() const { return mvScale; }
  void setLocalPosition(Vec3 position) { change(mvPosition, position); }
  void setLocalRotation(Quat rotation) { change(mRotation, rotation); }
  void setLocalScale(Vec3 scale) { change(mvScale, scale); }
  void setLocalScale(float scale) { setLocalScale(Vec3{scale}); }

  Vec3 position() const { return localToWorld()[3]; }
  Quat rotation() const;
  // The product of the scales from the root down.
  Vec3 worldScale() const;
  void setPosition(Vec3 position);
  void setRotation(Quat rotation);

  Vec3 right() const { return rotation() * kvRight; }
  Vec3 up() const { return rotation() * kvUp; }
  Vec3 forward() const { return rotation() * kvForward; }

  // Euler degrees about the object's own axes.
  void Rotate(Vec3 degrees) { setLocalRotation(glm::normalize(mRotation * Euler(degrees))); }
  void LookAt(Vec3 target, Vec3 up = kvUp) { setRotation(LookRotation(target - position(), up)); }

  const Mat4& localToWorld() const { return mbStale ? refreshed() : mLocalToWorld; }
  // Points take position, rotation and scale; vectors rotation and scale; directions rotation only.
  // The inverse forms give 0 along an axis whose scale is 0.
  Vec3 TransformPoint(Vec3 point) const { return MultiplyPoint(localToWorld(), point); }
  Vec3 TransformVector(Vec3 vector) const { return MultiplyVector(localToWorld(), vector); }
  Vec3 TransformDirection(Vec3 direction) const { return rotation() * direction; }
  Vec3 InverseTransformPoint(Vec3 point) const { return InverseTransformVector(point - position()); }
  Vec3 InverseTransformVector(Vec3 vector) const;
  Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(rotation()) * direction; }

  Transform* parent() const { return mParent; }
  // Becomes the last child of `parent`, or a root for null.
  void SetParent(Transform* parent, Keep keep = Keep::Local);
  // Valid until the hierarchy next changes.
  std::span<Transform* const> children() const { return maChildren; }
  int childCount() const { return int(maChildren.size()); }
  Transform& Child(int index) const;
  // Earlier siblings are laid out first and drawn beneath later ones. The index is clamped.
  void SetSiblingIndex(int index);
  int siblingIndex() const;

 private:
  friend class RectTransform;
  friend class SceneObject;
  friend class World;

  template <class Value>
  void change(Value& field, Value value) {
    if (field == value) return;
    field = value;
    markStale();
  }
  void markStale();
  const Mat4& refreshed() const;
  std::vector<Transform*>& siblings() const;

  SceneObject& mOwner;
  Ref<RectTransform> mRect;
  Transform* mParent = nullptr;
  std::vector<Transform*> maChildren;
  Vec3 mvPosition;
  Quat mRotation;
  Vec3 mvScale{1};
  mutable Mat4 mLocalToWorld;
  mutable bool mbStale = true;  // If set, it is set on every descendant too.
};

}  // namespace Engine
