// The touch edition's screens in every shape, and what a turn or a resize does to them.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/touch/screens.h"
#include "foundation/math/math_helper.h"
#include "game/states/state_manager.h"
#include "game/ui/localised.h"
#include "game/ui/ui_manager.h"
#include "play/touch_player.h"
#include "simulation/atom/atom.h"
#include "simulation/elements/element_manager.h"
#include "simulation/particles/free_particles.h"

namespace Zorvane {
namespace {

using SubatomicParticle::Types::Electron, SubatomicParticle::Types::Neutron, SubatomicParticle::Types::Proton;
using enum StateTypes;
using Counts = AtomicConstituents;

// Each test gets a player of its own, built from the parameter before the body runs, so it starts
// from a lone hydrogen atom, Counts(1, 0, 1), in one of the shapes listed below.
struct TouchShape : testing::TestWithParam<TouchPlayer::Shape> {
  TouchPlayer player{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(All, TouchShape,
                         testing::Values(TouchPlayer::Shape{HardwareKind::Phone, false},
                                         TouchPlayer::Shape{HardwareKind::Phone, true},
                                         TouchPlayer::Shape{HardwareKind::Tablet, false},
                                         TouchPlayer::Shape{HardwareKind::Tablet, true}),
                         [](const auto& shape) {
                           // GoogleTest wants names that are unique and without spaces or signs;
                           // these come out as Phone, PhoneTurned, Tablet and TabletTurned.
                           return fmt::format("{}{}",
                                              shape.param.device == HardwareKind::Phone ? "Phone" : "Tablet",
                                              shape.param.isTurned ? "Turned" : "");
                         });

TEST_P(TouchShape, EveryDescriptionIsLegible) {
  // This leaves the table on the screen, where the two checks after it and the first cell pressed
  // in the loop need it to be.
  player.DiscoverAll();
  player.ExpectWholeTable();
  player.ExpectWellComposed();
  // An equality rather than two cases: a tall screen has to show the legend and a wide one has to
  // leave it out.
  EXPECT_EQ(player.Sees("Noble Gas"), player.size().x < player.size().y) << "the legend is for tall screens";
  // The loop stops at the first element that fails, so a fault common to the descriptions is
  // reported once and not 118 times.
  for (int number = 1; number <= 118 && !HasFailure(); ++number) {
    const Element& element = ElementManager::GetElementWithAtomicNumber(number);
    SCOPED_TRACE(element.symbol());
    player.Open(ToString(element.name()), ElementDescription);
    EXPECT_FALSE(player.status().popup) << "reading of an unstable element is not creating one";
    EXPECT_TRUE(player.Sees(Localised(fmt::format("Description_{}", element.symbol()))));
    // A temperature that is not a number would be formatted as "nan", so the text must have words
    // for a missing figure instead.
    EXPECT_FALSE(player.Sees("nan K"));
    player.ExpectWellComposed();
    // The button leads back to wherever the description was opened from, here the table, so that
    // the next cell can be pressed.
    player.Open("ViewAtomButton", PeriodicTable);
  }
}

TEST_P(TouchShape, TheTutorialLeadsToItsEnd) {
  const auto expectText = [&](std::string_view key) {
    EXPECT_TRUE(player.Sees(Localised(key))) << key;
    player.ExpectWellComposed();
  };
  // Next is pressed once before each key, so the keys must be consecutive steps, without the one
  // already on the screen.
  const auto nextShows = [&](std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
      player.Next();
      expectText(key);
    }
  };
  // Until the goal is met, nothing else answers.
  const auto onlyTakes = [&](SubatomicParticle::Types kind, Counts result) {
    // These are plain clicks because Open would wait for a change of state, and here none may
    // come.
    for (const char* name : {"NextButton", "SettingsTab", "PeriodicTableTab"}) player.Click(name);
    player.Click(player.PartOfAtom(Electron));
    // The wanted kind is tapped twice, once among the three and once at the end, yet the count
    // goes up by one. For Proton, {1, 1, 1} becomes {2, 1, 1} at the first tap, and the other
    // three taps do nothing.
    player.Add({Proton, Neutron, Electron, kind});
    EXPECT_EQ(player.atom(), result);
  };

  player.StartTutorial();
  expectText("TutorialVR_00");
  nextShows({"Tutorial_1", "Tutorial_2", "Tutorial_3", "Tutorial_4", "Tutorial_5"});
  onlyTakes(Neutron, {1, 1, 1});
  nextShows({"Tutorial_7", "Tutorial_8"});
  onlyTakes(Proton, {2, 1, 1});
  nextShows({"Tutorial_10", "Tutorial_11"});
  onlyTakes(Electron, {2, 1, 2});
  EXPECT_FALSE(player.Sees("Skip Tutorial"));

  player.Open("PeriodicTableTab", PeriodicTable);
  expectText("Tutorial_13");
  // Neither the tab nor the cell may answer at this step; the state is checked after Next, by when
  // a wrongly accepted press would have left the table.
  player.Click("BuildTab");
  player.Click("Helium");
  nextShows({"Tutorial_15_full"});
  EXPECT_EQ(player.status().state, PeriodicTable);
  player.Open("BuildTab", Build);
  expectText("Tutorial Complete");
  player.ClickText("OK");
  player.Wait(1);

  EXPECT_FALSE(player.status().tutorial);
  // Hydrogen from the start and the helium built on the way.
  EXPECT_EQ(player.status().found, 2);
  // The buckets answer freely again: the tutorial's {2, 1, 2} takes one more neutron.
  player.Add({Neutron});
  EXPECT_EQ(player.atom(), Counts(2, 2, 2));
  player.Open("ElementCard", ElementDescription);
}

TEST_P(TouchShape, EachPartOfTheAtomGivesItsParticle) {
  player.DiscoverAll();
  player.Open("Calcium", ElementDescription);
  // From a description the card carries its element to the build screen, so the atom is now
  // calcium with 20 of each particle.
  player.Open("ElementCard", Build);
  // All the isotopes on the way are stable.
  for (const auto& [kind, left] : {std::pair{Electron, Counts{20, 20, 19}}, {Proton, {19, 20, 19}}}) {
    // Read anew in each round because the losses add up: the electron's round starts from {20, 20,
    // 20} and the proton's from the {20, 20, 19} it left.
    const Counts before = player.atom();
    player.Grab(player.PartOfAtom(kind));
    player.DropAt(player.PartOfAtom(Neutron));
    EXPECT_EQ(player.atom(), before) << "it can be put back anywhere";
    player.Grab(player.PartOfAtom(kind));
    player.DropAt(player.Outside());
    EXPECT_EQ(player.atom(), left);
  }
  // With a 21st neutron in place, the grab brings the count back to 20 before anything is dropped:
  // a particle leaves the atom when it is picked up, not when it is let go.
  player.Add({Neutron});
  player.Grab(player.PartOfAtom(Neutron));
  EXPECT_EQ(player.atom(), Counts(19, 20, 19));
  EXPECT_TRUE(player.status().holding);
}

TEST_P(TouchShape, TheBuildScreenSuitsTheLightestAndTheHeaviestAtom) {
  // Run once on hydrogen and once on oganesson. It leaves the atom as it was, since the neutron it
  // takes from the bucket is dropped outside.
  const auto expectComposed = [&] {
    player.Wait(1);
    player.ExpectWellComposed();
    // Each loose particle circles in its own bucket.
    const Vec3 proton = FreeParticles::hadronPositions().front();
    const Rect bucket = player.AreaOf(*SceneObject::Find("ProtonBucket"));
    EXPECT_LT(glm::distance(*player.PixelOf(proton), bucket.center()), bucket.width() / 4);
    // Measures how large the world is drawn beside the bucket: a step of kvUp has to cover 0.24 to
    // 0.28 of the bucket's width. For a bucket 200 pixels wide that is 48 to 56 pixels, and being
    // a ratio it holds for every screen size.
    EXPECT_NEAR(glm::distance(*player.PixelOf(proton), *player.PixelOf(proton + kvUp)) / bucket.width(),
                0.26f, 0.02f);

    player.Grab(player.Locate("NeutronBucket"));
    // The neutron is still held here, so the layout is also checked in the middle of a drag.
    player.PointAt(player.Outside());
    player.Wait(0.5f);
    player.ExpectWellComposed();
    EXPECT_LT(player.FindText("Protons").value().x, player.FindText("Neutrons").value().x);
    player.DropAt(player.Outside());
  };
  expectComposed();
  player.DiscoverAll();
  player.Open("Oganesson", ElementDescription);
  player.Open("ElementCard", Build);
  // Bringing so unstable an element to the build screen raises a popup, which would lie over the
  // layout about to be checked.
  player.DismissPopup();
  expectComposed();
}

// The panels of a tablet's build screen leave the atom all the room it needs, so nothing moves the camera
// from where the zoom puts it. The tablet's own screen is wide, turned or not.
TEST(TouchCamera, ATabletBuildsWithTheCameraWhereTheZoomPutsIt) {
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "upright");
    TouchPlayer player({HardwareKind::Tablet, turned});
    player.DiscoverAll();
    for (const std::string_view name : {"Hydrogen", "Oganesson"}) {
      SCOPED_TRACE(name);
      // The second round starts on the build screen, where there are no cells to press.
      player.Open("PeriodicTableTab", PeriodicTable);
      player.Open(name, ElementDescription);
      player.Open("ElementCard", Build);
      if (name == "Oganesson") player.DismissPopup();
      player.Wait(1);
      const Camera& camera = *Camera::main();
      const Vec3 eye = camera.transform().localPosition();
      EXPECT_NEAR(glm::distance(eye, Vec3(0, -1, -80)), 0, 1e-3f);
      const float diameter = StateManager::currentAtom()->renderable()->diameter();
      // The field of view is the angle that the atom fills from the eye, times 1.4 and 1.2. An
      // atom that spans 10 degrees is seen with 16.8.
      EXPECT_NEAR(camera.fieldOfView,
                  MathHelper::AngularDiameterDegrees(diameter, glm::length(eye)) * 1.4f * 1.2f, 1e-3f);
    }
  }
}

TEST_P(TouchShape, TheSettingsAreLegibleAndLeadToTheStore) {
  player.Open("SettingsTab", Settings);
  player.ExpectWellComposed();
  player.Click("VelmoraButton");
  // The whole list is compared, so opening the address twice for one press would fail as well.
  EXPECT_EQ(player.device.openedUrls, std::vector<std::string>{"https://velmora.example/"});
}

TEST(TouchTutorial, CanBeSkippedAtAnyStepAndPlayedAgain) {
  TouchPlayer player;
  player.DiscoverAll();
  for (const int steps : {0, 2, 5}) {
    // Starting from iron gives the tutorial something to replace: it begins with hydrogen, and the
    // card must not go on showing Fe after the skip.
    player.Open("Iron", ElementDescription);
    player.Open("ElementCard", Build);
    player.StartTutorial();
    EXPECT_TRUE(player.Sees("Welcome"));
    for (int step = 0; step < steps; ++step) player.Next();
    // The markers belong to the step after two presses; they must be absent at the start and gone
    // again by the fifth.
    EXPECT_EQ(player.Find("Charge Markers").has_value(), steps == 2);
    player.Click("SkipButton");
    player.Wait(1);

    EXPECT_FALSE(player.status().tutorial || player.Find("Charge Markers"));
    EXPECT_TRUE(player.Sees("Hydrogen") && !player.Sees("Fe")) << "the card follows the jump";
    player.Add({Electron});
    // A tap is not a drag: the electron just added stays, and so does the only proton.
    player.Click(player.PartOfAtom(Proton));
    EXPECT_EQ(player.atom(), Counts(1, 0, 2));
    player.Open("ElementCard", ElementDescription);
    player.Open("ViewAtomButton", Build);
    player.Open("PeriodicTableTab", PeriodicTable);
  }
}

TEST(TouchTutorial, CanBeSkippedOnTheTable) {
  TouchPlayer player;
  player.StartTutorial();
  // The same steps and particles as in the whole tutorial, which build {2, 1, 2} and bring it to
  // the point where the table is asked for.
  for (const auto& [steps, kind] : {std::pair{5, Neutron}, {2, Proton}, {2, Electron}}) {
    for (int step = 0; step < steps; ++step) player.Next();
    player.Add({kind});
  }
  player.Open("PeriodicTableTab", PeriodicTable);
  player.Click("SkipButton");
  player.Wait(1);
  player.Open("Hydrogen", ElementDescription);
  player.Open("ViewAtomButton", PeriodicTable);
  player.Open("BuildTab", Build);
  player.Grab(player.PartOfAtom(Electron));
  // The helium is still there less the electron in hand, so neither the skip nor reading about
  // hydrogen replaced the atom.
  EXPECT_EQ(player.atom(), Counts(2, 1, 1));
}

TEST(TouchDescription, SaysWhatIsNotKnown) {
  TouchPlayer player;
  player.DiscoverAll();
  player.Open("Dubnium", ElementDescription);
  EXPECT_EQ(std::ranges::count(player.Texts(), "Unknown", &Player::SeenText::text), 3);
  for (const auto& [name, state] : {std::pair{"Mercury", "Liquid"}, {"Neon", "Gas"}, {"Gallium", "Solid"}}) {
    player.Open("ViewAtomButton", PeriodicTable);
    player.Open(name, ElementDescription);
    // Counted rather than merely seen, because the word has to stand there exactly once.
    EXPECT_EQ(std::ranges::count(player.Texts(), state, &Player::SeenText::text), 1) << name;
  }
}

// Of a short-lived element only one isotope counts, and the player has to be able to read which.
TEST(TouchDescription, TellsWhichIsotopeDiscoversAShortLivedElement) {
  TouchPlayer player;
  player.DiscoverAll();
  for (const Element& element : ElementManager::elements()) {
    const int neutrons = element.mostStableIsotope().neutronCount();
    if (element.IsStable(neutrons)) continue;
    player.Open(ToString(element.name()), ElementDescription);
    // The sum is the isotope's mass number: atomic number 118 with 176 neutrons has to show 294.
    EXPECT_TRUE(player.Sees(std::to_string(element.atomicNumber() + neutrons))) << element.symbol();
    player.Open("ViewAtomButton", PeriodicTable);
    player.Wait(1);
  }
}

TEST(TouchDescription, TakesNoPressesWhileItLeaves) {
  TouchPlayer player;
  player.Open("PeriodicTableTab", PeriodicTable);
  player.Open("Hydrogen", ElementDescription);
  player.Click("SettingsTab");
  player.Click("ViewAtomButton");
  // At other times the card leads to the build screen. Here the description is already on its way
  // back to the table, so the press must be ignored and the table is the state to wait for.
  player.Open("ElementCard", PeriodicTable);
}

TEST(TouchTable, IsWholeAfterAQuickReturn) {
  TouchPlayer player;
  player.DiscoverAll();
  EXPECT_EQ(player.status().found, 118);
  player.Click("SettingsTab");
  EXPECT_EQ(player.status().state, Settings);
  player.Open("PeriodicTableTab", PeriodicTable);
  player.ExpectWholeTable();
}

// Each changes the screen from tall to wide, or back.
struct TouchReshaping : testing::TestWithParam<bool> {
  void reshape() {
    const glm::ivec2 size = player.size();
    // The resize swaps the sides and adds a little, so 400 by 700 becomes 740 by 410.
    GetParam() ? player.device.hardware.Turn() : player.device.hardware.Resize({size.y + 40, size.x + 10});
  }
  TouchPlayer player;
};

INSTANTIATE_TEST_SUITE_P(By, TouchReshaping, testing::Bool(),
                         [](const auto& turn) { return turn.param ? "Turn" : "Resize"; });

TEST_P(TouchReshaping, KeepsWhatIsBeingDragged) {
  player.Grab(player.Locate("NeutronBucket"));
  reshape();
  player.Wait(1);
  // The place is asked for after the reshape, since the atom may be drawn elsewhere by then.
  player.DropAt(player.PartOfAtom(Proton));
  EXPECT_EQ(player.atom(), Counts(1, 1, 1));

  player.Grab(player.PartOfAtom(Neutron));
  reshape();
  player.Wait(1);
  // The neutron in hand stays out of the atom throughout the reshape and counts again when
  // dropped.
  EXPECT_EQ(player.atom(), Counts(1, 0, 1));
  player.DropAt(player.PartOfAtom(Electron));
  EXPECT_EQ(player.atom(), Counts(1, 1, 1));
}

TEST_P(TouchReshaping, InTheMiddleOfATransitionEndsWellComposed) {
  for (const char* name :
       {"PeriodicTableTab", "SettingsTab", "PeriodicTableTab", "Hydrogen", "ElementCard"}) {
    SCOPED_TRACE(name);
    const StateTypes before = player.status().state;
    player.Click(name);
    player.WaitUntil("the next screen", [&] { return player.status().state != before; });
    // Three frames after the state changes, the transition is still under way, and the reshape
    // falls into it.
    player.Step(3);
    reshape();
    player.Wait(2);
    player.ExpectWellComposed();
    if (player.status().state == PeriodicTable) player.ExpectWholeTable();
  }
  player.Add({Neutron});
  EXPECT_EQ(player.atom(), Counts(1, 1, 1));
}

TEST_P(TouchReshaping, LeavesTheNarrationRunning) {
  player.Open("ElementCard", ElementDescription);
  // Looked up before the reshape, so that the check at the end is about this same screen and not
  // one built in its place.
  const Ref<SceneObject> screen = SceneObject::Find("DescriptionScreen");
  reshape();
  player.Wait(2);
  EXPECT_TRUE(screen && player.Hears("Audio/Elements/H_Desc"));
}

TEST_P(TouchReshaping, SwapsAScreenThatHasATemplateForEachShape) {
  // Gives the build screen alone a second template for wide windows. It has the same content under
  // another name, and the name tells which of the two is up.
  SceneObject::FindComponent<UIManager>()->userInterfaceLandscapePrefabs[size_t(Build)] = {
      "WideBuildScreen", Content::BuildScreen().assemble};
  player.Open("SettingsTab", Settings);
  player.Open("BuildTab", Build);
  reshape();
  player.Wait(2);
  EXPECT_TRUE(player.Find("WideBuildScreen") && !player.Find("BuildScreen"));

  player.Add({Neutron});
  player.Grab(player.PartOfAtom(Electron));
  player.DropAt(player.Outside());
  EXPECT_EQ(player.atom(), Counts(1, 1, 0));
  player.Open("ElementCard", ElementDescription);
  EXPECT_FALSE(player.Find("WideBuildScreen"));
}

TEST(TouchWindow, FromTinyToHugeNothingIsClippedAndLargeCellsShowTheirFigures) {
  TouchPlayer player({HardwareKind::Tablet});
  player.DiscoverAll();
  for (const glm::ivec2 size : {glm::ivec2{320, 240}, {360, 640}, {640, 360}, {700, 700}, {2560, 1440}}) {
    SCOPED_TRACE(fmt::format("{} by {}", size.x, size.y));
    player.device.hardware.Resize(size);
    player.Wait(1);
    player.ExpectWholeTable();
    // Iron's atomic weight appears in its cell at the widest size and at none of the others.
    EXPECT_EQ(player.Sees("55.845"), size.x == 2560);
    for (const auto& [name, state] : {std::pair{"Praseodymium", ElementDescription},
                                      {"ElementCard", Build},
                                      {"SettingsTab", Settings},
                                      {"PeriodicTableTab", PeriodicTable}}) {
      player.Open(name, state);
      // The lower limit is for 320 by 240 alone; 640 by 360 is not below 360 and has to keep to
      // 11.
      player.ExpectWellComposed(size.y < 360 ? 5 : 11);
    }
  }
}

}  // namespace
}  // namespace Zorvane
