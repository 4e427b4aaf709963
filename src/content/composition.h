// Lets one template serve every shape of screen: it places its pieces again whenever its room changes, so a
// turn or a resize restarts nothing.
#pragma once

#include <functional>

#include "content/widgets.h"

namespace Zorvane::Content {

// What a screen is composed for.
struct Shape {
  Vec2 size;  // Of the rectangle that the screen is put under.
  bool isWide = false;
  bool inTutorial = false;
  bool operator==(const Shape&) const = default;
};

class Composition : public Component {
 public:
  // It answers with how far its pieces reach in from each edge of the room; the atom keeps clear of that.
  using Composer = std::function<Padding(const Shape&)>;

  explicit Composition(Composer composer) : mComposer(std::move(composer)) {}

  // The furthest reach of any composition that is showing.
  static Padding takenEdges();

  void OnEnable() override;
  void OnStart() override { OnLateFrame(); }
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  static inline std::vector<const Composition*> saShowing;

  Composer mComposer;
  Shape mShape;
  Padding mTaken;
};

// Gives a rectangle its parent's area, at a scale: its content counts in larger or smaller units. Answers
// with its size in those.
Vec2 FillAtScale(Node node, float scale);

// The largest scale, up to a limit, at which something of this size fits the room.
inline float ScaleToFit(Vec2 size, Vec2 room, float limit = 1) {
  return std::min({room.x / size.x, room.y / size.y, limit});
}

// Where the touch tutorial's panel stands, which other screens make way for.
namespace TutorialPlace {
inline constexpr Vec2 kvBeside{288, 272};  // At the left of a wide screen.
inline constexpr Vec2 kvAbove{480, 220};   // At the top of a tall one, if it is that wide.

inline Padding taken(const Shape& shape) {
  if (!shape.inTutorial) return {};
  return shape.isWide ? Padding{.left = kvBeside.x + Theme::kfMargin}
                      : Padding{.top = kvAbove.y + Theme::kfMargin};
}
}  // namespace TutorialPlace

}  // namespace Zorvane::Content
