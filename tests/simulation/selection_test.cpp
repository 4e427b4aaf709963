/*
 * Plays the selection of particles frame by frame, with a headset ray or a touch pointer, and
 * checks what it does to the atom and the free particles. Headset tests go through Hand, which
 * feeds a ray and a trigger to SelectionManager and steps the scene; a usual run catches a free
 * particle, sweeps it somewhere and lets go. Touch tests drive the pointer of a plain AtomScene
 * instead. The managers are reached through static calls, so input takes effect as frames are
 * stepped, and results are read afterwards from the atom's counts, the selection state, sounds and
 * particle pools.
 */
#include <gmock/gmock.h>

#include "atom_scene.h"
#include "engine/audio/audio.h"
#include "simulation/nucleus/nucleus.h"
#include "simulation/particles/free_particles.h"
#include "simulation/particles/free_particles_vr.h"
#include "simulation/selection/selectable_component.h"
#include "simulation/selection/selection_manager.h"
#include "simulation/time/time_manager.h"
#include "support/allocations.h"

namespace Zorvane {
namespace {

using enum SubatomicParticle::Types;
using Counts = AtomicConstituents;
using testing::Contains;

constexpr Counts kCarbon{6, 6, 6};
constexpr Vec3 kvAside{-20, 0, 0};

// A hand at the rig, in place of the game's controller.
class Hand : public AtomScene {
 public:
  explicit Hand(Counts start) : AtomScene(start, HardwareKind::Headset) { Aim(kvAside); }

  // Points the ray from the rig through the target and runs one frame. The target is remembered as
  // the start of the next sweep.
  void Aim(Vec3 target) {
    mvTarget = target;
    SelectionManager::setSelectionRay(
        {Content::kvHeadsetRigPosition, target - Content::kvHeadsetRigPosition});
    Step();
  }
  // Slow motion is switched together with the trigger, since no controller is there to do it. Two
  // frames then pass for the change to take effect.
  void Trigger(bool down) {
    SelectionManager::setSelectionTriggerDown(down);
    TimeManager::SetSlowMotionActive(down);
    Step(2);
  }
  void Sweep(Vec3 to, float seconds) {
    // A copy is needed because Aim() overwrites mvTarget on every frame; interpolating from the
    // member would make the steps compound.
    const Vec3 from = mvTarget;
    // Rounded up, so a sweep may last slightly longer than asked but ends exactly on its target:
    // 0.3 s at 72 frames a second is 21.6, so 22 frames.
    const float frames = std::ceil(seconds / device.frameSeconds);
    for (float frame = 1; frame <= frames; ++frame) Aim(Lerp(from, to, frame / frames));
    Step(3);
  }
  // One that drifts in beside the ray.
  bool Catch(SubatomicParticle::Types kind) {
    // Lets go of anything still held; otherwise isHolding() could be true at once for the earlier
    // particle.
    Trigger(false);
    Aim({-20, 0, 0});
    FreeParticlesVR::AddParticle({-30, 1, 16}, {}, kind);
    Trigger(true);
    // Waits at most 180 frames, three seconds at 60 frames a second. If nothing arrives, the type
    // comparison below makes the catch return false.
    for (int frame = 0; frame < 180 && !SelectionManager::isHolding(); ++frame) Step();
    Step(5);
    return SelectionManager::selectedParticle() == kind;
  }

