/*
 * Moves the enabled bodies once a frame and tells their objects what they ran into. RunFrame turns
 * the gathered forces into velocity, then takes equal steps, each of which plans all strides,
 * tests all pairs and only then moves. New contacts wait in saReports until the last step is done,
 * so listeners run when no loop over saBodies is under way.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics/physics.h"
#include "engine/physics/touch.h"

namespace Engine {
namespace {

// Bodies that touch must part by this much before they can touch anew, so a graze does not chatter.
constexpr float kfPartingGap = 0.05f;
constexpr float kfRestingSpeed = 1e-5f;
constexpr float kfMostStepsPerFrame = 16;

using BodyPair = std::pair<RigidBody*, RigidBody*>;

struct Report {
  Ref<RigidBody> body;
  Contact contact;
};

std::vector<RigidBody*> saBodies;  // The enabled ones.
// Each pair stands in the order of saBodies, which appending and erasing do not change, so meet()
// need not look for it reversed.
std::vector<BodyPair> saTouching;
std::vector<Report> saReports;

float inverseMass(const RigidBody& body) { return body.isKinematic || !(body.mass > 0) ? 0 : 1 / body.mass; }

void knock(RigidBody& body, Vec3 change) {
  if (change == Vec3{}) return;
  // A body already faster than its cap keeps its speed as the limit: at 12 with a cap of 10, a
  // knock to 15 is cut to 12.
  const float limit = std::max(body.maxKnockSpeed, Length(body.velocity));
  body.velocity += change;
  if (Length(body.velocity) > limit) body.velocity = Normalised(body.velocity) * limit;
}

void deliver(const Report& report) {
  if (!report.body) return;
  const SceneObject& object = report.body->sceneObject();
  // A listener may add components.
  for (size_t i = 0, count = object.components().size(); i < count; ++i) {
    Component& listener = *object.components()[i];
    if (listener.isActiveAndEnabled()) Guarded([&] { listener.OnContact(report.contact); });
  }
}

}  // namespace

class BodyStepper {
 public:
  static void RunFrame(float seconds) {
    for (RigidBody* body : saBodies) begin(*body, seconds);
    // meet() divides by the step's length, so a paused frame must end here.
    if (seconds <= 0) return;
    const int steps = int(Clamp(std::ceil(seconds / Time::fixedDeltaTime()), 1, kfMostStepsPerFrame));
    for (int left = steps; left > 0; --left) step(seconds / float(steps), left);
  }

 private:
  // A frame's force is given as one kick at its start. Held through the steps, the force of a spring would
  // lag behind the body and pump it up at low frame rates.
  static void begin(RigidBody& body, float seconds) {
    body.velocity += std::exchange(body.mvAcceleration, {}) * seconds;
    const bool jumps = std::exchange(body.mbJustActivated, false) || seconds <= 0;
    if (jumps && body.mvTarget) body.transform().setPosition(*std::exchange(body.mvTarget, {}));
  }

  static void step(float seconds, int stepsLeft) {
    for (RigidBody* body : saBodies) planStride(*body, seconds, stepsLeft);
    for (size_t i = 0; i < saBodies.size(); ++i) {
      for (size_t k = i + 1; k < saBodies.size(); ++k) meet(*saBodies[i], *saBodies[k], seconds);
    }
    for (RigidBody* body : saBodies) {
      if (body->mvTarget && stepsLeft == 1) {
        body->transform().setPosition(*std::exchange(body->mvTarget, {}));
      } else if (body->mvStride != Vec3{}) {
        body->transform().setPosition(body->position() + body->mvStride);
      }
    }
    std::erase_if(saTouching, [](const BodyPair& pair) {
      return !FindOverlap(pair.first->sceneObject(), pair.second->sceneObject(), kfPartingGap);
    });
  }

  static void planStride(RigidBody& body, float seconds, int stepsLeft) {
    // Does not depend on the step length: two half steps slow the body as much as one whole step.
    body.velocity *= std::exp(-body.drag * seconds);
    if (body.isKinematic || !(Length(body.velocity) > kfRestingSpeed)) body.velocity = {};
    // Dividing what is left by the steps left corrects any drift; a way of 3 in three steps goes
    // 1, 1, 1.
    body.mvStride =
        body.mvTarget ? (*body.mvTarget - body.position()) / float(stepsLeft) : body.velocity * seconds;
  }

  // Knocks change only velocities; the strides of this step are already planned and stay.
  static void meet(RigidBody& a, RigidBody& b, float seconds) {
    if (std::ranges::count(saTouching, BodyPair{&a, &b}) > 0) return;
    const Vec3 way = a.mvStride - b.mvStride;
    const std::optional<Touch> touch = FindTouchAlong(a.sceneObject(), b.sceneObject(), way);
    if (!touch) return;

    // The normal points towards a, so nearing gives a negative dot: 0.1 in 0.02 seconds is a
    // closing speed of 5.
    const float closingSpeed = std::max(-Dot(way, touch->normal) / seconds, 0.0f);
    if (const float yielding = inverseMass(a) + inverseMass(b); yielding > 0) {
      // Shares go by inverse mass: with masses 1 and 3, a takes three quarters and b one quarter,
      // which ends the approach without a bounce unless a speed cap cuts in.
      knock(a, touch->normal * closingSpeed * (inverseMass(a) / yielding));
      knock(b, -touch->normal * closingSpeed * (inverseMass(b) / yielding));
    }
    saTouching.emplace_back(&a, &b);
    const auto isThisPair = [&](const Report& made) { return made.body == &a && made.contact.other == &b; };
    if (std::ranges::any_of(saReports, isThisPair)) return;
    saReports.push_back({a, {b, touch->point, touch->normal, closingSpeed}});
    saReports.push_back({b, {a, touch->point, -touch->normal, closingSpeed}});
  }
};

void RigidBody::OnEnable() {
  saBodies.push_back(this);
  mbJustActivated = true;
}

void RigidBody::OnDisable() {
  std::erase(saBodies, this);
  // The lists hold bare pointers, so none to this body may outlast its enabled time.
  std::erase_if(saTouching, [&](const BodyPair& pair) { return pair.first == this || pair.second == this; });
  mvTarget.reset();
  mvAcceleration = velocity = {};
}

Vec3 RigidBody::position() const { return transform().position(); }

void RigidBody::AddForce(Vec3 force) {
  if (isActiveAndEnabled()) mvAcceleration += force * inverseMass(*this);
}

void Physics::RunSteps() {
  // However fast the game clock runs, a frame is never so long that a spring overshoots for good.
  BodyStepper::RunFrame(std::min(Time::deltaTime(), Time::kfLongestFrame));
  for (const Report& report : saReports) deliver(report);
  saReports.clear();
}

}  // namespace Engine
