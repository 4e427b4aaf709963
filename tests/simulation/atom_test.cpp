/*
 * Plays a single atom on its stage and checks what a player would see, hear and be told. The tests
 * change the atom's counts through AtomScene, let frames or game seconds pass, and then read the
 * atom, the scene's objects, the sounds that are playing and the notes the scene took. Effects
 * such as decay, zoom and slow motion need that time to pass, so the order of changes, steps and
 * checks is part of what is tested. The arrangements of nucleons are also checked without an atom,
 * as plain numbers.
 */
#include <gmock/gmock.h>

#include <set>

#include "atom_scene.h"
#include "engine/audio/audio.h"
#include "engine/storage/store.h"
#include "simulation/audio/atom_audio_controller.h"
#include "simulation/elements/element_manager.h"
#include "simulation/nucleus/nucleus.h"
#include "simulation/nucleus/points_on_sphere.h"
#include "simulation/particles/free_particles_vr.h"
#include "simulation/rendering/particle_builder.h"
#include "simulation/rendering/particle_explosion.h"
#include "simulation/time/time_manager.h"

namespace Zorvane {
namespace {

using enum SubatomicParticle::Types;
using Counts = AtomicConstituents;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Protons, neutrons, electrons: carbon-15 has 6 + 9 = 15 nucleons, and is the atom that the decay
// tests start from.
constexpr Counts kHydrogen{1, 0, 1}, kCarbon15{6, 9, 6};

// The atom stands at the origin, so explosions anywhere else in the scene are left out.
int explosionsAtTheAtom() {
  return int(std::ranges::count_if(SceneObject::FindComponents<ParticleExplosion>(), [](auto& explosion) {
    return explosion->transform().position() == Vec3{};
  }));
}

int playing(std::string_view path) { return int(std::ranges::count(Engine::Audio::playingPaths(), path)); }

TEST(Atom, AcceptsOnlyIsotopesThatExistWithinTheLimits) {
  struct Case {
    Counts from;
    SubatomicParticle::Types type;
    int count;
    Counts to;
    int explosions;
  };
  AtomScene scene(kHydrogen);
  // A change of nothing, one past the limits of 1 proton or 118 electrons, is refused quietly. One
  // that leads to an isotope that does not exist sets off an explosion: hydrogen-1 with a second
  // proton would be helium-2, and so would helium-3 without its neutron.
  for (const Case& c : std::vector<Case>{{kHydrogen, Neutron, 1, {1, 1, 1}, 0},
                                         {kHydrogen, Electron, -1, {1, 0, 0}, 0},
                                         {kHydrogen, Proton, 0, kHydrogen, 0},
                                         {kHydrogen, Proton, -1, kHydrogen, 0},
                                         {{118, 176, 118}, Electron, 1, {118, 176, 118}, 0},
                                         {kHydrogen, Proton, 1, kHydrogen, 1},
                                         {{2, 1, 2}, Neutron, -1, {2, 1, 2}, 1},
                                         {{1, 6, 1}, Neutron, 1, {1, 6, 1}, 1}}) {
    SCOPED_TRACE(c.from.ToString());
    scene.Replace(c.from);
    // Explosions of earlier rows may still be burning, so only the increase counts.
    const int before = explosionsAtTheAtom();
    EXPECT_EQ(scene.Add(c.type, c.count), c.to != c.from);
    EXPECT_EQ(scene.counts(), c.to);
    EXPECT_EQ(explosionsAtTheAtom() - before, c.explosions);
  }
}

TEST(Atom, AChangeIsSeenAndHeard) {
  AtomScene scene({2, 4, 2});
  const auto sparks = [](const char* name) {
    return SceneObject::Find(name)->Require<ParticleSystem>().isAlive();
  };
  scene.Step(10);
  // Helium-6 becomes lithium-7, with 3 protons and 4 neutrons. It has two electrons until one is
  // added below, and as long as it is charged the wall shows it as unstable rather than reached.
  scene.Add(Proton);
  EXPECT_EQ(scene.current->isotopeSymbol(), "7Li");
  EXPECT_EQ(scene.current->nucleus().hadronParticleRenderable().particleCount(), 7);
  EXPECT_EQ(RenderSettings::sky->GetColor("_Tint"), scene.current->element().colour());
  EXPECT_TRUE(sparks("VfxBrightSparksProton"));
  EXPECT_FALSE(sparks("VfxBrightSparksElectron"));
  EXPECT_EQ(scene.lastMark, GameFlow::WallMark::Unstable);

  scene.Add(Electron);
  EXPECT_TRUE(sparks("VfxBrightSparksElectron"));
  EXPECT_EQ(playing("Audio/Game/electron_zap"), 1);
  EXPECT_EQ(scene.lastMark, GameFlow::WallMark::Reached);
  EXPECT_EQ(scene.current->name(), "Lithium");

  const Transform& nucleus = scene.current->nucleus().transform();
  scene.current->RejectParticle();
  // The refusal shakes the nucleus: it is off its place after three frames and has come back to
  // rest 0.6 seconds later.
  scene.Step(3);
  EXPECT_EQ(playing("Audio/UI/reject"), 1);
  EXPECT_GT(Length(nucleus.position()), 0.01f);
  scene.RunFor(0.6f);
  EXPECT_LT(Length(nucleus.position()), 1e-3f);
}

// A new atom, as a change of state or a description makes, leaves the sky as it was.
TEST(Atom, TintsTheSkyOnlyWhenItsProtonsChange) {
  AtomScene scene(kHydrogen);
  const auto tint = [] { return RenderSettings::sky->GetColor("_Tint"); };
  const Color before = tint();
  // Gold and then iron arrive as whole atoms, and the changes after them leave the protons alone.
  // Only the step from 26 to 27 protons may colour the sky.
  scene.Replace({79, 118, 79});
  scene.current->Initialise(ElementManager::GetElementWithAtomicNumber(26));
  scene.Step();
  scene.Add(Neutron);
  scene.Add(Electron, -1);
  EXPECT_EQ(tint(), before);

  scene.Add(Proton);
  EXPECT_EQ(scene.current->element().atomicNumber(), 27);
  EXPECT_EQ(tint(), scene.current->element().colour());
}

TEST(Atom, EveryExplosionGoesEvenIfReplacedOrOrphaned) {
  AtomScene scene(kHydrogen);
  // Helium-2 does not exist, so both protons are refused and each leaves an explosion. These have
  // to outlive the atom that is replaced next, and still end by themselves.
  scene.Add(Proton);
  scene.Add(Proton);
  scene.Replace(kHydrogen);
  EXPECT_EQ(explosionsAtTheAtom(), 2);
  scene.RunFor(2);
  EXPECT_EQ(explosionsAtTheAtom(), 0);
}

TEST(Atom, InitialisingARunningAtomStartsItAfresh) {
  // Carbon-15 is already counting down here. None of that countdown, its second shell or its
  // nucleons may carry over into the hydrogen.
  AtomScene scene(kCarbon15);
  scene.RunFor(1);
  scene.current->Initialise(ElementManager::GetElementFromName(Names::Hydrogen));
  scene.Step();
  EXPECT_FALSE(scene.current->isDecaying());
  EXPECT_EQ(scene.current->occupiedElectronShells(), 1);
  EXPECT_EQ(scene.current->nucleus().hadronParticleRenderable().particleCount(), 1);
}

TEST(Decay, CountsDownOnlyWhileBuildingAndThenShedsTheSurplus) {
  AtomScene scene(kCarbon15);
  // Carbon-15 lasts ten seconds, so five of them bring the instability to 0.5. The twenty seconds
  // outside building add nothing, 4.8 more make 9.8 with the atom still whole, and the next
  // quarter of a second passes ten.
  scene.RunFor(5);
  EXPECT_NEAR(scene.current->instability(), 0.5, 0.01);
  scene.building = false;
  scene.RunFor(20);
  EXPECT_NEAR(scene.current->instability(), 0.5, 0.01);

  scene.building = true;
  scene.RunFor(4.8f);
  EXPECT_EQ(scene.counts(), kCarbon15);
  EXPECT_EQ(playing("Audio/Game/geiger_click"), 1);
  scene.RunFor(0.25f);
  // One neutron goes, which leaves carbon-14; that lasts long enough not to count down.
  EXPECT_EQ(scene.counts(), Counts(6, 8, 6));
  EXPECT_NE(SceneObject::Find("Flash"), nullptr);
  EXPECT_FALSE(scene.current->isDecaying());
  scene.RunFor(0.6f);
  EXPECT_LT(Time::timeScale(), 0.5f);
  scene.RunFor(1);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(SceneObject::Find("Flash"), nullptr);

  // Each explanation is given once.
  scene.Add(Neutron);
  scene.RunFor(13);
  EXPECT_EQ(scene.counts(), Counts(6, 8, 6));
  EXPECT_THAT(scene.popups, ElementsAre("You've created an unstable isotope!",
                                        "This atom decayed because it contained too many Neutrons"));
  EXPECT_EQ(Preferences::GetInt(Preferences::Names::UnstableElementsCreatedEver), 2);
}

// Every count that the game adds to: each starts at its largest while the others are small.
TEST(Decay, AStoredCountStopsAtItsLargest) {
  constexpr int kiLargest = std::numeric_limits<int>::max();
  const std::array counters{Preferences::Names::UnstableElementsCreated,
                            Preferences::Names::UnstableElementsCreatedEver};
  AtomScene scene(kHydrogen);
  for (const Preferences::Names full : counters) {
    SCOPED_TRACE(ToString(full));
    // One counter at a time is full and the other stands at 5. An unstable atom must leave the
    // first as it is, where adding would overflow, and still bring the second to 6.
    for (const Preferences::Names counter : counters)
      Preferences::SetInt(counter, counter == full ? kiLargest : 5);
    scene.Replace(kCarbon15);
    ASSERT_TRUE(scene.current->isDecaying());
    scene.Step();
    // Opening the store again makes the counts below come from what was written to it.
    Engine::Store::Close();
    Engine::Store::Open(scene.dataFolder.path(), Engine::Store::Edition::Touch);
    for (const Preferences::Names counter : counters)
      EXPECT_EQ(Preferences::GetInt(counter), counter == full ? kiLargest : 6) << ToString(counter);
  }
  EXPECT_THAT(scene.popups, IsEmpty());
}

TEST(Decay, BlamesTheProtonsWhenOneLeaves) {
  // Carbon-11 has more protons than neutrons, so a proton goes. The electrons stay, which leaves
  // boron-10 with six of them.
  AtomScene scene({6, 5, 6});
  scene.RunFor(10.1f);
  EXPECT_EQ(scene.counts(), Counts(5, 5, 6));
  EXPECT_THAT(scene.popups, Contains("This atom decayed because it contained too many Protons"));
}

// Each way out is refused and sets off its explosion; nothing else of a decay happens.
TEST(Decay, AnAtomWithNowhereToGoStays) {
  const Counts tellurium{52, 57, 52};
  AtomScene scene(tellurium);
  scene.RunFor(9.9f);
  EXPECT_EQ(explosionsAtTheAtom(), 0);
  // Steps frame by frame to stop right at the end of the countdown, while the explosions are still
  // there to be counted. The limit of ten frames keeps a countdown that does not end from hanging
  // the test.
  for (int frame = 0; frame < 10 && scene.current->isDecaying(); ++frame) scene.Step();
  EXPECT_FALSE(scene.current->isDecaying());
  EXPECT_EQ(scene.counts(), tellurium);
  EXPECT_EQ(explosionsAtTheAtom(), 3);
  EXPECT_EQ(SceneObject::Find("Flash"), nullptr);
  scene.RunFor(0.5f);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_THAT(scene.popups, ElementsAre("You've created an unstable isotope!"));

  // The countdown must not begin again for an atom that could not decay, and the explosions have
  // to be gone by now.
  scene.RunFor(3);
  EXPECT_EQ(scene.counts(), tellurium);
  EXPECT_FALSE(scene.current->isDecaying());
  EXPECT_EQ(explosionsAtTheAtom(), 0);
}

// As protons and neutrons, from hydrogen one particle at a time.
std::set<std::pair<int, int>> reachableIsotopes() {
  std::set<std::pair<int, int>> reached;
  // The vector serves as a stack of places still to visit. Neighbours are pushed unchecked and
  // dropped when they are taken off: from (1, 0) come (2, 0), (0, 0), (1, 1) and (1, -1), and only
  // (1, 1) goes on. The range of z is tested first, so that no element is asked for outside 1 to
  // 118, and the set stops the search from going round in circles.
  for (std::vector<std::pair<int, int>> open{{1, 0}}; !open.empty();) {
    const auto [z, n] = open.back();
    open.pop_back();
    if (z < 1 || z > 118 || !ElementManager::GetElementWithAtomicNumber(z).IsotopeExists(n)) continue;
    if (reached.emplace(z, n).second)
      open.insert(open.end(), {{z + 1, n}, {z - 1, n}, {z, n + 1}, {z, n - 1}});
  }
  return reached;
}

TEST(Decay, EveryReachableShortLivedIsotopeEndsStable) {
  Log::setEnabled(false);
  AtomScene scene(kHydrogen);
  scene.device.frameSeconds = Time::kfLongestFrame;
  const auto isotopes = reachableIsotopes();
  // Keeps the loop below from passing because the search ended early.
  EXPECT_GT(isotopes.size(), 2000);
  for (const auto [z, n] : isotopes) {
    scene.current->Initialise({z, n, z});
    // At least one frame is played for each isotope, and a chain of decays may take up to a
    // thousand before it counts as endless.
    for (int frame = 0; frame == 0 || (scene.current->isDecaying() && frame < 1000); ++frame) {
      // Set again before each step, because a decay slows time down.
      Time::setTimeScale(200);  // A whole countdown in each frame.
      scene.Step();
    }
    ASSERT_GE(scene.current->halfLifePeriod(), Element::DECAY_PERIOD_THRESHOLD) << "from " << z << ", " << n;
  }
}

TEST(Shells, FollowTheElectronCountAndTheOutermostIsDrawn) {
  struct Case {
    int electrons;
    std::vector<int> shells;
    int drawn;
    float diameter;
  };
  AtomScene scene({26, 30, 26});
  // What is drawn is the outermost occupied shell, with eight electrons at most: 46 electrons fill
  // shells of 2, 8, 18 and 18, and 8 are drawn. With 87 the seventh shell holds a single electron,
  // and that one is drawn. The diameter stays at 10 for an atom with one shell or none.
  for (const Case& c : std::vector<Case>{{11, {2, 8, 1}, 1, 21.33f},
                                         {0, {}, 0, 10},
                                         {46, {2, 8, 18, 18}, 8, 25},
                                         {87, {2, 8, 18, 32, 18, 8, 1}, 1, 28},
                                         {86, {2, 8, 18, 32, 18, 8}, 8, 28.33f},
                                         {2, {2}, 2, 10}}) {
    SCOPED_TRACE(c.electrons);
    // Goes from the electrons of the row before to those of this one in a single change, as from
    // 26 to 11 with -15.
    scene.Add(Electron, c.electrons - scene.counts().electrons());
    std::vector<int> shells;
    for (const ElectronShell& shell : scene.current->electronShells()) {
      if (shell.electronCount() > 0) shells.push_back(shell.electronCount());
    }
    EXPECT_EQ(shells, c.shells);
    EXPECT_EQ(scene.current->occupiedElectronShells(), std::ssize(c.shells));
    EXPECT_NEAR(scene.current->renderable()->diameter(), c.diameter, 0.01);
    EXPECT_EQ(SceneObject::Find("Electron Particles")->Require<ParticleSystem>().particleCount(), c.drawn);
    // At most four of the drawn electrons light the nucleus.
    EXPECT_EQ(scene.current->hadronsMaterial->GetInt("_LightCount"), std::min(c.drawn, 4));
    if (c.drawn > 0) {
      // The last drawn electron has to lie on the outermost orbit, half the diameter from the
      // centre.
      EXPECT_NEAR(Length(scene.current->GetParticleWorldPosition(c.drawn - 1, false)), c.diameter / 2, 0.01);
    }
  }
}

TEST(Shells, AreFoundForAnElectronAndCanAllBeDrawn) {
  // The shells are counted from 1 and filled in order. The tenth electron completes the second
  // shell, so the eleventh opens the third.
  for (const auto& [electrons, shell] : {std::pair{1, 1}, {10, 2}, {11, 3}, {46, 4}, {86, 6}}) {
    EXPECT_EQ(ElectronShell::ShellForElectron(electrons), shell) << electrons;
  }

  AtomScene scene({11, 12, 11});
  auto& emitter = ParticleBuilder::BuildParticleEmitter(scene.current->transform(),
                                                        SubatomicParticleSystemTypes::Electrons);
  ElectronFreeRenderable electrons(emitter, 11, 1, scene.current->hadronsMaterial);
  electrons.SetParticles(11);
  electrons.SetProperties(scene.current->electronShells(), 3);
  electrons.Update();
  for (int i = 0; i < 11; ++i) {
    // Electrons fill the buffer from the innermost shell outwards: two, then eight, then one. The
    // orbits lie evenly spaced, 2.833 apart, and the outermost is half of the 21.33 that the test
    // above expects for eleven electrons.
    const float orbit = i < 2 ? 5 : i < 10 ? 7.833f : 10.667f;
    EXPECT_NEAR(Length(electrons.particleBuffer()[i].position), orbit, 0.01) << i;
  }
}

TEST(Shells, ARingAlwaysEndsInTheStateOfItsShell) {
  AtomScene scene({3, 4, 3}, HardwareKind::Headset);
  // The second shell's ring. Lithium's third electron is alone in that shell, so taking it away or
  // giving it back hides or shows the ring.
  const Transform& ring = *scene.rings[1].transform;
  const auto expectRing = [&](bool shown) {
    // Long enough for a ring to finish growing or shrinking. The half seconds in the test body
    // catch it on the way instead.
    scene.RunFor(1.5f);
    EXPECT_EQ(ring.sceneObject().activeSelf(), shown);
    EXPECT_EQ(ring.localScale(), shown ? Atom::RingScale(1) : Vec3{});
  };
  expectRing(true);
  EXPECT_NEAR(ring.Child(0).worldScale().y, scene.current->renderable()->diameter() / 2, 0.01);

  scene.Add(Electron, -1);
  scene.RunFor(0.5f);
  scene.Add(Electron);
  expectRing(true);

  // The next atom finds it half shrunk.
  scene.Add(Electron, -1);
  scene.RunFor(0.5f);
  scene.Replace({3, 4, 3});
  expectRing(true);

  scene.Add(Electron, -1);
  expectRing(false);
}

// The order matters. From hydrogen the neutron has to come first, because a proton would make
// helium-2, which is refused. This way it passes through hydrogen-2 to helium-3, which is neutral
// once the electron is there.
void buildHelium(AtomScene& scene) {
  for (const auto type : {Neutron, Proton, Electron}) scene.Add(type);
}

TEST(DiscoveryGate, DiscoversANeutralStableAtomOnceButNotTheStartingOne) {
  // A scene's first atom is the starting one: lithium-7 is neutral and stable, but the player has
  // not built it.
  AtomScene scene({3, 4, 3});
  EXPECT_FALSE(ElementManager::GetElementFromName(Names::Lithium).isDiscovered());

  scene.Replace(kHydrogen);
  EXPECT_EQ(playing("Audio/Elements/H_Name"), 1);
  buildHelium(scene);
  // Helium-4 is another isotope of the same element, so it is not discovered a second time.
  scene.Add(Neutron);
  EXPECT_THAT(scene.discoveries, ElementsAre("Helium-3"));
  EXPECT_TRUE(scene.current->element().isDiscovered());

  // Its most stable isotope counts, though it will not last.
  scene.Replace({85, 124, 85});
  scene.Add(Neutron);
  EXPECT_THAT(scene.discoveries, ElementsAre("Helium-3", "Astatine-210"));
  EXPECT_TRUE(scene.current->isDecaying());
}

TEST(DiscoveryGate, IsShutInTheTutorialTaskAndUnderADescription) {
  AtomScene scene(kHydrogen);
  for (bool* flag : {&scene.tutorialTask, &scene.descriptionOpen}) {
    *flag = true;
    // Each flag is tried alone, on the same steps that discover helium in the test before.
    scene.Replace(kHydrogen);
    buildHelium(scene);
    *flag = false;
  }
  EXPECT_THAT(scene.discoveries, IsEmpty());
}

TEST(DiscoveryGate, ADismissedDescriptionExcusesOnlyTheRestoredAtom) {
  AtomScene scene(kHydrogen);
  scene.discoveryGate().descriptionWasDismissed = true;
  scene.Replace({3, 4, 3});
  EXPECT_THAT(scene.discoveries, IsEmpty());

  scene.discoveryGate().descriptionWasDismissed = true;
  // Helium-4 short of one electron is put back, and the player then completes it. The dismissal
  // covers the atom as it was restored, not what is built from it, so this is a discovery.
  scene.Replace({2, 2, 1});
  scene.Add(Electron);
  EXPECT_THAT(scene.discoveries, ElementsAre("Helium-4"));
}

TEST(TimeScale, TheSlowestRequestHolds) {
  AtomScene scene(kHydrogen);
  TimeManager::SetSlowMotionActive(true);
  scene.RunFor(0.5f);
  EXPECT_NEAR(Time::timeScale(), 0.5, 0.01);
  // Two requests now stand together, and the lower one sets the pace. The fixed step shrinks along
  // with the time scale.
  TimeManager::SlowMotion(1);
  scene.RunFor(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.002f);

  TimeManager::SetPopupScale(0);
  scene.RunFor(0.5f);
  EXPECT_EQ(Time::timeScale(), 0);
  // Ending the slow motion must not start time again while the popup still holds it at zero.
  TimeManager::SetSlowMotionActive(false);
  scene.RunFor(1);
  EXPECT_EQ(Time::timeScale(), 0);

  TimeManager::SetPopupScale(1);
  // Checked in every frame, so that a leftover request that pulled the scale down for a moment
  // would show.
  for (int frame = 0; frame < 90; ++frame, scene.Step()) ASSERT_EQ(Time::timeScale(), 1);
}

std::vector<Vec3> arrangement(int count) {
  // The configuration is a flat row of coordinates, three to a point, so four particles need
  // twelve numbers.
  std::vector<float> numbers(size_t{3} * count);
  NucleusConfigurations{}.GetConfigurationForParticles(count, numbers);
  std::vector<Vec3> points;
  for (size_t i = 0; i < numbers.size(); i += 3)
    points.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
  return points;
}

TEST(Nucleus, DrawsTwentyOfEachKindAtMostAndMergesItsCollidersAboveEight) {
  struct Case {
    Counts atom;
    int protons, neutrons;
    size_t contactColliders;
    float radius;
  };
  AtomScene scene(kHydrogen);
  // Eight nucleons still have a collider each, and the ninth makes them share one. Iron-56 has 26
  // protons and 30 neutrons, of which 20 and 20 are drawn.
  for (const Case& c : {Case{kHydrogen, 1, 0, 1, 0.875f}, Case{{4, 4, 4}, 4, 4, 8, 1.25f},
                        Case{{4, 5, 4}, 4, 5, 1, 1.28f}, Case{{26, 30, 26}, 20, 20, 1, 1.782f}}) {
    SCOPED_TRACE(c.atom.ToString());
    scene.current->Initialise(c.atom);
    scene.Step(2);
    const Nucleus& nucleus = scene.current->nucleus();
    EXPECT_NEAR(nucleus.radius(), c.radius, 0.001);
    EXPECT_EQ(nucleus.sceneObject().GetAll<SphereCollider>().size(), c.contactColliders + 1)
        << "and the ray's";
    const ParticleRenderable& drawn = nucleus.hadronParticleRenderable();
    ASSERT_EQ(drawn.particleCount(), c.protons + c.neutrons);
    for (int i = 0; i < drawn.particleCount(); ++i) {
      const Particle& nucleon = drawn.particleBuffer()[i];
      // The buffer holds the protons first and the neutrons after them.
      EXPECT_EQ(nucleon.color, SubatomicParticles::GetFromType(i < c.protons ? Proton : Neutron).color());
      // Pointing outwards through a nucleon has to find that same nucleon. The positions are the
      // nucleus's own, so the direction is turned into the world's first.
      const Vec3 outwards = nucleus.transform().TransformDirection(Normalised(nucleon.position));
      EXPECT_EQ(nucleus.getParticleIndexFromWorldNormal(outwards), i);
    }
  }
}

TEST(AtomVoice, WhirrsOnceForEachElectronFasterWhenCrowdedAndSlowerInSlowMotion) {
  AtomScene scene({2, 2, 2});
  // In passes of the clip for each orbit.
  const auto speeds = [&] {
    std::vector<float> heard;
    for (const auto& voice : scene.current->audioController().electronSourceObject->GetAll<AudioSource>()) {
      if (voice->isPlaying()) heard.push_back(voice->pitch * 0.72f / voice->clip->length());
    }
    return heard;
  };
  const auto about = [](float speed) { return testing::FloatNear(speed, 0.001f); };
  EXPECT_THAT(speeds(), ElementsAre(about(1), about(1)));
  // Takes both electrons away, which silences the atom and makes room for the full 118 below.
  scene.Add(Electron, -2);
  EXPECT_THAT(speeds(), IsEmpty());
  scene.Add(Electron, 118);
  EXPECT_THAT(speeds(), testing::AllOf(testing::Not(IsEmpty()), testing::Each(about(2))));
  TimeManager::SetSlowMotionActive(true);
  scene.RunFor(1.5f);
  // A tenth of the crowded speed of 2, as time runs at a tenth by then.
  EXPECT_THAT(speeds(), testing::AllOf(testing::Not(IsEmpty()), testing::Each(about(0.2f))));
}

TEST(Arrangements, AreUnitVectorsAtTheLowestKnownEnergyWithTheProtonsSpreadOut) {
  for (const auto [count, energy] :
       {std::pair{4, 3.674235}, {12, 49.16525}, {32, 412.26127}, {40, 660.67528}}) {
    // The energy is the sum of one over the distance for every pair of points. Four points form a
    // tetrahedron, whose six pairs are all 1.633 apart, and 6 / 1.633 gives 3.674.
    EXPECT_NEAR(PointsOnSphere::getCoulombEnergy(count, arrangement(count)), energy, energy * 1e-4);
  }
  for (int count = 1; count <= NucleusConfigurations::kiCount; ++count) {
    const std::vector<Vec3> points = arrangement(count);
    Vec3 protonsCentre;
    for (int i = 0; i < count; ++i) {
      ASSERT_NEAR(Length(points[i]), 1, 1e-5);
      // The first half of the points are the protons, and a mean close to the centre shows that
      // they surround it. For a single point count / 2 is zero, so this line is not reached and
      // nothing is divided by zero.
      if (i < count / 2) protonsCentre += points[i] / float(count / 2);
    }
    // It would be 0.5 if they filled one half.
    EXPECT_LT(count < 12 ? 0 : Length(protonsCentre), 0.25f) << count;
  }

  // In a run of its own, which starts from the first step.
  const Testing::TestEngine engine;
  std::vector<Vec3> made(12);
  PointsOnSphere::createPointsOnUnitSphere(12, 1000, made);
  EXPECT_NEAR(PointsOnSphere::getCoulombEnergy(12, made), 49.16525, 1e-3);
}

// The step that the spreading ends with belongs to its run: a second game in one process starts from the
// first step again, whatever the game before ended with.
TEST(Arrangements, ASecondGameInOneProcessLaysThemOutAsTheFirstDid) {
  std::vector<Vec3> first(12), before(12), second(12);
  // Set by hand, since tests that ran earlier in this process may have left another step behind.
  PointsOnSphere::step = PointsOnSphere::kfFirstStep;  // As a process starts.
  // Twenty rounds are few, so that the result still depends on the step it started with. After a
  // thousand, two different starts could look alike.
  PointsOnSphere::createPointsOnUnitSphere(12, 20, first);
  {
    // In a block of its own, so that this game has ended before the next one begins.
    const Testing::TestEngine game;
    // A long spreading ends with a step far smaller than the first.
    PointsOnSphere::createPointsOnUnitSphere(12, 1000, before);
  }
  const Testing::TestEngine next;
  PointsOnSphere::createPointsOnUnitSphere(12, 20, second);
  // Compared exactly, since the same start and the same steps have to give the same numbers.
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(second[i], first[i]) << i;
}

TEST(Stage, TheTouchCameraZoomsToFitAndFollowsANewScreenAtOnce) {
  AtomScene scene(kHydrogen);
  scene.device.hardware.Resize({1280, 720});
  scene.Step(2);
  EXPECT_NEAR(scene.stage.camera->fieldOfView, 11.97, 0.01);
  // Three electrons need a second shell, so the camera has to zoom out. After a quarter of a
  // second it is about halfway from 11.97 to 19.38, and after 0.55 it has arrived.
  scene.Add(Electron, 2);
  scene.RunFor(0.25f);
  EXPECT_NEAR(scene.stage.camera->fieldOfView, 15.5, 1);
  scene.RunFor(0.3f);
  EXPECT_NEAR(scene.stage.camera->fieldOfView, 19.38, 0.01);

  scene.device.hardware.Resize({400, 800});
  // A single frame: a new screen shape takes effect without the gradual zoom that a larger atom
  // gets.
  scene.Step();
  EXPECT_NEAR(scene.stage.camera->fieldOfView, 32.3, 0.05);
}

// Even the largest atom's far side is nearer than 70 units to the player.
TEST(Stage, TheHeadsetCloudFadesOutFromSeventyToAHundredUnits) {
  AtomScene scene(kHydrogen, HardwareKind::Headset);
  for (const Counts counts : {kHydrogen, Counts{118, 176, 118}}) {
    SCOPED_TRACE(counts.ToString());
    scene.Replace(counts);
    const Range range = FreeParticlesVR::GetInstance()->fadeRange();
    EXPECT_FLOAT_EQ(range.start(), 70);
    EXPECT_FLOAT_EQ(range.end(), 100);
  }
}

TEST(Stage, TheBackdropRecyclesItsVolumesOntoTheRingAndLeavesNothingBehind) {
  AtomScene scene(kHydrogen);
  scene.device.frameSeconds = Time::kfLongestFrame;
  const int objects = World::objectCount();
  int mostObjects = 0;
  // Runs at least 1200 frames and then on until no explosion is left, since one still burning
  // would count as an extra object. The assertion in the loop ends the wait at 1300.
  for (int frame = 0; frame < 1200 || SceneObject::Find("Explosion"); ++frame) {
    scene.Step();
    mostObjects = std::max(mostObjects, World::objectCount());
    ASSERT_LT(frame, 1300);
  }
  // Shows that objects did come and go in between; otherwise the equal counts below would prove
  // nothing.
  EXPECT_GT(mostObjects, objects);
  EXPECT_EQ(World::objectCount(), objects);
  const Vec3 volume = SceneObject::Find("Motes")->transform().position();
  // Seen along z, the volume has to lie on a ring between 9.9 and 19.1 units from the axis.
  EXPECT_NEAR(Length(Vec2{volume}), 14.5, 4.6);
  EXPECT_GT(volume.z, -160);
}

TEST(Stage, AProtonIsDrawnRedAndRoundOnADarkGround) {
  AtomScene scene({1, 0, 0});
  scene.RunFor(1);
  const Picture picture = scene.Photograph();
  const auto colorAt = [&](Vec3 offset) {
    const Vec3 spot =
        scene.stage.camera->WorldToScreenPoint(scene.current->GetParticleWorldPosition(0, true) + offset);
    // Screen points count y from the bottom and the picture's rows count from the top, so y is
    // turned over.
    return picture.At(int(spot.x), picture.height - int(spot.y));
  };
  EXPECT_GT(colorAt({}).r, 0.6f);
  EXPECT_LT(colorAt({}).b, 0.3f);
  // Diagonally off the centre, where a square would still be as red as in its middle.
  EXPECT_LT(colorAt({-0.45f, 0.45f, 0}).r, 0.5f);
  EXPECT_LT(colorAt({8, 0, 0}).r, 0.15f);
  // The ground is dark but has some blue in it, so a picture left entirely black fails here.
  EXPECT_GT(colorAt({8, 0, 0}).b, 0.04f);
}

}  // namespace
}  // namespace Zorvane
