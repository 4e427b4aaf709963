// The test player on a phone or a tablet. It acts through the pointer alone.
#pragma once

#include <initializer_list>

#include "play/test_player.h"
#include "simulation/particles/subatomic_particle.h"

namespace Zorvane {

class TouchPlayer : public TestPlayer {
 public:
  using Kind = SubatomicParticle::Types;
  struct Shape {
    HardwareKind device = HardwareKind::Phone;
    bool isTurned = false;

    friend void PrintTo(const Shape& shape, std::ostream* out) {
      Engine::PrintTo(shape.device, out);
      if (shape.isTurned) *out << ", turned";
    }
  };

  // It starts once hydrogen has arrived.
  explicit TouchPlayer(Shape shape = {HardwareKind::Phone, false}, const std::string& dataFolder = {},
                       RunOptions::Sound sound = RunOptions::Sound::None);

  AtomicConstituents atom() const { return status().atom; }
  // Taps the buckets.
  void Add(std::initializer_list<Kind> kinds);
  // Presses and holds.
  void Grab(Vec2 pixel);
  void DropAt(Vec2 pixel);
  // Where that part of the flat view is, and a place that belongs to no part.
  Vec2 PartOfAtom(Kind kind) const;
  Vec2 Outside() const { return {2, 2}; }

  // Presses a tab, a cell or a button, and waits for the state that it leads to.
  void Open(std::string_view objectName, StateTypes state);
  void DismissPopup(std::string_view button = "OK");
  void DiscoverAll();
  void StartTutorial();
  void Next();

  // Of the object's rectangle, in the picture.
  Rect AreaOf(SceneObject& object) const;
  // No text is clipped, small or on top of another, and nothing covers the atom.
  void ExpectWellComposed(float leastTextPixels = 14);
  // All 118, within the view and apart from each other.
  void ExpectWholeTable();

 private:
  Vec2 pixelOn(const SceneObject& object, Vec3 worldPoint) const;
  void expectAtomClear();
};

}  // namespace Zorvane
