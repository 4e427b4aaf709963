// A player who does anything at any moment, in bursts, and checks after each that the game is still sound.
#pragma once

#include <map>
#include <random>

#include "player/player.h"

namespace Zorvane {

class RandomPlayer : public Player {
 public:
  RandomPlayer(HardwareKind kind, const std::string& dataFolder, uint64_t seed);

  // Plays a burst, then finds the way back to building at full speed. Throws Error, saying what is wrong, if
  // there is a counted error, an impossible atom, a lost discovery, a pile of objects, or no way back.
  void PlayBurst();
  // Whole bursts, until at least that many frames have been played in all.
  void PlayUntil(int64_t frames) {
    while (miFrames < frames) PlayBurst();
  }

  int64_t framesPlayed() const { return miFrames; }
  // Of everything that has been drawn after each burst.
  uint64_t digest() const { return miDigest; }
  // How many frames were spent in each scene and state.
  const std::map<std::string, int64_t>& visits() const { return maVisits; }

 private:
  int upTo(int limit) { return int(mDice() % uint64_t(limit)); }
  float between(float low, float high) { return Lerp(low, high, float(upTo(10'000)) / 10'000); }
  bool isHeadset() const { return device.hardware.isHeadset(); }

  void run(int frames);
  void runFor(float seconds);
  void watch();
  Vec2 somewhere();
  void pointAt(Vec2 pixel);
  void click(std::optional<Vec2> pixel);
  std::optional<Vec2> findText(std::string_view text);
  void glide(Vec2 from, Vec2 to, int frames);
  void carryParticle();
  void buildForAWhile();
  void actAtRandom();

  void returnToBuilding();
  void takeTouchStepBack(const Status& now);
  void takeHeadsetStepBack(const Status& now);
  void checkObjectsAndDigest();

  HardwareKind meKind;
  std::mt19937_64 mDice;
  int64_t miFrames = 0;
  int miFound = 1;
  std::optional<int> miObjectsAtFirst;
  uint64_t miDigest = 0;
  std::map<std::string, int64_t> maVisits;
};

}  // namespace Zorvane
