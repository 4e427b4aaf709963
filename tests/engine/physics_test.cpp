/*
 * Checks that moving bodies report contacts and that rays find colliders, using scenes small
 * enough to work out by hand. The body tests share a rig in which a kinematic sphere is moved past
 * or into a ball on a spring; the ball records its contacts and how far it was pushed. A frame has
 * to be stepped for a requested move to take effect. The ray tests query colliders directly or
 * through Physics, mostly with no frame in between, so answers must follow the current transforms
 * and meshes.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/render/primitives.h"
#include "support/test_engine.h"

namespace Engine {
namespace {

using Testing::TestEngine;

SceneObject& objectAt(Vec3 position) {
  SceneObject& object = SceneObject::Create("Object");
  object.transform().setPosition(position);
  return object;
}

// A tumbling body that a spring holds to its parent.
struct SprungBall : Component {
  void OnCreate() override {
    body = sceneObject().Add<RigidBody>();
    collider = sceneObject().Add<SphereCollider>(0.5f);
  }
  void OnFrame() override {
    transform().Rotate(Vec3{80, 80, 500} * Time::deltaTime());
    // Multiplying by the mass cancels it out, so the spring accelerates the ball by 200 per unit
    // of offset whatever it weighs.
    body->AddForce(-offset() * body->mass * 200.0f);
    farthest = std::max(farthest, Length(offset()));
  }
  void OnContact(const Contact& contact) override { contacts.push_back(contact); }
  // Measured from the body's position rather than the transform's, so it shows where physics has
  // the ball.
  Vec3 offset() const { return body->position() - transform().parent()->position(); }

  Ref<RigidBody> body;
  Ref<Collider> collider;
  std::vector<Contact> contacts;
  float farthest = 0;
};

// The radii are 0.25 for the held sphere and 0.5 for the ball, so they touch when their centres
// are 0.75 apart. The engine is declared first because the objects below it are created in its
// scene.
struct Swing {
  static constexpr Vec3 kvHome{0, 0, 40};

  Swing() {
    held.sceneObject().Add<SphereCollider>(0.25f);
    held.isKinematic = true;
    engine.Step(2);
  }
  void MoveTo(Vec3 fromHome) {
    // Asks for a swept move, unlike setPosition on the transform, which jumps. The sweep and its
    // contact come with the step that follows.
    held.MovePosition(kvHome + fromHome);
    engine.Step();
  }

  TestEngine engine;
  SceneObject& parent = objectAt(kvHome);
  SprungBall& ball = parent.AddChild("Ball").Add<SprungBall>();
  RigidBody& held = objectAt(kvHome - kvRight * 9.0f).Add<RigidBody>();
};

TEST(Bodies, AFastSwingIsReportedOnceInTheNextFrameAndOnlyNudges) {
  Swing swing;
  for (const float rate : {10.0f, 30.0f, 60.0f, 72.0f, 90.0f, 144.0f}) {
    for (const float scale : {0.1f, 1.0f, 4.0f}) {
      SCOPED_TRACE(testing::Message() << rate << " Hz, time scale " << scale);
      swing.engine.device.frameSeconds = 1 / rate;
      Time::setTimeScale(scale);
      // Shortens the physics step along with slow motion, but leaves it at the default when time
      // runs faster.
      Time::setFixedDeltaTime(Time::kfDefaultFixedStep * std::min(scale, 1.0f));
      // Jumps back to the start without touching the ball. The records are cleared afterwards,
      // because one rig serves each rate and scale.
      swing.held.transform().setPosition(Swing::kvHome + Vec3{-9, 0.3f, 0});
      swing.ball.contacts.clear();
      swing.ball.farthest = 0;

      // Covers 20 units in a single frame, so a test of the end positions alone would miss the
      // ball.
      swing.MoveTo({11, 0.3f, 0});
      ASSERT_EQ(swing.ball.contacts.size(), 1u);
      EXPECT_EQ(swing.ball.contacts[0].other, &swing.held);
      // The normal points from the held sphere to the ball. At a height of 0.3 the centres meet
      // sqrt(0.75² - 0.3²) = 0.69 apart in x, which gives 0.69 / 0.75 = 0.92.
      EXPECT_GT(swing.ball.contacts[0].normal.x, 0.8f);
      EXPECT_EQ(swing.held.position(), Swing::kvHome + Vec3(11, 0.3f, 0));

      // Dividing by a scale below 1 leaves at least 4 s of game time for the ball to swing back to
      // rest: at 0.1 the run takes 40 s.
      swing.engine.RunFor(4 / std::min(scale, 1.0f));
      EXPECT_EQ(swing.ball.contacts.size(), 1u);
      EXPECT_GT(swing.ball.farthest, 0.2f);
      EXPECT_LT(swing.ball.farthest, 1);
      EXPECT_LT(Length(swing.ball.offset()), 0.01f);
    }
  }
}

TEST(Bodies, ASwingHitsExactlyWhenTheShapesWouldMeet) {
  Swing swing;
  // Keeps hits from pushing the ball, so that each round meets it exactly at home.
  swing.ball.body->isKinematic = true;
  for (const float stride : {1.0f, 9.0f, 60.0f}) {
    for (int hundredths = 2; hundredths < 100; hundredths += 5) {
      const float miss = float(hundredths) / 100;
      swing.held.transform().setPosition(Swing::kvHome + Vec3{-stride, miss, 0});
      swing.ball.contacts.clear();
      swing.MoveTo({stride, miss, 0});
      // The heights go from 0.67 and 0.72 to 0.77, so none falls on the limit of 0.75, where
      // rounding would decide.
      EXPECT_EQ(swing.ball.contacts.size(), miss < 0.75f ? 1u : 0u) << stride << " " << miss;
    }
  }
}

TEST(Bodies, TeleportsActivationsAndPausedMovesAreNotSwept) {
  Swing swing;
  // Jumps from -9 to 9, across the ball. The move to 10 must sweep just the last unit, not the way
  // from the old place.
  swing.held.transform().setPosition(Swing::kvHome + kvRight * 9.0f);
  swing.MoveTo({10, 0, 0});

  swing.held.sceneObject().SetActive(false);
  swing.held.sceneObject().SetActive(true);
  swing.MoveTo({-9, 0, 0});

  // The move made during the pause arrives at once, but crosses the ball without a contact, and
  // the step after the pause must not make up for it.
  Time::setTimeScale(0);
  swing.MoveTo({9, 0, 0});
  EXPECT_EQ(swing.held.position().x, 9);
  Time::setTimeScale(1);
  swing.engine.Step();
  EXPECT_TRUE(swing.ball.contacts.empty());
}

TEST(Bodies, ALastingTouchSurvivesNewCollidersAndAPauseStoresNoForce) {
  Swing swing;
  swing.ball.sceneObject().Add<SphereCollider>(3);
  swing.MoveTo({-1, 0, 0});
  Time::setTimeScale(0);
  // The ball adds its spring force in each frame. If those of the pause piled up, they would fling
  // it away on resuming.
  swing.engine.RunFor(5);
  Time::setTimeScale(1);
  for (int i = 0; i < 200; ++i) {
    // The old colliders go and a new one comes before the same step, so the touch is never
    // interrupted and must not be reported again.
    for (const Ref<Collider>& old : swing.ball.sceneObject().GetAll<Collider>()) Destroy(old);
    swing.ball.sceneObject().Add<SphereCollider>(3);
    swing.MoveTo({-1, 0, 0});
  }
  EXPECT_EQ(swing.ball.contacts.size(), 1u);
  EXPECT_LT(swing.ball.farthest, 1);
}

TEST(Bodies, RideWithAParentThatMovesAndShrinksToNothing) {
  Swing swing;
  for (int i = 0; i <= 120; ++i) {
    swing.parent.transform().setPosition({0, float(i), 40});
    // The scale falls from 1 to 0 at i = 60 and climbs back to 1. A ball left behind by a single
    // frame would already be 1 unit off.
    swing.parent.transform().setLocalScale(std::abs(float(i - 60)) / 60);
    swing.engine.Step();
  }
  EXPECT_LT(swing.ball.farthest, 0.001f);
}

TEST(Bodies, MeetBoxesAndMeshesToo) {
  Swing swing;
  swing.ball.body->isKinematic = true;
  Destroy(swing.ball.collider);
  const Ref<Collider> box = swing.ball.sceneObject().Add<BoxCollider>();
  swing.engine.Step();
  swing.MoveTo({9, 0, 0});
  EXPECT_EQ(swing.ball.contacts.size(), 1u);

  Destroy(box);
  swing.ball.sceneObject().Add<MeshCollider>(Primitives::Cube());
  swing.engine.Step();
  swing.MoveTo({-9, 0, 0});
  ASSERT_EQ(swing.ball.contacts.size(), 2u);
  // Now the held sphere comes from the other side, which turns the normal round.
  EXPECT_LT(swing.ball.contacts[1].normal.x, 0);
}

TEST(Rays, HitEachShapeWhereItsTransformPutsItNow) {
  const TestEngine engine;
  Collider* const colliders[] = {&objectAt({}).Add<SphereCollider>(), &objectAt({}).Add<BoxCollider>(),
                                 &objectAt({}).Add<MeshCollider>(Primitives::Cube())};
  for (Collider* collider : colliders) {
    Transform& transform = collider->transform();
    transform.setPosition({3, 2, 50});
    // Turned by 90 degrees either way, the stretched axis lies along the ray. Half of 4 is 2, so
    // the near side is at 50 - 2 = 48.
    transform.setLocalScale({4, 1, 1});
    for (const float turn : {90.0f, -90.0f}) {
      transform.setRotation(Euler(0, turn, 0));
      const std::optional<RayHit> hit = collider->Raycast({{3, 2, 0}, kvForward});
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit->collider, collider);
      EXPECT_NEAR(hit->distance, 48, 1e-3);
      EXPECT_LT(Distance(hit->point, {3, 2, 48}), 1e-3);
      EXPECT_LT(Distance(hit->normal, -kvForward), 1e-3);
    }
    EXPECT_FALSE(collider->Raycast({{3, 2, 0}, kvForward}, 47));
    EXPECT_FALSE(collider->Raycast({{3, 2, 0}, -kvForward}));
    // Only the sphere is as wide as it is long.
    EXPECT_EQ(collider->Raycast({{4, 2, 0}, kvForward}).has_value(), collider == colliders[0]);
    // A ray that starts inside a sphere or a box finds nothing, but it does meet the mesh's
    // triangles from within.
    EXPECT_EQ(collider->Raycast({{3, 2, 50}, kvForward}).has_value(), collider == colliders[2]);
    transform.setLocalScale(0);
    EXPECT_FALSE(collider->Raycast({{3, 2, 0}, kvForward}));
  }
}

TEST(Rays, FindFlatShapesOnAFinelyScaledPanelAndFollowAChangedMesh) {
  const TestEngine engine;
  auto& button = objectAt({0, 0, 7}).Add<BoxCollider>(Vec3{200, 80, 1});
  button.transform().setLocalScale(0.001f);
  // The scaled box is 0.2 by 0.08, so its edges are at 0.1 and 0.04. These rays pass just inside
  // and just outside them.
  EXPECT_TRUE(Physics::Raycast({{}, {0.099f, 0.039f, 7}}));
  EXPECT_FALSE(Physics::Raycast({{}, {0.101f, 0, 7}}));

  // Has a mesh of its own, because the edits below change its vertices and triangles.
  auto& sheet = objectAt({0, 5, 7}).Add<MeshCollider>(Mesh::Create(Primitives::Square()->data()));
  EXPECT_TRUE(Physics::Raycast({{0.2f, 5, 0}, kvForward}));
  for (Vec3& vertex : sheet.mesh->Edit().vertices) vertex.x += 2;
  EXPECT_FALSE(Physics::Raycast({{0.2f, 5, 0}, kvForward}));
  EXPECT_TRUE(Physics::Raycast({{2.2f, 5, 0}, kvForward}));
  sheet.mesh->Edit().triangles.clear();
  EXPECT_FALSE(Physics::Raycast({{2.2f, 5, 0}, kvForward}));
}

TEST(Rays, KeepTheNearestHitsOfActiveCollidersOnTheChosenLayers) {
  TestEngine engine;
  for (const float z : {50.0f, 20.0f, 60.0f, 40.0f, 30.0f}) objectAt({0, 0, z}).Add<BoxCollider>();
  objectAt({0, 0, 5}).Add<BoxCollider>().sceneObject().SetActive(false);
  Destroy(objectAt({0, 0, 6}).Add<BoxCollider>());
  objectAt({0, 0, 10}).Add<BoxCollider>().sceneObject().layer = Physics::kiIgnoreRaysLayer;
  engine.Step();

  std::array<RayHit, 3> hits;
  ASSERT_EQ(Physics::RaycastAll({}, hits), 3);
  // Five boxes are hit but the array holds three, so the nearest are kept, in order. Their front
  // faces are half a unit before their centres: 19.5, 29.5 and 39.5.
  for (size_t i = 0; i < hits.size(); ++i) EXPECT_NEAR(hits[i].distance, 19.5 + 10 * double(i), 1e-3);
  EXPECT_EQ(Physics::RaycastAll({}, hits, 35), 2);
  EXPECT_NEAR(Physics::Raycast({}, 100, Physics::LayerBit(Physics::kiIgnoreRaysLayer))->distance, 9.5, 1e-3);
}

}  // namespace
}  // namespace Engine
