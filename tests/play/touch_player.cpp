/*
 * Plays the touch scene by the names of its buckets, tabs and buttons, and measures its layout in
 * pixels of the picture, where y grows downwards. Open pairs a click with the wait for the state
 * it leads to, while Grab and DropAt split a drag so that a test can look at what happens in
 * between. The layout checks bring interface corners into the picture through pixelOn and compare
 * them there with each other and with the circle of the atom. PartOfAtom needs a current atom.
 */
#include "play/touch_player.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui.h"
#include "game/states/state_manager.h"
#include "game/ui/periodic_table_button.h"
#include "simulation/atom/atom.h"

namespace Zorvane {
namespace {

// Areas that only touch do not overlap: one that ends at x = 10 and one that begins there pass.
bool overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

TouchPlayer::TouchPlayer(Shape shape, const std::string& dataFolder, RunOptions::Sound sound)
    : TestPlayer(shape.device, dataFolder, sound) {
  // Turns before the first wait, so that the build screen is awaited in its final shape.
  if (shape.isTurned) device.hardware.Turn();
  WaitForState(StateTypes::Build);
}

void TouchPlayer::Add(std::initializer_list<Kind> kinds) {
  for (const Kind kind : kinds) Click(fmt::format("{}Bucket", ToString(kind)));
}

// Leaves the pointer pressed, so a DropAt must follow before the next click.
void TouchPlayer::Grab(Vec2 pixel) {
  PointAt(pixel);
  Press();
  Step(2);
}

void TouchPlayer::DropAt(Vec2 pixel) {
  PointAt(pixel);
  // Gives the dragged particle one more frame at its goal before it is let go.
  Step();
  Release();
  Step(2);
}

Vec2 TouchPlayer::PartOfAtom(Kind kind) const {
  const Vec2 centre = PixelOf({}).value();
  // The pixels that one unit of the world takes up. With 20 of them and a diameter of 12, the
  // electron's place is 120 pixels below the centre, and the proton's 40 to its left.
  const float unit = glm::distance(centre, PixelOf(kvUp).value());
  const float orbit = StateManager::currentAtom()->renderable()->diameter() / 2;
  return centre + unit * (kind == Kind::Electron ? Vec2{0, orbit} : Vec2{kind == Kind::Proton ? -2 : 2, 0});
}

void TouchPlayer::Open(std::string_view objectName, StateTypes state) {
  Click(objectName);
  WaitForState(state);
}

void TouchPlayer::DismissPopup(std::string_view button) {
  // The clock slows down gradually, so a popup that has just appeared is not clicked until time
  // stands still.
  WaitUntil("the clock to stop", [&] { return status().popup && status().timeScale == 0; });
  ClickText(button);
  WaitUntil("the popup to go", [&] { return !status().popup; });
}

void TouchPlayer::DiscoverAll() {
  Open("SettingsTab", StateTypes::Settings);
  Click("DiscoverAllButton");
  Open("PeriodicTableTab", StateTypes::PeriodicTable);
}

void TouchPlayer::StartTutorial() {
  Open("SettingsTab", StateTypes::Settings);
  Open("ReplayTutorialButton", StateTypes::Build);
}

void TouchPlayer::Next() {
  Click("NextButton");
  Wait(0.4f);
}

Vec2 TouchPlayer::pixelOn(const SceneObject& object, Vec3 worldPoint) const {
  return device.hardware.ScreenToPicture(object.GetInParents<Canvas>()->WorldToScreenPoint(worldPoint));
}

Rect TouchPlayer::AreaOf(SceneObject& object) const {
  const auto corners = object.Require<RectTransform>().worldCorners();
  const Vec2 one = pixelOn(object, corners[0]), opposite = pixelOn(object, corners[2]);
  // Sorted again for each axis, since the lower corner in the world has the greater y in the
  // picture.
  return {glm::min(one, opposite), glm::max(one, opposite)};
}

void TouchPlayer::ExpectWellComposed(float leastTextPixels) {
  ExpectLegible();
  const std::vector<SeenText> texts = Texts();
  for (auto one = texts.begin(); one != texts.end(); ++one) {
    // Stops before the text itself, so each pair is compared once and none with itself.
    for (auto other = texts.begin(); other != one; ++other) {
      EXPECT_FALSE(overlap(one->area, other->area)) << one->text << " lies on " << other->text;
    }
  }
  for (const Ref<Text>& text : SceneObject::FindComponents<Text>()) {
    const SceneObject& object = text->sceneObject();
    // Empty and fully transparent texts cannot be read anyway, and the small print in the table's
    // cells is exempt.
    if (text->text().empty() || text->color().a == 0 || object.GetInParents<PeriodicTableButton>()) continue;
    const Vec3 top = text->transform().TransformPoint(kvUp * text->shownFontSize());
    // The height of the font in pixels, from a point one font size above the text's origin. It is
    // positive for upright text, near zero for text on its side and negative for text upside down.
    const Vec2 rise = pixelOn(object, text->transform().position()) - pixelOn(object, top);
    EXPECT_GE(rise.y, leastTextPixels - 0.05f) << text->text() << " is small, or not upright";
  }
  if (StateManager::currentAtom()) expectAtomClear();
}

void TouchPlayer::expectAtomClear() {
  const Vec2 centre = PixelOf({}).value();
  const float radius = glm::distance(centre, PartOfAtom(Kind::Electron));
  // On a picture of 800 by 600 the radius must exceed 75 pixels.
  EXPECT_GT(radius, std::min(size().x, size().y) / 8);
  // If the centre keeps a radius away from every edge, the whole circle is in the picture.
  EXPECT_TRUE((Rect{Vec2{radius}, size() - radius}.Contains(centre)));
  for (const char* name : {"ElementCard", "ProtonBucket", "NeutronBucket", "ElectronBucket", "Facts", "Story",
                           "ViewAtomButton", "TutorialPanel", "TabBar"}) {
    SceneObject* piece = SceneObject::Find(name);
    // Not every screen has all of these pieces.
    if (!piece) continue;
    const Rect area = AreaOf(*piece);
    // The clamp gives the point of the area nearest to the centre. For a centre at (400, 300) and
    // an area from (600, 100) to (700, 200) that is (600, 200), about 224 pixels away. A centre
    // inside the area gives 0 and fails.
    EXPECT_GT(glm::distance(centre, glm::clamp(centre, area.min, area.max)), radius)
        << name << " covers the atom";
  }
}

void TouchPlayer::ExpectWholeTable() {
  // From the top of the picture down to the upper edge of the tab bar.
  const Rect view{{}, {size().x, AreaOf(*SceneObject::Find("TabBar")).min.y}};
  std::vector<Rect> areas;
  for (const auto& cell : SceneObject::FindComponents<PeriodicTableButton>()) {
    const Rect area = AreaOf(cell->sceneObject());
    EXPECT_TRUE(view.Contains(area.min) && view.Contains(area.max)) << cell->name();
    // Compares with the cells before it, which covers each pair once.
    EXPECT_TRUE(std::ranges::none_of(areas, [&](const Rect& other) { return overlap(area, other); }))
        << cell->name();
    areas.push_back(area);
  }
  EXPECT_EQ(areas.size(), 118);
  // It uses its room: most of the width, or most of the height.
  const Vec2 span = Vec2{Locate("Helium").x, Locate("Actinium").y} - Locate("Hydrogen");
  EXPECT_GT(std::max(span.x / view.width(), span.y / view.height()), 0.55f);
}

}  // namespace Zorvane
