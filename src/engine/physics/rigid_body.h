// An object that the physics moves. Its transform stays the truth, so it rides with its parent, and setting
// the transform teleports it. There is no gravity and no spin.
//
// Two bodies meet with the colliders on their own objects. They knock each other but do not block each other;
// colliders without a body are for rays only.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/math/vectors.h"

namespace Engine {

class RigidBody;

// Given to the components of both objects, once, when two bodies begin to touch.
struct Contact {
  Ref<RigidBody> other;
  Vec3 point;
  Vec3 normal;         // Away from the other body.
  float closingSpeed;  // Along the normal, in units per second of game time.
};

class RigidBody : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // In the world.
  Vec3 position() const;
  // Acts during the next frame, however long that is: add it every frame for a steady force.
  void AddForce(Vec3 force);
  // Travels there before the next frame's steps, touching whatever lies on the way. A body that has only just
  // been activated, or is moved while the game is paused, simply arrives.
  void MovePosition(Vec3 position) { mvTarget = position; }

  float mass = 1;
  float drag = 6;            // The velocity falls by a factor of e in 1 / drag seconds.
  float maxKnockSpeed = 10;  // No contact makes the body faster than this.
  bool isKinematic = false;  // Takes no notice of forces and knocks.
  Vec3 velocity;

 private:
  friend class BodyStepper;

  std::optional<Vec3> mvTarget;
  Vec3 mvAcceleration;
  Vec3 mvStride;  // The way it goes in the current step.
  bool mbJustActivated = false;
};

}  // namespace Engine
