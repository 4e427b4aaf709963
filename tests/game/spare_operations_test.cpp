// Operations of the touch screens that nothing in the game calls.
#include <gtest/gtest.h>

#include "content/periodic_table_template.h"
#include "content/scenes.h"
#include "content/widgets.h"
#include "game/states/state_manager.h"
#include "game/ui/discovery_pane.h"
#include "game/ui/periodic_table_controller.h"
#include "game/ui/ui_palette.h"
#include "simulation/atom/atom.h"
#include "simulation/elements/element_manager.h"
#include "support/test_engine.h"

namespace Zorvane {
namespace {

struct SpareOperations : testing::Test {
  // The pane belongs to the running game, so the game is started and given a second before the
  // pane is looked up.
  SpareOperations() {
    Content::StartGame();
    engine.RunFor(1);
    pane = SceneObject::FindComponent<DiscoveryPane>();
  }

  Testing::TestEngine engine;
  Ref<DiscoveryPane> pane;
};

TEST_F(SpareOperations, ThePaneStepsThroughTheTableAndStopsAtItsStart) {
  ElementManager::DiscoverTable();
  // Takes the step as a pointer to a member function and reads the symbol two frames later. The
  // button is looked up afresh on each call, so it doesn't matter whether the pane keeps it or
  // makes another.
  const auto symbolAfter = [&](void (DiscoveryPane::*step)()) {
    (*pane.*step)();
    engine.Step(2);
    return SceneObject::FindComponent<ElementButton>()->symbolText->text();
  };
  // Hydrogen is the start of the table, so stepping back stays there and does not wrap round to
  // the end.
  EXPECT_EQ(symbolAfter(&DiscoveryPane::previousElement), "H");
  EXPECT_EQ(symbolAfter(&DiscoveryPane::nextElement), "He");
  // Stepping also changes the atom that is being built: helium has two of each particle.
  EXPECT_EQ(StateManager::currentAtom()->constituents(), AtomicConstituents(2, 2, 2));
  EXPECT_EQ(symbolAfter(&DiscoveryPane::previousElement), "H");
}

TEST_F(SpareOperations, ThePaneEasesARectangleToItsPlaceOrOutOfSight) {
  const auto rectAt = [&](float x) -> RectTransform& {
    return Content::Place(pane->sceneObject().AddChild("Place"), TextAnchor::MiddleCenter, {x, 0}, {10, 10});
  };
  RectTransform &start = rectAt(0), &end = rectAt(80), &staying = rectAt(0), &vanishing = rectAt(0);
  pane->animateToNext();
  // The last argument decides whether the rectangle is hidden on arrival. Both run at the same
  // time from the same start, so that flag is the one difference between them.
  pane->StartRoutine(pane->animateRect(staying, start, end, false));
  pane->StartRoutine(pane->animateRect(vanishing, start, end, true));
  engine.RunFor(DiscoveryPane::ANIMATION_DURATION / 2);
  // The movement slows towards its end: at half the time it has covered about 70 of the 80, where
  // an even pace would give 40.
  EXPECT_NEAR(staying.anchoredPosition().x, 70, 3);
  // With this, one and a half durations have passed, so the place must be exact and not merely
  // near.
  engine.RunFor(DiscoveryPane::ANIMATION_DURATION);
  EXPECT_EQ(staying.anchoredPosition().x, 80);
  EXPECT_TRUE(staying.sceneObject().activeSelf());
  EXPECT_FALSE(vanishing.sceneObject().activeSelf());
}

TEST_F(SpareOperations, ACellCanBeASmallCardOrAPlaceholder) {
  // Takes the button template from a real periodic table, so the cell under test is built as the
  // game's own cells are.
  const Template recipe =
      Instantiate<PeriodicTableController>(Content::PeriodicTableTemplate(), pane->transform().parent())
          .buttonPrefab;
  auto& cell = Instantiate<PeriodicTableButton>(recipe);
  // A null element hides the cell. Giving it an element afterwards must show it and make it
  // clickable again.
  DiscoveryPane::setSmallElementButton(cell, nullptr);
  EXPECT_FALSE(cell.sceneObject().activeSelf());
  DiscoveryPane::setSmallElementButton(cell, &ElementManager::GetElementFromName(Names::Hydrogen));
  EXPECT_TRUE(cell.sceneObject().activeSelf() && cell.interactable());
  EXPECT_EQ(cell.mass->text(), "1.008");

  int presses = 0;
  // The given action takes the place of the usual one, so a click counts once and starts no change
  // of state.
  cell.setButtonPressedAction([&] { ++presses; });
  cell.OnClickEvent();
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(StateManager::isChangingState());

  cell.SetAsGroup("La");
  engine.Step();
  // Joined together, the three texts can equal the group's name only if nothing of hydrogen's
  // number or mass is left in them.
  EXPECT_EQ(cell.label->text() + cell.atomicNumber->text() + cell.mass->text(), "La");
  EXPECT_FALSE(cell.interactable());
}

TEST_F(SpareOperations, ThePaletteColoursAButton) {
  auto& button = SceneObject::Create("Button").Add<Button>();
  // The category's number is the index into the theme's colours, so the enum and that array must
  // keep the same order.
  UIPalette::SetButtonColorblockToCategory(button, Categories::NobleGases);
  const Color colour = Content::Theme::kaCategoryColors[size_t(Categories::NobleGases)];
  EXPECT_EQ(button.colors.normalColor, colour);
  EXPECT_EQ(button.colors.pressedColor, colour * 2);
  UIPalette::SetButtonColorBlockToUndiscovered(button);
  EXPECT_EQ(button.colors.normalColor, Colors::Grey);
}

}  // namespace
}  // namespace Zorvane