 private:
  Vec3 mvTarget;
};

// Skips inactive pool entries and counts those of the given kind less than 6 units away, which
// leaves room for drift after release.
int freeParticlesNear(Vec3 position, SubatomicParticle::Types kind) {
  return int(std::ranges::count_if(FreeParticlesVR::GetInstance()->particles(), [&](const auto& particle) {
    return particle.active() && particle.prototype().type() == kind &&
           Distance(particle.position(), position) < 6;
  }));
}

TEST(HeadsetSelection, TakesAProtonFromTheLeftOfTheNucleusAndANeutronFromTheRight) {
  Hand hand(kCarbon);
  // Both rounds use the same atom, so the expected counts build on each other: the proton goes
  // first, leaving {5, 6, 6}, then a neutron, leaving {5, 5, 6}.
  for (const auto& [x, left] : {std::pair{-0.7f, Counts{5, 6, 6}}, {0.7f, {5, 5, 6}}}) {
    hand.Aim({x, 0, 0});
    EXPECT_TRUE(SelectionManager::selectionRayHasHit());
    hand.Trigger(true);
    EXPECT_TRUE(SelectionManager::isHolding());
    hand.Sweep(kvAside, 0.2f);
    EXPECT_EQ(hand.counts(), left);
    hand.Trigger(false);
    EXPECT_EQ(freeParticlesNear({-17, 0, -5}, x < 0 ? Proton : Neutron), 1);
    EXPECT_EQ(SceneObject::Find("Selected Particle"), nullptr);
  }
}

TEST(HeadsetSelection, TheOnlyProtonCannotBeTaken) {
  Hand hand({1, 0, 1});
  // Aims slightly left of the proton's centre, because the left side is where a proton is picked.
  // The refusal is then due to it being the last one, and the dropped state lasts until the
  // trigger is released.
  hand.Aim(hand.current->GetParticleWorldPosition(0, true) - kvRight * 0.2f);
  hand.Trigger(true);
  EXPECT_EQ(SelectionManager::state(), SelectionManager::States::ParticleDropped);
  EXPECT_EQ(hand.counts(), Counts(1, 0, 1));
  hand.Trigger(false);
  EXPECT_EQ(SelectionManager::state(), SelectionManager::States::Idle);
}

TEST(HeadsetSelection, AFlickFusesAtEveryFrameRateEvenIfItEndsInTheNucleus) {
  Hand hand({1, 0, 1});
  for (const float framesPerSecond : {60.0f, 72.0f, 90.0f}) {
    // The sweep from x = -20 covers 30 units when it passes through and 20 when it stops at the
    // centre. At 60 frames a second that is about 1.7 or 1.1 units a frame, and both must fuse.
    for (const Vec3 end : {Vec3{10, 0, 0}, Vec3{}}) {
      SCOPED_TRACE(fmt::format("{} frames a second, to {}", framesPerSecond, end.x));
      hand.device.frameSeconds = 1 / framesPerSecond;
      // The previous round left a fused {1, 1, 1}, so the atom is put back before the next catch,
      // after the new frame time is set.
      hand.Replace({1, 0, 1});
      ASSERT_TRUE(hand.Catch(Neutron));
      hand.Sweep(end, 0.3f);
      EXPECT_EQ(hand.counts(), Counts(1, 1, 1));
      EXPECT_FALSE(SelectionManager::isHolding());
      EXPECT_THAT(Engine::Audio::playingPaths(), Contains("Audio/Game/impact_fuse"));
    }
  }
}

TEST(HeadsetSelection, ASlowTouchOnlyKnocks) {
  Hand hand(kCarbon);
  ASSERT_TRUE(hand.Catch(Proton));
  // Covers 18.5 units in 1.5 s, about 12 units a second against 67 or more in the flick test.
  // Contact at this speed sounds a knock but keeps the particle in hand.
  hand.Sweep({-1.5f, 0, 0}, 1.5f);
  EXPECT_TRUE(SelectionManager::isHolding());
  EXPECT_EQ(hand.counts(), kCarbon);
  EXPECT_THAT(Engine::Audio::playingPaths(), Contains("Audio/Game/impact_hadron"));
}

TEST(HeadsetSelection, ARefusedFuseBlowsTheParticleAway) {
  Hand hand({1, 0, 1});
  ASSERT_TRUE(hand.Catch(Proton));
  // Fast enough to fuse, at 150 units a second, but a second proton without a neutron is refused,
  // so the counts stay and the particle is lost in an explosion.
  hand.Sweep({10, 0, 0}, 0.2f);
  EXPECT_EQ(hand.counts(), Counts(1, 0, 1));
  EXPECT_EQ(SelectionManager::state(), SelectionManager::States::ParticleDropped);
  EXPECT_NE(SceneObject::Find("Explosion"), nullptr);
}

TEST(HeadsetSelection, AContactWithNothingHeldLeavesTheCountdownRunning) {
  Hand hand({6, 9, 0});
  hand.Trigger(true);
  hand.Aim({0, -25, 0});
  ASSERT_TRUE(SelectionManager::isSelecting());
  // Called directly while selecting with an empty hand. The ray points far below the atom, so no
  // real contact interferes, and the decay already under way must go on.
  SelectionManager::ImpactSelectionWithNucleus();
  EXPECT_TRUE(hand.current->isDecaying());
  EXPECT_TRUE(SelectionManager::isSelecting());
}

TEST(HeadsetSelection, AnElectronJoinsOnlyWhenLetGoInsideTheCloudAndCanBeTakenAgain) {
  Hand hand({1, 0, 0});
  // Released 7 units from the centre the electron stays free; at 4 units it joins. The edge of
  // hydrogen's cloud therefore lies between the two.
  for (const auto [x, electrons] : {std::pair{-7.0f, 0}, {-4.0f, 1}}) {
    ASSERT_TRUE(hand.Catch(Electron));
    hand.Sweep({x, 0, 0}, 0.3f);
    hand.Trigger(false);
    EXPECT_EQ(hand.counts().electrons(), electrons);
  }

  // With the clock standing still the electron stays where its position was read; otherwise it
  // could leave the ray during the frames that the aim and the trigger take.
  TimeManager::SetPopupScale(0);
  hand.Step();
  hand.Aim(hand.current->GetParticleWorldPosition(0, false));
  hand.Trigger(true);
  EXPECT_EQ(SelectionManager::selectedParticle(), Electron);
  EXPECT_EQ(hand.counts().electrons(), 0);

  // Let go while the clock stands, it must not get an endless speed.
  hand.Sweep(kvAside, 0.1f);
  hand.Trigger(false);
  EXPECT_EQ(freeParticlesNear({-17, 0, -5}, Electron), 1);
}

TEST(HeadsetSelection, TheTutorialAllowsOneKindFromTheCloudAndNothingFromTheAtom) {
  Hand hand(kCarbon);
  hand.allowedKind = Neutron;
  EXPECT_FALSE(hand.Catch(Proton));
  // The trigger is still down after the failed catch, so this drags an empty hand into the nucleus
  // and shows that nothing is pulled out of it.
  hand.Sweep({}, 0.1f);
  EXPECT_EQ(hand.counts(), kCarbon);
  EXPECT_TRUE(hand.Catch(Neutron));
}

TEST(FreeCloud, GivesTheParticlePointedAtThoughANearerOneIsDrawnInFirst) {
  Hand hand(kCarbon);
  const Ray ray = SelectionManager::selectionRay();
  // Both particles sit one unit above the ray, at 100 and 40 along it, so they differ in depth and
  // not in how far off the ray they are.
  FreeParticlesVR::AddParticle(ray.PointAt(100) + kvUp, {}, Proton);
  FreeParticlesVR::AddParticle(ray.PointAt(40) + kvUp, {}, Neutron);
  hand.Trigger(true);
  hand.Step(90);
  EXPECT_EQ(SelectionManager::selectedParticle(), Proton);
}

TEST(FreeCloud, KeepsStreamingWithinItsPoolAndComesBackAfterBeingHidden) {
  // Created before the scene, so that messages logged while the cloud is first filled are captured
  // too.
  Testing::LogCapture log;
  Hand hand(kCarbon);
  const auto drawn = [] {
    return SceneObject::Find("Free Hadrons")->Require<ParticleSystem>().particleCount() +
           SceneObject::Find("Free Electrons")->Require<ParticleSystem>().particleCount();
  };
  hand.RunFor(30);
  hand.stage.freeParticles->sceneObject().SetActive(false);
  hand.Step();
  hand.stage.freeParticles->sceneObject().SetActive(true);
  hand.RunFor(1);
  const auto pool = FreeParticlesVR::GetInstance()->particles();
  // Hadrons and electrons are drawn by two systems but share one pool. Equal totals show that
  // hiding the cloud left neither stale particles nor missing ones.
  EXPECT_EQ(drawn(), std::ranges::count(pool, true, &FreeParticlesVR::FreeParticle::active));
  EXPECT_GT(drawn(), 75);
  EXPECT_EQ(log.Count("unable to add") + log.Count("Attempted to add"), 0);
}

TEST(FreeCloud, CarryingAParticlePastTheAtomAllocatesNothing) {
  // Writing a log line could allocate memory during the sweep and spoil the count.
  Log::setEnabled(false);
  Hand hand({26, 30, 26});
  // The next distant explosion is furthest off when one has just died.
  for (int frame = 0; frame < 1500 && !SceneObject::Find("Explosion"); ++frame) hand.Step();
  hand.RunFor(2);
  ASSERT_TRUE(hand.Catch(Neutron));
  // Catching happens outside the lambda, so its allocations are not counted; the five seconds of
  // carrying are.
  EXPECT_EQ(Testing::AllocationsDuring([&] { hand.Sweep({-20, 10, 0}, 5); }), 0);
}

TEST(TouchSelection, MarksEveryPartUnderAHeldPointerUnlessItIsOverABucket) {
  AtomScene scene(kCarbon);
  const auto addPart = [](Vec3 position) -> SelectableComponent& {
    SceneObject& object = SceneObject::Create("Part");
    object.Add<SphereCollider>(3.0f, position);
    return object.Add<SelectableComponent>();
  };
  // With a radius of 3, the parts at {1, 0, 0} and {0, 0, 9} both cover the pointer's line through
  // the centre, one behind the other, while the part at x = 9 begins at x = 6 and is missed.
  SelectableComponent &front = addPart({1, 0, 0}), &behind = addPart({0, 0, 9}), &aside = addPart({9, 0, 0});
  // A part destroyed right after being added must not trouble the selection in the frames that
  // follow.
  Destroy(addPart({}).sceneObject());
  scene.device.hardware.MovePointer(Vec2{scene.device.hardware.pictureSize()} / 2.0f);
  scene.Step(2);
  EXPECT_FALSE(front.isSelected());

  scene.device.hardware.SetPressed(true);
  scene.Step(2);
  EXPECT_TRUE(front.isSelected() && behind.isSelected());
  EXPECT_FALSE(aside.isSelected());
  // The pointer meets the sphere left of its centre at x = 1, so the surface there faces towards
  // negative x.
  EXPECT_LT(front.normal().x, 0);

  scene.overBucket = true;
  scene.Step();
  EXPECT_FALSE(front.isSelected());
}

TEST(TouchBuckets, CircleTheirCentresAndADraggedParticleFollowsThePointer) {
  AtomScene scene(kCarbon);
  const auto& hadrons = SceneObject::Find("Free Hadrons")->Require<ParticleSystem>();
  FreeParticles::SetBucketParticlePosition(Neutron, {3, 4, 0.25f}, false);
  scene.device.hardware.MovePointer({200, 100});
  scene.Step();
  ASSERT_EQ(hadrons.particleCount(), 2);
  // The expected circle has its centre at depth 0, so the 0.25 passed as the third component does
  // not move it in z.
  EXPECT_NEAR(Distance(hadrons.particles()[1].position, {3, 4, 0}), FreeParticles::SPIN_RADIUS, 1e-4);

  FreeParticles::SetParticleDistance(-10);
  FreeParticles::SetAtomParticleActive(true, Neutron);
  scene.Step();
  ASSERT_EQ(hadrons.particleCount(), 3);
  // The two bucket particles come first, so the dragged one is at index 2. The reference is read
  // before the next Step(), which may rewrite the particles.
  const Particle& dragged = hadrons.particles()[2];
  EXPECT_EQ(dragged.color, SubatomicParticles::neutron().color());
  EXPECT_NEAR(dragged.position.z, -10, 1e-3);
  // Projecting the particle back to the screen must land within a pixel of the pointer's x,
  // whatever depth it is dragged at.
  EXPECT_NEAR(scene.stage.camera->WorldToScreenPoint(dragged.position).x, 200, 1);

  FreeParticles::SetAtomParticleActive(false, None);
  scene.stage.freeParticles->SetVisible(false);
  scene.Step();
  // The dragged particle is gone, but hiding keeps the two bucket particles in the system and sets
  // their alpha to 0 instead of removing them.
  ASSERT_EQ(hadrons.particleCount(), 2);
  EXPECT_EQ(hadrons.particles()[0].color.a, 0);
}

}  // namespace
}  // namespace Zorvane
