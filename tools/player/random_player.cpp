/*
 * Plays at random from one seeded generator and throws an Error as soon as the game breaks a rule.
 * A burst is a run of random actions, then a way back to plain building, then a check of the
 * object count and of what is drawn. Frames go through run, which calls watch after each. A draw
 * added, removed or moved changes what the same seed plays from there on.
 */
#include "player/random_player.h"

#include <array>
#include <bit>
#include <chrono>

#include "engine/core.h"
#include "game/headset/headset_scenes.h"
#include "game/states/state_manager.h"
#include "simulation/elements/element_manager.h"

namespace Zorvane {
namespace {

constexpr int kiActionsPerBurst = 40;
constexpr int kiMostStepsBack = 200;
// Frames go as fast as they can here, while a screen may wait for the disk for up to 3 s of real time: so
// the way back is given at least the steps above and at least as long as a person would wait, in real time.
constexpr std::chrono::seconds kPatience{10};
// Explosions come and go, eight objects each.
constexpr int kiSpareObjects = 160;

// A name listed twice is picked twice as often: each bucket has 2 chances in 11.
constexpr std::array kaTouchTargets{"Nucleus",        "ProtonBucket", "NeutronBucket",    "ProtonBucket",
                                    "NeutronBucket",  "BuildTab",     "PeriodicTableTab", "ElectronBucket",
                                    "ElectronBucket", "SettingsTab",  "ElementCard"};
constexpr std::array kaHeadsetTargets{"Nucleus", "Nucleus", "ElementCard", "Laboratory", "Reactor",
                                      "Task1",   "Task2",   "Task28",      "Task29",     "OKButton"};

}  // namespace

// The base class has run the first frame before the dice are seeded; that frame is neither counted
// nor watched. The game and the dice share the seed.
RandomPlayer::RandomPlayer(HardwareKind kind, const std::string& dataFolder, uint64_t seed)
    : Player(SimulatedHardware{kind}, {dataFolder, seed}), meKind(kind), mDice(seed) {}

void RandomPlayer::PlayBurst() {
  setFrameRate(between(10, 144));
  for (int i = 0; i < kiActionsPerBurst; ++i) actAtRandom();
  returnToBuilding();
  checkObjectsAndDigest();
}

// Choosing Quit ends nothing here: the frames simply go on.
void RandomPlayer::run(int frames) {
  for (int i = 0; i < frames; ++i, ++miFrames) {
    runtime.RunFrame();
    watch();
  }
}

// Runs at least one frame. At 64 frames a second, half a second makes 1 + 32 = 33.
void RandomPlayer::runFor(float seconds) { run(1 + int(seconds / device.frameSeconds)); }

void RandomPlayer::watch() {
  const Status now = status();
  ++maVisits[fmt::format("{} / {}{}{}", now.scene, ToString(now.state), now.tutorial ? ", tutorial" : "",
                         now.popup ? ", popup" : "")];
  if (now.errors > 0) throw Error("counted error: " + Errors::lastMessage());
  // Without an atom the status holds zeros, which are not judged. isValid comes first, so that the
  // element is looked up only for a valid atom.
  if (StateManager::currentAtom() &&
      !(now.atom.isValid() &&
        ElementManager::GetElementWithAtomicNumber(now.atom.protons()).IsotopeExists(now.atom.neutrons()))) {
    throw Error("impossible atom: " + now.atom.ToString());
  }
  // Only the settings screen's dialog may take discoveries away, and then it takes them all.
  const bool wasReset = !isHeadset() && now.popup && now.found == 1;
  // The exchange stores the new count even when it has dropped, so after a reset from 7 to 1 the
  // next frame is compared with 1. A drop from 7 to 5 throws.
  if (now.found < std::exchange(miFound, now.found) && !wasReset) throw Error("a discovery was lost");
}

// Half the time it tries a named target, four times in ten a text, and otherwise any point. A
// target that is not found falls through to the texts, and with no texts to any point.
Vec2 RandomPlayer::somewhere() {
  const int choice = upTo(10);
  if (choice < 5) {
    const auto name = isHeadset() ? kaHeadsetTargets[size_t(upTo(kaHeadsetTargets.size()))]
                                  : kaTouchTargets[size_t(upTo(kaTouchTargets.size()))];
    const float nudge = between(-12, 12);
    if (const auto pixel = Find(name)) return *pixel + Vec2{nudge, 0};
  }
  if (const std::vector<SeenText> texts = choice < 9 ? Texts() : std::vector<SeenText>{}; !texts.empty()) {
    return texts[size_t(upTo(int(texts.size())))].area.center();
  }
  // Reaches a twentieth beyond each edge: from -40 to 840 on a picture 800 wide.
  const float x = between(-0.05f, 1.05f);
  return size() * Vec2{x, between(-0.05f, 1.05f)};
}

void RandomPlayer::pointAt(Vec2 pixel) { meKind == HardwareKind::HeadsetGaze ? LookAt(pixel) : Move(pixel); }

// Without a pixel no frame runs, so results of Find and findText can be passed straight in. The
// waits are 0 to 2 frames, so press and release may fall between the same two frames.
void RandomPlayer::click(std::optional<Vec2> pixel) {
  if (!pixel) return;
  pointAt(*pixel);
  run(upTo(3));
  Press();
  run(upTo(3));
  Release();
  run(2);
}

std::optional<Vec2> RandomPlayer::findText(std::string_view text) {
  std::optional<Vec2> topmost;
  for (const SeenText& seen : Texts()) {
    if (seen.text == text) topmost = seen.area.center();
  }
  return topmost;
}

// A pointer going from 0 to 100 in 4 frames stops at 25, 50, 75 and 100. A gaze is centred again
// after each turn, so it aims 25 from the centre each time.
void RandomPlayer::glide(Vec2 from, Vec2 to, int frames) {
  for (int frame = 1; frame <= frames; ++frame) {
    // A gaze carries the picture along with it.
    pointAt(meKind == HardwareKind::HeadsetGaze ? size() / 2.0f + (to - from) / float(frames)
                                                : Lerp(from, to, float(frame) / float(frames)));
    run(1);
  }
}

void RandomPlayer::carryParticle() {
  const std::vector<SeenParticle> cloud = Particles();
  Vec2 from = cloud.empty() ? somewhere() : cloud[size_t(upTo(int(cloud.size())))].pixel;
  // An earlier action may have left the pointer pressed; releasing it first makes the press below
  // a new one.
  Release();
  pointAt(from);
  run(2);
  Press();
  // Holds on for up to two seconds of game time, and goes on with the movement even if nothing was
  // picked up.
  for (float patience = between(0, 2); patience > 0 && !status().holding; patience -= device.frameSeconds)
    run(1);
  run(upTo(12));
  // What was gazed at is now in the middle of the picture, so the way starts there. Without a
  // nucleus, the glide stays where it is.
  if (meKind == HardwareKind::HeadsetGaze) from = size() / 2.0f;
  const Vec2 nucleus = Find("Nucleus").value_or(from);
  glide(from, nucleus, 1 + upTo(8));
  run(upTo(6));
  Release();
}

// Fiddling with the nucleus is what leads to refusals, decays and their popups.
void RandomPlayer::buildForAWhile() {
  returnToBuilding();
  for (int i = upTo(16); i > 0; --i) carryParticle();
}

void RandomPlayer::actAtRandom() {
  switch (upTo(20)) {
    case 0:
      pointAt(somewhere());
      // The press is left held, so the actions that follow happen in the middle of it until one of
      // them releases it.
      return Press();
    case 1:
      return Release();
    case 2:
      if (upTo(3) == 0) Back();
      return run(upTo(2));
    case 3: {
      const float yaw = between(-40, 40);
      return isHeadset() ? Look(yaw, between(-25, 25)) : device.hardware.Turn();
    }
    case 4: {
      // One time in eight the picture is a sliver 1 to 40 pixels wide, otherwise 300 to 1999.
      // returnToBuilding enlarges one that is too small to use.
      const int width = upTo(8) == 0 ? 1 + upTo(40) : 300 + upTo(1700);
      if (!isHeadset()) device.hardware.Resize({width, 1 + upTo(1400)});
      return;
    }
    case 5:
      return setFrameRate(between(10, 144));
    case 6:
    case 7:
      return runFor(upTo(20) == 0 ? 20 : between(0, 1.5f));
    case 8: {
      const Vec2 from = somewhere();
      pointAt(from);
      Press();
      glide(from, somewhere(), 1 + upTo(12));
      return Release();
    }
    case 9:
      return upTo(6) == 0 ? buildForAWhile() : carryParticle();
    case 10:
    case 11:
      return carryParticle();
    default:
      return click(somewhere());
  }
}

// Each step lets a second of game time pass before judging, so that a change under way can finish.
// It gives up only when both the steps and the real time have run out.
void RandomPlayer::returnToBuilding() {
  Release();
  if (const Vec2 now = size(); std::min(now.x, now.y) < 300) device.hardware.Resize({900, 700});
  const auto start = std::chrono::steady_clock::now();
  int step = 0;
  for (; step < kiMostStepsBack || std::chrono::steady_clock::now() < start + kPatience; ++step) {
    Look(0, 0);
    runFor(1);
    const Status now = status();
    // All of these must hold at once, since the object count taken next is compared between
    // bursts.
    if (now.state == StateTypes::Build && !StateManager::isChangingState() && !now.popup && !now.tutorial &&
        !now.holding && now.timeScale == 1) {
      return;
    }
    isHeadset() ? takeHeadsetStepBack(now) : takeTouchStepBack(now);
  }
  const Status now = status();
  const std::chrono::duration<float> waited = std::chrono::steady_clock::now() - start;
  throw Error(
      fmt::format("no way back from {} / {} in {} steps and {:.1f} s: popup {}, tutorial {}, holding {}, "
                  "time scale {}",
                  now.scene, ToString(now.state), step, waited.count(), now.popup, now.tutorial, now.holding,
                  now.timeScale));
}

void RandomPlayer::takeTouchStepBack(const Status& now) {
  // The popup is dealt with before anything else. If no "OK" is shown the click does nothing, and
  // the next step tries again.
  if (now.popup) return click(findText("OK"));
  if (now.state == StateTypes::ElementDescription) return click(findText("View atom"));
  if (!now.tutorial) return click(Find("BuildTab"));
  // Mostly onwards, so that the late stages are reached too.
  constexpr std::array kaOnwards{"NeutronBucket", "ProtonBucket", "ElectronBucket", "PeriodicTableTab",
                                 "BuildTab"};
  for (const char* name : kaOnwards) click(Find(name));
  click(findText(upTo(12) == 0 ? "Skip Tutorial" : "Next"));
  click(findText("OK"));
}

void RandomPlayer::takeHeadsetStepBack(const Status& now) {
  // The status counts this question as a popup, so it has to be tested before the popup branches;
  // in the launch room the next one would look for an "OK" instead.
  if (runtime.isConfirmingQuit()) return Back();
  // There Back closes only the room's own popup, and otherwise asks about quitting; OK closes any.
  if (now.popup && now.scene == HeadsetScenes::ksLaunchRoom) return click(findText("OK"));
  if (now.popup || now.state == StateTypes::ElementDescription) return Back();
  if (now.tutorial) {
    carryParticle();
    click(findText(upTo(12) == 0 ? "Skip Tutorial" : "Next"));
    return click(findText("OK"));
  }
  if (now.scene == HeadsetScenes::ksLaunchRoom) return click(Find("Laboratory"));
  // Five times in six it picks one of tasks 1 to 27, otherwise 28 or 29.
  if (now.scene == HeadsetScenes::ksTasks)
    click(Find(fmt::format("Task{}", upTo(6) == 0 ? 28 + upTo(2) : 1 + upTo(27))));
}

void RandomPlayer::checkObjectsAndDigest() {
  const int objects = status().objects;
  // The count after the first burst is the measure for all later ones. The spare 160 leave room
  // for twenty explosions.
  miObjectsAtFirst = miObjectsAtFirst.value_or(objects);
  // A screen that is leaving may still be there.
  if (objects > *miObjectsAtFirst + kiSpareObjects) runFor(6);
  if (status().objects > *miObjectsAtFirst + kiSpareObjects) {
    throw Error(fmt::format("{} objects where there were {}", status().objects, *miObjectsAtFirst));
  }
  for (const Quad& quad : runtime.drawList().quads()) {
    for (int axis = 0; axis < 3; ++axis) {
      const float coordinate = quad[0].position[axis];
      if (!std::isfinite(coordinate)) throw Error("something is drawn at no place at all");
      // The hash depends on the order of the quads and wraps at 64 bits. It takes the bits of the
      // first corner's coordinates, so even the smallest shift in one changes it.
      miDigest = miDigest * 1'000'003 + std::bit_cast<uint32_t>(coordinate);
    }
  }
}

}  // namespace Zorvane
