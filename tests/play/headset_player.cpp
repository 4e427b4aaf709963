/*
 * Plays the headset game by reading positions and state from the scene and turning them into aims,
 * trigger presses and clicks. The moves build on each other: ChooseFromCloud finds a target for
 * Catch, Add and Remove carry one particle, and Build repeats them along a computed way until its
 * targets are made. A popup or a decay can break in, so a move may end with nothing done, and
 * Build compares the atom with what it expected. Several aims take the atom to be at the origin,
 * which CloseScreens waits for.
 */
#include "play/headset_player.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/storage/achievements.h"
#include "game/headset/headset_scenes.h"
#include "game/headset/running_task.h"
#include "game/headset/vr_manager.h"
#include "game/states/state_manager.h"
#include "play/challenge_solver.h"
#include "simulation/atom/atom.h"
#include "simulation/nucleus/nucleus.h"
#include "simulation/particles/free_particles_vr.h"
#include "simulation/preferences.h"
#include "simulation/selection/selection_manager.h"

namespace Zorvane {
namespace {

constexpr float kfFarthestSeen = 115;
constexpr Vec3 kvOutsideAnyAtom{19, 8, 0};
constexpr int kiMostTries = 400;

Vec3 eye() { return Camera::main()->transform().position(); }
Vec3 nucleusPosition() { return StateManager::currentAtom()->nucleus().transform().position(); }
const FreeParticlesVR::FreeParticle& cloudParticle(int index) {
  return FreeParticlesVR::GetInstance()->particles()[size_t(index)];
}

bool passesNearAButton(Vec3 sight) {
  const auto hits = [&](Vec3 aside) {
    return Physics::Raycast({eye(), Normalised(Normalised(sight) + aside * 0.03f)}).has_value();
  };
  return hits({1, 1, 0}) || hits({1, -1, 0}) || hits({-1, 1, 0}) || hits({-1, -1, 0});
}

}  // namespace

void HeadsetPlayer::StartTask(int task) {
  const auto clickUntilGone = [this](std::string_view scene, const std::string& object) {
    // The condition does the work itself: it clicks, gives the scene up to 15 frames to change,
    // and otherwise asks to be called again. In any other scene it is met at once, so a start from
    // the tasks menu skips the launch room's click.
    WaitUntil(object, [&] {
      if (status().scene != scene) return true;
      if (Find(object)) Click(object);
      for (int frame = 0; frame < 15 && status().scene == scene; ++frame) Step();
      return false;
    });
  };
  Look(0, 0);
  clickUntilGone(HeadsetScenes::ksLaunchRoom, "Laboratory");
  // Tasks count from 0 but their objects from 1: task 0 is Task1.
  clickUntilGone(HeadsetScenes::ksTasks, fmt::format("Task{}", task + 1));
  Look(0, 0);
  WaitForState(StateTypes::Build);
}

void HeadsetPlayer::ArriveIn(std::string_view scene) {
  WaitForScene(scene);
  EXPECT_EQ(status().timeScale, 1);
}

// Throws if the point has no pixel in the current view.
void HeadsetPlayer::AimAt(Vec3 worldPoint) { PointAt(PixelOf(worldPoint).value()); }

std::optional<int> HeadsetPlayer::ChooseFromCloud(Kind kind) const {
  const float atomReach = StateManager::currentAtom()->renderable()->diameter() / 2 + 2;
  // Half the angle that the atom, with a margin of 2 units, fills as seen from the eye, taking it
  // to be at the origin. With a diameter of 6 and the eye 10 units away, the reach is 5 and the
  // angle 30 degrees; particles closer than that to the atom's direction are passed over.
  const float atomDegrees = std::asin(atomReach / Length(eye())) * kfRadToDeg;
  std::optional<int> best;
  float bestDistance = kfFarthestSeen;
  for (int i = 0; i < FreeParticlesVR::MAX_FREE_PARTICLES; ++i) {
    if (!cloudParticle(i).active() || cloudParticle(i).prototype().type() != kind) continue;
    const Vec3 sight = cloudParticle(i).position() - eye();
    const float degrees = AngleBetween(sight, -eye());
    if (Length(sight) > bestDistance || degrees < atomDegrees) continue;
    const auto pixel = PixelOf(cloudParticle(i).position());
    if (!pixel || !Rect{{}, size()}.Contains(*pixel)) continue;
    if (passesNearAButton(sight)) continue;
    best = i;
    bestDistance = Length(sight);
  }
  return best;
}

bool HeadsetPlayer::isInterrupted() const {
  return !StateManager::canSelectParticles() || StateManager::isChangingState();
}

void HeadsetPlayer::Catch(Kind kind) {
  for (int tries = 0; tries < kiMostTries; ++tries) {
    std::optional<int> chosen;
    // Ends on an interruption too, in which case chosen may be empty. The check below must
    // therefore come before it is used.
    WaitUntil("a particle to catch", [&] { return isInterrupted() || (chosen = ChooseFromCloud(kind)); });
    if (isInterrupted()) return;
    AimAt(cloudParticle(*chosen).position());
    Press();
    Step();
    // Measured in unscaled time, because a catch slows the game's clock and would stretch the 4 s.
    for (const float deadline = Time::unscaledTime() + 4;
         SelectionManager::isSelecting() && Time::unscaledTime() < deadline;) {
      Step();
    }
    // The trigger may have taken another kind or nothing; then it is let go and the search starts
    // again.
    if (SelectionManager::selectedParticle() == kind) return;
    LetGo();
  }
  throw Error("caught nothing");
}

void HeadsetPlayer::Flick(float degreesPerSecond) {
  constexpr float kfReach = 8;
  const Vec3 centre = nucleusPosition();
  // Starts on the side where the ray already points, so the held particle does not cross the
  // nucleus before the swing.
  const Vec3 side = kvRight * Sign(SelectionManager::selectionRay().direction.x);
  // Turns the angular speed into units per frame at the nucleus. At 140 degrees a second, 10 units
  // away and 60 frames a second, that is about 0.41 units, so the 16 units take 40 frames.
  const float step = degreesPerSecond * kfDegToRad * Length(eye()) * device.frameSeconds;
  for (int frame = 0; frame < 4; ++frame) AimAt(centre + side * kfReach);
  for (float along = kfReach; along > -kfReach; along -= step) AimAt(centre + side * along);
}

void HeadsetPlayer::LetGo() {
  Release();
  Step(3);
}

void HeadsetPlayer::Add(Kind kind) {
  Catch(kind);
  // An electron is only carried to 4 units above the origin and released there, while protons and
  // neutrons have to be flicked into the nucleus. If Catch was interrupted, nothing is held and
  // only the trigger is released.
  if (status().holding && kind == Kind::Electron) {
    for (int frame = 0; frame < 4; ++frame) AimAt(kvUp * 4.0f);
  } else if (status().holding) {
    Flick();
  }
  LetGo();
}

void HeadsetPlayer::Add(std::initializer_list<Kind> kinds) {
  for (const Kind kind : kinds) {
    CloseScreens();
    Add(kind);
  }
}

void HeadsetPlayer::Remove(Kind kind) {
  const Ref<Atom> atom = StateManager::currentAtom();
  if (kind == Kind::Electron) {
    const auto electron = [&] { return atom->GetParticleWorldPosition(0, false); };
    // Vec2 drops the depth, so this waits until the electron is seen well to the side of the
    // nucleus, not in front of it or behind it. The atom may vanish meanwhile, so it is tested
    // before each use.
    WaitUntil("an electron beside the nucleus", [&] { return !atom || Length(Vec2{electron()}) > 4.5f; });
    if (!atom) return;
    AimAt(electron());
    Press();
    // The electron keeps moving, so the aim follows it until it is held, for 30 frames at most.
    for (int frame = 0; frame < 30 && atom && !status().holding; ++frame) AimAt(electron());
  } else {
    AimAt(nucleusPosition() + kvRight * (kind == Kind::Proton ? -0.5f : 0.5f));
    Press();
  }
  Wait(0.15f);
  for (int frame = 0; frame < 4; ++frame) AimAt(kvOutsideAnyAtom);
  LetGo();
}

void HeadsetPlayer::CloseScreens() {
  WaitUntil("the atom", [&] {
    if (status().popup) {
      Wait(0.9f);
      // The success popup counts as done and stays open, since Win waits to see it.
      if (Sees("Congratulations!")) return true;
      if (Sees("OK")) ClickText("OK");
    } else if (StateManager::isChangingState()) {
      return false;
    } else if (status().state == StateTypes::ElementDescription) {
      Wait(0.9f);
      ExpectLegible();
      Click("OKButton");
    }
    return !isInterrupted() && StateManager::currentAtom()->transform().position() == Vec3{};
  });
}

void HeadsetPlayer::changeTowards(AtomicConstituents wanted) {
  // Makes one change at most: the first kind whose count differs, in this order, is added or
  // removed.
  for (const Kind kind : {Kind::Proton, Kind::Neutron, Kind::Electron}) {
    const int lacking = wanted.GetParticleCount(kind) - status().atom.GetParticleCount(kind);
    if (lacking != 0) return lacking > 0 ? Add(kind) : Remove(kind);
  }
}

void HeadsetPlayer::Build(std::vector<int> targets) {
  std::vector<AtomicConstituents> way;
  AtomicConstituents expected;
  for (int tries = 0; tries < kiMostTries; ++tries) {
    CloseScreens();
    // Plans anew on the first pass and whenever the last move did not give the expected atom. If
    // {2, 1, 1} was expected but a catch failed at {1, 1, 1}, the way starts again from there.
    if (status().atom != expected) way = ShortestWay(status().atom, targets).value();
    if (way.empty()) return;
    expected = way.front();
    way.erase(way.begin());
    changeTowards(expected);
    // Any finished atom strikes its element off the list, even one met on the way to another
    // target.
    if (IsFinishedAtom(status().atom)) std::erase(targets, status().atom.protons());
    if (targets.empty()) return;
  }
  throw Error(fmt::format("never built element {}", targets.front()));
}

void HeadsetPlayer::Win(int task) {
  Build(TargetsOf(task));
  WaitUntil("the success", [&] {
    CloseScreens();
    return status().popup;
  });
}

std::vector<int> HeadsetPlayer::TargetsOf(int task) {
  std::vector<int> targets;
  for (const Json& target : VRManager::GJD()[task]["Notes"]) targets.push_back(target.integer());
  return targets;
}

bool HeadsetPlayer::HasCompleted(int task) {
  return Preferences::GetInt(Preferences::Names::ChallengesCompleted) & RunningTask::ChallengeBit(task);
}

// Test names must differ within a suite. Every kind other than these two is called Hands, so a
// suite can hold only one such kind.
std::string HeadsetPlayer::NameOfCase(const testing::TestParamInfo<HardwareKind>& test) {
  if (test.param == HardwareKind::HeadsetGo) return "Remote";
  return test.param == HardwareKind::HeadsetGaze ? "Gaze" : "Hands";
}

bool HeadsetPlayer::HasAchievement(std::string_view name) {
  std::optional<bool> unlocked;
  Achievements::GetAllProgress([&](const auto& reply) {
    unlocked = std::ranges::any_of(reply.value(),
                                   [&](const auto& one) { return one.name == name && one.isUnlocked; });
  });
  // The reply may come some frames later, and it writes to a local variable, so the function must
  // not return before it. A name that is not in the list counts as not unlocked.
  WaitUntil("the list of achievements", [&] { return unlocked.has_value(); });
  return *unlocked;
}

}  // namespace Zorvane
