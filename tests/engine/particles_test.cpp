/*
 * Runs particle systems on a simulated clock and compares their counts, stored records and drawn
 * quads with values worked out by hand. Systems are filled either by their own emission or with
 * records set directly, and stored positions are checked apart from drawn ones, since space and
 * noise affect just the drawing.
 */
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/particles/wind_zone.h"
#include "engine/render/draw_list.h"
#include "support/test_engine.h"

namespace {

using namespace Engine;

class Particles : public testing::Test {
 protected:
  static ParticleSystem& make(Transform* parent = nullptr) {
    return SceneObject::Create("System", parent).Add<ParticleSystem>(Material::Create("FlatColor"));
  }
  static Particle placedAt(Vec3 position) {
    return {position, {}, Colors::White, 1, Particle::kfForever, Particle::kfForever};
  }
  // Redraws on each call, so a changed setting shows up without a frame being run.
  std::span<const Quad> drawn() { return engine.runtime.Redraw(false).quads(); }

  Testing::TestEngine engine;
};

TEST_F(Particles, BurstsAndRateEmitThroughOneCycleAndThenDieOut) {
  auto& system = make();
  auto& child = make(&system.transform());
  child.bursts = {{0, 3}};
  system.duration = 1;
  system.rateOverTime = 20;
  system.bursts = {{0, 5}, {0.5f, 100}};
  system.startLifetime = {2};
  system.Play();
  EXPECT_EQ(system.particleCount(), 5);
  EXPECT_EQ(child.particleCount(), 3);

  engine.RunFor(1.5f);
  // 5 + 100 from the bursts and 20 from one second of rate. Emission has stopped at 1 s, and with
  // a lifetime of 2 s nothing has died yet.
  EXPECT_NEAR(system.particleCount(), 125, 1);
  EXPECT_TRUE(system.isAlive());
  // At 3.1 s even the particles born at the end of the cycle are past their 2 s.
  engine.RunFor(1.6f);
  EXPECT_FALSE(system.isAlive());

  system.Emit(1000);
  EXPECT_EQ(system.particleCount(), system.maxParticles);
}

TEST_F(Particles, PlacedRecordsStayAndFollowOnlyALocalSystem) {
  auto& system = make();
  const std::array records{placedAt({1, 0, 0}), Particle{}, placedAt({2, 0, 0})};
  system.SetParticles(records);
  system.transform().setPosition({0, 5, 0});
  engine.RunFor(2);
  // The default record between the two placed ones is not drawn, so index 1 is the record at x =
  // 2.
  ASSERT_EQ(drawn().size(), 2);
  EXPECT_EQ(drawn()[1][0].position, Vec3(2, 5, 0));

  system.simulationSpace = ParticleSystem::Space::World;
  EXPECT_EQ(drawn()[1][0].position, Vec3(2, 0, 0));

  system.noise.strength = 0.5f;
  EXPECT_GT(Distance(drawn()[1][0].position, {2, 0, 0}), 0.01f);
  EXPECT_EQ(system.particles()[1].position, Vec3(2, 0, 0));
}

TEST_F(Particles, ColourAndSizeFollowTheAgeInGameTime) {
  auto& system = make();
  system.startSize = {2};
  system.sizeOverLifetime = {1, 3, 0};
  system.colorOverLifetime.keys = {{0, Colors::White}, {1, Colors::White.WithAlpha(0)}};
  system.Emit(1);
  Time::setTimeScale(0.25f);
  engine.RunFor(1);
  ASSERT_EQ(drawn().size(), 1);
  // A quarter of the lifetime has passed in game time. The size curve is halfway from 1 to 3
  // there, and 2 * 2 = 4; alpha has fallen from 1 to 0.75.
  EXPECT_NEAR(drawn()[0][0].uv.z, 4, 1e-3);
  EXPECT_NEAR(drawn()[0][0].color.a, 0.75, 1e-3);
}

TEST_F(Particles, ATrailCoversItsTimeAtAnyFrameRate) {
  for (const float framesPerSecond : {30.0f, 240.0f}) {
    engine.device.frameSeconds = 1 / framesPerSecond;
    auto& system = make();
    system.trails = {true, 0.5f, 1, system.sharedMaterial()};
    // Without a material of its own the particle draws nothing, which leaves the trail's quads
    // alone in the list.
    system.setSharedMaterial(nullptr);
    Particle moving = placedAt({});
    moving.velocity = {10, 0, 0};
    system.SetParticles({&moving, 1});
    engine.RunFor(2);
    EXPECT_NEAR(drawn().front()[1].position.x, 20, 0.01);
    // At speed 10 a trail of 0.5 s is 5 long and ends at 20 - 5 = 15. The tolerance covers one
    // frame at 30 Hz, a third of a unit.
    EXPECT_NEAR(drawn().back()[0].position.x, 15, 0.4);
    system.ClearTrails();
    EXPECT_TRUE(drawn().empty());
    // Otherwise this system would still be drawn in the next round.
    Destroy(system.sceneObject());
  }
}

TEST_F(Particles, WindPullsOnlyWillingParticlesWithinItsRadius) {
  SceneObject::Create("Wind").Add<WindZone>().windMain = -5;
  auto &willing = make(), &unwilling = make();
  willing.windInfluence = 1;
  const std::array records{placedAt({4, 0, 0}), placedAt({11, 0, 0})};
  willing.SetParticles(records);
  unwilling.SetParticles(records);
  engine.RunFor(1);
  EXPECT_LT(willing.particles()[0].position.x, 3);
  // Lies outside the wind's radius and gets no push, so the comparison can be exact.
  EXPECT_EQ(willing.particles()[1].position.x, 11);
  EXPECT_EQ(unwilling.particles()[0].position.x, 4);
}

}  // namespace
