// Plays the real game on the scripted device. It can only do what a player can, and look.
// Pixels count from the top left of the picture as the player sees it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/runtime.h"
#include "engine/host/scripted_device.h"
#include "game/states/state_types.h"
#include "simulation/particles/atomic_constituents.h"

namespace Zorvane {

class Player {
 public:
  struct Status {
    std::string scene;
    StateTypes state = StateTypes::None;
    bool popup = false, tutorial = false, decaying = false, holding = false;
    AtomicConstituents atom;  // All zero without one.
    int found = 0;
    float timeScale = 1;
    int objects = 0, errors = 0;
  };
  struct SeenText {
    std::string text;
    Rect area;
    bool clipped;  // By its own rectangle or, on a touch screen, by the screen's edge.
  };
  struct SeenParticle {
    SubatomicParticle::Types kind;
    Vec2 pixel;
  };

  // Starts the game and runs its first frame.
  Player(const SimulatedHardware& hardware, const RunOptions& options);
  virtual ~Player() = default;

  void Step(int frames = 1);
  void setFrameRate(float hertz) { device.frameSeconds = 1 / hertz; }
  // Whether the player has quit.
  bool hasEnded() const { return mbEnded; }

  void Move(Vec2 pixel) { device.hardware.MovePointer(pixel); }
  void Press() { device.hardware.SetPressed(true); }
  void Release() { device.hardware.SetPressed(false); }
  void Back() { device.hardware.PressBack(); }
  // Degrees; yaw to the right, pitch upwards.
  void Look(float yaw, float pitch) { device.hardware.Look({yaw, pitch}); }
  // Turns the head to what that pixel shows.
  void LookAt(Vec2 pixel);
  void Turn(bool toPortrait);

  Status status() const;
  Vec2 size() const { return device.hardware.pictureSize(); }
  std::vector<SeenText> Texts();
  // The centre of the active object of that name; nothing if there is none, or it is behind the player.
  std::optional<Vec2> Find(std::string_view name) const;
  // Those of the cloud that are in view.
  std::vector<SeenParticle> Particles() const;
  std::optional<Vec2> PixelOf(Vec3 worldPoint) const;
  Picture Photograph() { return device.Photograph(runtime.Redraw(false)); }

  ScriptedDevice device;
  Runtime runtime;

 private:
  std::optional<Vec2> pixelOf(Vec3 point, DrawSpace space) const;

  bool mbEnded = false;
};

}  // namespace Zorvane
