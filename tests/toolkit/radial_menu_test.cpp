/*
 * Builds ring-shaped menus in world space and operates them with a scripted hand that casts its
 * ray anew in every frame. The tests aim at computed middles of the segments, step the engine and
 * read highlight, size, title, flashes and callbacks. The fixture keeps game time frozen, so the
 * menu's animations must run in real time.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "support/test_engine.h"
#include "toolkit/ui/radial_menu_builder.h"
#include "toolkit/ui/selection_manager.h"

namespace Common {
namespace {

using Testing::TestEngine;

// The ray goes from the origin towards the target. By default it points backwards, away from the
// menu, so nothing is hit until a test aims.
struct Hand : Selection::Manager {
  void OnFrame() override { Update({{}, target}, trigger, true); }

  Vec3 target = -kvForward;
  bool trigger = false;
};

// Five buttons, seven units ahead, of which the third is the current choice.
class RadialMenuTest : public testing::Test {
 protected:
  // The menu already exists here, since it is created as a member, but no frame has run yet. The
  // current choice is therefore set before the first step.
  RadialMenuTest() {
    menu.setActiveIndex(2);
    menu.setPressedAnimationFinishedAction([this] { ++finished; });
    Time::setTimeScale(0);
    engine.Step(2);
  }

  void assemble(SceneObject& root) {
    root.Add<Canvas>(Canvas::Mode::World);
    // At a scale of 0.01 the radii of 100 and 200 become 1 and 2 units, which is why the tests aim
    // at a radius of 1.5.
    root.transform().setPosition({0, 0, 7});
    root.transform().setLocalScale(0.01f);
    auto& builder = root.Add<RadialMenuBuilder>();
    const Icon dot = [](Vec2 p) { return Icons::Disc(p, {}, 0.8f); };
    for (const char* name : {"A", "B", "C", "D"}) {
      builder.menuButtonData.emplace_back(name, dot, [this, name] { pressed += name; });
    }
    // A button without an action, to show that pressing it does not make it the current choice.
    builder.menuButtonData.emplace_back("E", dot, nullptr);
    builder.radii = {100, 200};
    builder.unselectedSizeFraction = 0.9f;
    builder.material = Material::Create("Fill");
    builder.material->SetColor("diffuseColor", Colors::Black);
    builder.materialHighlighted = lit;
    builder.titleText = title = root.AddChild("Title").Add<Text>();
  }

  // Five buttons take 72 degrees each, clockwise from the top. Index 0 lies at 36 degrees, at
  // about (0.88, 1.21, 7).
  static Vec3 middleOf(int index) {
    const float clockwiseFromTop = (float(index) + 0.5f) * 72 * kfDegToRad;
    return {1.5f * std::sin(clockwiseFromTop), 1.5f * std::cos(clockwiseFromTop), 7};
  }
  SceneObject& button(size_t index) { return menu.buttons()[index]->sceneObject(); }
  bool isLit(size_t index) { return button(index).GetInChildren<MeshRenderer>()->sharedMaterial() == lit; }

  // The order of the members matters: creating the menu calls assemble, which uses the engine, the
  // lit material and the title. They must be declared before it.
  TestEngine engine;
  MaterialPtr lit = Material::Create("Fill");
  Ref<Text> title;
  std::string pressed;
  int finished = 0;
  RadialMenuController& menu =
      Instantiate<RadialMenuController>({"Menu", [this](SceneObject& root) { assemble(root); }});
  Hand& hand = SceneObject::Create("Hand").Add<Hand>();
};

TEST_F(RadialMenuTest, TheRayGrowsAndNamesEveryButtonButTheCurrentChoice) {
  for (const int index : {0, 1, 2, 3, 4}) {
    hand.target = middleOf(index);
    // Long enough for a button to grow from 0.9 to its full size.
    engine.RunFor(0.2f);
    EXPECT_EQ(menu.buttonIsHighlighted(), index != 2);
    EXPECT_EQ(title->enabled(), index != 2);
    if (index == 2) continue;
    EXPECT_EQ(title->text(), std::string(1, char('A' + index)));
    EXPECT_FLOAT_EQ(button(size_t(index)).transform().localScale().x, 1);
    EXPECT_TRUE(isLit(size_t(index)));
  }
  // Straight ahead the ray goes through the hole of the ring. Four frames later the last button is
  // halfway back from 1 to 0.9, and the title is already hidden.
  hand.target = kvForward;
  engine.Step(4);
  EXPECT_NEAR(button(4).transform().localScale().x, 0.95, 0.01);
  EXPECT_FALSE(title->enabled());
}

TEST_F(RadialMenuTest, APressActsAtOnceAndFinishesAfterThreeFlashes) {
  hand.target = middleOf(1);
  hand.trigger = true;
  int flashes = 0;
  bool wasLit = false;
  // The press has to act in the first frame, so the text is checked each time and not just after
  // the flashing.
  for (int frame = 0; frame < 29; ++frame) {
    engine.Step();
    EXPECT_EQ(pressed, "B");
    // Counts the changes from unlit to lit. The exchange hands back the state of the last frame
    // and stores the present one, so a button that stays lit counts once.
    flashes += !std::exchange(wasLit, isLit(1)) && isLit(1);
  }
  EXPECT_EQ(flashes, 3);
  EXPECT_EQ(finished, 0);
  engine.Step(4);
  EXPECT_EQ(finished, 1);

  // The trigger has to be let go for a frame, or the next press would be taken for the same one.
  hand.trigger = false;
  hand.target = middleOf(4);
  engine.Step();
  hand.trigger = true;
  engine.RunFor(1);
  EXPECT_EQ(finished, 2);
  // A button that does nothing does not become the current choice.
  EXPECT_EQ(menu.buttons()[4]->toggleCollection()->selectableToggledOn().get(), menu.buttons()[1].get());
}

TEST_F(RadialMenuTest, EveryIconIsDrawnOverItsSegmentFromTheSideToo) {
  const auto& camera = SceneObject::Create("Camera").Add<Camera>();
  camera.transform().setPosition({3, 0, 0});
  // Where an icon was missing, the picture would show red 1 and blue 0, which fails both checks
  // below.
  RenderSettings::background = Colors::Red;
  engine.Step();
  const Picture picture = engine.Photograph();
  for (const int index : {0, 1, 2, 3, 4}) {
    // The camera stands three units to the side, so the place of each icon in the picture is
    // worked out by projection. The current choice has a colour of its own.
    const Vec2 pixel = engine.device.hardware.ScreenToPicture(camera.WorldToScreenPoint(middleOf(index)));
    const Color seen = picture.At(int(pixel.x), int(pixel.y));
    EXPECT_NEAR(seen.r, index == 2 ? 22 / 255.0 : 0.5, 0.01) << index;
    EXPECT_NEAR(seen.b, index == 2 ? 251 / 255.0 : 0.5, 0.01) << index;
  }
}

// From nine buttons on, the ray's coarse ring has fewer segments than a segment has edges.
TEST(RadialMenuOfManyButtons, TheRayReachesEachOfThem) {
  // Game time runs normally here and the menu has no title, so the test concerns the aim alone.
  TestEngine engine;
  constexpr int kiButtons = 9;
  auto& menu = Instantiate<RadialMenuController>({"Menu", [](SceneObject& root) {
                                                    root.Add<Canvas>(Canvas::Mode::World);
                                                    root.transform().setPosition({0, 0, 7});
                                                    root.transform().setLocalScale(0.01f);
                                                    auto& builder = root.Add<RadialMenuBuilder>();
                                                    for (int i = 0; i < kiButtons; ++i)
                                                      builder.menuButtonData.emplace_back(std::to_string(i),
                                                                                          Icon{}, [] {});
                                                    builder.radii = {100, 200};
                                                    builder.unselectedSizeFraction = 0.9f;
                                                    builder.material = Material::Create("Fill");
                                                    builder.materialHighlighted = Material::Create("Fill");
                                                  }});
  Hand& hand = SceneObject::Create("Hand").Add<Hand>();
  engine.Step(2);
  for (int index = 0; index < kiButtons; ++index) {
    // The division is between whole numbers and exact for nine buttons, 360 / 9 = 40. A count that
    // does not divide 360 would make the aim drift away from the middles.
    const float clockwiseFromTop = (float(index) + 0.5f) * float(360 / kiButtons) * kfDegToRad;
    hand.target = {1.5f * std::sin(clockwiseFromTop), 1.5f * std::cos(clockwiseFromTop), 7};
    engine.Step(2);
    EXPECT_TRUE(menu.buttons()[size_t(index)]->isHighlighted()) << index;
  }
}

TEST(RadialMenuWithoutData, ReportsItAndBuildsNothing) {
  TestEngine engine;
  const auto& menu = SceneObject::Create("Menu").Add<RadialMenuController>();
  engine.Step(2);
  // Set after the error has occurred, which is early enough because the engine compares the number
  // when the test ends.
  engine.expectedErrors = 1;
  EXPECT_TRUE(menu.buttons().empty());
}

}  // namespace
}  // namespace Common
