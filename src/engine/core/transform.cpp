/*
 * Placement is stored relative to the parent, and world values are derived from it: rotation and
 * scale by recursion up the chain, the matrix through a cache. A change marks that cache stale
 * downwards, and a read rebuilds it from the parent's. A root's siblings are the world's list of
 * roots.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace Engine {
namespace {

Vec3 divideOrZero(Vec3 v, Vec3 by) {
  for (int axis = 0; axis < 3; ++axis) v[axis] = by[axis] == 0 ? 0 : v[axis] / by[axis];
  return v;
}

}  // namespace

Quat Transform::rotation() const { return mParent ? mParent->rotation() * mRotation : mRotation; }

Vec3 Transform::worldScale() const { return mParent ? mParent->worldScale() * mvScale : mvScale; }

void Transform::setPosition(Vec3 position) {
  setLocalPosition(mParent ? mParent->InverseTransformPoint(position) : position);
}

void Transform::setRotation(Quat rotation) {
  setLocalRotation(mParent ? Inverse(mParent->rotation()) * rotation : rotation);
}

Vec3 Transform::InverseTransformVector(Vec3 vector) const {
  // The outermost parent is undone first, the reverse of the order in which the transforms were
  // applied.
  if (mParent) vector = mParent->InverseTransformVector(vector);
  return divideOrZero(Inverse(mRotation) * vector, mvScale);
}

void Transform::SetParent(Transform* parent, Keep keep) {
  for (const Transform* above = parent; above; above = above->mParent) {
    if (above == this) throw InvalidOperationError("\"" + mOwner.name() + "\" cannot be its own descendant");
  }
  // Read before the move, while the old parent still counts.
  const Vec3 oldPosition = position(), oldScale = worldScale();
  const Quat oldRotation = rotation();
  // siblings() depends on mParent, so the erase must come before the assignment and the push after
  // it.
  std::erase(siblings(), this);
  mParent = parent;
  siblings().push_back(this);
  markStale();
  if (keep == Keep::World) {
    setPosition(oldPosition);
    setRotation(oldRotation);
    setLocalScale(parent ? divideOrZero(oldScale, parent->worldScale()) : oldScale);
  }
  mOwner.parentChanged();
}

Transform& Transform::Child(int index) const {
  if (index < 0 || index >= childCount()) {
    throw IndexOutOfRangeError("\"" + mOwner.name() + "\" has no child " + std::to_string(index));
  }
  return *maChildren[size_t(index)];
}

void Transform::SetSiblingIndex(int index) {
  auto& list = siblings();
  std::erase(list, this);
  // The clamp uses the size without this entry: in a list of 4, index 9 becomes 3, the end.
  list.insert(list.begin() + std::clamp(index, 0, int(list.size())), this);
}

int Transform::siblingIndex() const { return int(std::ranges::find(siblings(), this) - siblings().begin()); }

void Transform::markStale() {
  if (std::exchange(mbStale, true)) return;
  for (Transform* child : maChildren) child->markStale();
}

const Mat4& Transform::refreshed() const {
  mLocalToWorld = Compose(mvPosition, mRotation, mvScale);
  // Asking the parent refreshes it first. A fresh object beneath a stale parent would be missed by
  // markStale, which stops at the first stale one.
  if (mParent) mLocalToWorld = mParent->localToWorld() * mLocalToWorld;
  mbStale = false;
  return mLocalToWorld;
}

std::vector<Transform*>& Transform::siblings() const {
  return mParent ? mParent->maChildren : World::roots();
}

}  // namespace Engine
