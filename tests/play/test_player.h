// The scripted player with the patience and the habits that every play test needs.
#pragma once

#include <functional>

#include "player/player.h"
#include "support/game_printers.h"
#include "support/test_engine.h"

namespace Zorvane {

// Comes first among the player's bases, since the game opens its store at once.
struct TestFolder {
  Testing::TempFolder ownFolder;
};

// Whatever it waits for in vain throws, and so ends the test. So does any counted error.
class TestPlayer : private TestFolder, public Player {
 public:
  // Without a data folder it starts from a fresh one of its own.
  explicit TestPlayer(HardwareKind kind, const std::string& dataFolder = {},
                      RunOptions::Sound sound = RunOptions::Sound::None);
  ~TestPlayer() override;

  void Wait(float realSeconds);
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, float patience = 30);
  void WaitForScene(std::string_view scene);
  // Also lets the state's transition end.
  void WaitForState(StateTypes state);
  void WaitForText(std::string_view text);

  // Where a text that contains these words can be seen.
  std::optional<Vec2> FindText(std::string_view text);
  bool Sees(std::string_view text) { return FindText(text).has_value(); }
  bool Hears(std::string_view clipPath) const;
  Vec2 Locate(std::string_view objectName) const;

  // Points (in gaze mode, by turning the head), presses and lets go.
  void PointAt(Vec2 pixel);
  void Click(Vec2 pixel);
  void Click(std::string_view objectName) { Click(Locate(objectName)); }
  // On the text that reads exactly so.
  void ClickText(std::string_view text);

  // Every text in view fits, and none is a raw key.
  void ExpectLegible();

 private:
  HardwareKind meKind;
};

// Runs a part of a test in a process of its own, as an earlier run of the game.
void InAnEarlierRun(const std::function<void()>& play);
// Runs a part of a test in a new process of this program that runs only this test, so that every static of
// the run starts as at launch, whatever this process has played before. What comes before it runs twice.
void InAFreshRun(const std::function<void()>& play);

}  // namespace Zorvane
