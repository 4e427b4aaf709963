// Building atoms and discovering elements, by pointer.
#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "play/touch_player.h"
#include "simulation/elements/element_manager.h"
#include "support/allocations.h"

namespace Zorvane {
namespace {

using SubatomicParticle::Types::Electron, SubatomicParticle::Types::Neutron, SubatomicParticle::Types::Proton;
using enum StateTypes;
using Counts = AtomicConstituents;

constexpr std::string_view ksDiscovery = "You've discovered a new element!";

// Expects the atom a new game starts with, one proton and one electron. The steps pass through
// hydrogen-2, helium-3 and helium-4, and the electron comes last because only the neutral atom
// counts as a discovery.
void discoverHelium(TouchPlayer& player) {
  player.Add({Neutron, Proton, Neutron, Electron});
  player.WaitForState(ElementDescription);
  EXPECT_TRUE(player.Sees(ksDiscovery));
}

// The neutron counts to pass through on the way to the next element's most stable isotope, each with
// whether the proton is in by then. Every step is an isotope that exists.
using Nuclide = std::pair<bool, int>;
// A breadth-first search over pairs of proton and neutron count, so the way found is a shortest
// one. From hydrogen-1 to helium-4 it has at least three steps, one for the proton and two for the
// neutrons.
std::deque<Nuclide> wayToNextElement(const Element& from, int neutrons) {
  const Nuclide start{false, neutrons}, goal{true, from.Next()->mostStableIsotope().neutronCount()};
  std::map<Nuclide, Nuclide> cameFrom{{start, start}};
  for (std::deque open{start}; !open.empty(); open.pop_front()) {
    const auto [isNext, count] = open.front();
    // Once the proton is in, the first of these is the present nuclide itself, which is already in
    // the map and so is not queued again.
    for (const Nuclide& step : {Nuclide{true, count}, {isNext, count + 1}, {isNext, count - 1}}) {
      const bool exists = (step.first ? *from.Next() : from).IsotopeExists(step.second);
      // The map also serves as the list of what was seen: emplace succeeds only for a new nuclide,
      // so the earliest way to it stays and it is queued once.
      if (exists && cameFrom.emplace(step, open.front()).second) open.push_back(step);
    }
  }
  std::deque<Nuclide> way;
  // Walks back from the goal and leaves out the start, which the atom already is. If the goal was
  // never reached, at() throws.
  for (Nuclide at = goal; at != start; at = cameFrom.at(at)) way.push_front(at);
  return way;
}

// Expects a neutral atom, as the last discovery left it, and leaves a neutral one of the next
// element. It does not wait for the description, which is up to the caller.
void buildNextElement(TouchPlayer& player) {
  const Counts start = player.atom();
  const Element& element = ElementManager::GetElementWithAtomicNumber(start.protons());
  for (const auto& [isNext, neutrons] : wayToNextElement(element, start.neutrons())) {
    // Each step differs from the atom by one particle. Fewer neutrons means dragging one out, more
    // means adding one, and an equal count can only mean the proton.
    if (neutrons < player.atom().neutrons()) {
      player.Grab(player.PartOfAtom(Neutron));
      player.DropAt(player.Outside());
    } else {
      player.Add({neutrons > player.atom().neutrons() ? Neutron : Proton});
    }
    // A popup raised by an isotope on the way would hold back the next step.
    if (player.status().popup) player.DismissPopup();
  }
  // Makes up for the added proton, and so brings on the discovery.
  player.Add({Electron});
}

TEST(TouchDiscovery, AllElementsCanBeBuiltInOneGameAndSurviveARestart) {
  const Testing::TempFolder data;
  InAnEarlierRun([&] {
    TouchPlayer player({}, data.path());
    player.setFrameRate(20);
    // Starts at 2, since hydrogen is found from the beginning. After each round the number found
    // therefore equals the atomic number.
    for (int number = 2; number <= 118; ++number) {
      buildNextElement(player);
      player.WaitForState(ElementDescription);
      // A failed ASSERT leaves only the lambda. The child process then reports the failure, and
      // InAnEarlierRun throws in the test itself.
      ASSERT_TRUE(player.Sees(ksDiscovery)) << number;
      ASSERT_EQ(player.status().found, number);
      player.Open("ViewAtomButton", Build);
      player.ExpectWellComposed();
    }
  });
  // This process has not played yet, so what it finds can only come from the folder.
  TouchPlayer player({}, data.path());
  EXPECT_EQ(player.status().found, 118);
  player.Open("PeriodicTableTab", PeriodicTable);
  player.Open("Oganesson", ElementDescription);
  EXPECT_TRUE(player.Hears("Audio/Elements/Og_Desc"));
}

TEST(TouchDiscovery, GoesOnAfterADescriptionIsLeftByItsCard) {
  TouchPlayer player;
  player.Open("ElementCard", ElementDescription);
  player.Open("ElementCard", Build);
  discoverHelium(player);
}

TEST(TouchDiscovery, GoesOnAfterReturningToAnIon) {
  TouchPlayer player;
  player.Add({Neutron, Proton});
  player.Open("ElementCard", ElementDescription);
  player.Open("ViewAtomButton", Build);
  // Two protons, one neutron and one electron: helium-3 with a charge of 1+, which does not count
  // as found until it gets its second electron.
  EXPECT_EQ(player.atom(), Counts(2, 1, 1));
  EXPECT_TRUE(player.Sees("1+"));
  EXPECT_FALSE(player.Sees("Helium")) << "an undiscovered element has no name";
  EXPECT_EQ(player.status().found, 1);
  player.Add({Electron});
  player.WaitForText(ksDiscovery);
}

TEST(TouchDiscovery, StartsOverAfterAReset) {
  TouchPlayer player;
  discoverHelium(player);
  player.Open("ViewAtomButton", Build);
  player.Open("SettingsTab", Settings);
  player.Click("ResetElementsButton");
  player.DismissPopup("Cancel");
  EXPECT_EQ(player.status().found, 2);
  player.Click("ResetElementsButton");
  player.DismissPopup("OK");
  EXPECT_EQ(player.status().found, 1);
  // Only hydrogen is left now, so the button must not even ask.
  player.Click("ResetElementsButton");
  EXPECT_FALSE(player.status().popup) << "there is nothing left to reset";

  player.Open("PeriodicTableTab", PeriodicTable);
  // Helium's cell is locked again, and a click on it must leave the table open.
  player.Click("Helium");
  player.Wait(1);
  EXPECT_EQ(player.status().state, PeriodicTable);
  player.Open("BuildTab", Build);
  // The reset also puts the atom back from helium-4 to hydrogen-1, which discoverHelium needs to
  // start from.
  EXPECT_EQ(player.atom(), Counts(1, 0, 1));
  discoverHelium(player);
}

TEST(TouchBuilding, APressOnABucketAddsAParticleOnlyAsATapOrOverTheAtom) {
  TouchPlayer player;
  player.Grab(player.Locate("NeutronBucket"));
  // Half a second is too long for a tap, so letting go over the bucket adds nothing. The labels
  // show only while the particle is held.
  player.Wait(0.5f);
  EXPECT_TRUE(player.Sees("Atomic Number") && player.Sees("Electron Shell"));
  player.DropAt(player.Locate("NeutronBucket"));
  // This one is quick, but ends neither on the bucket nor over the atom.
  player.Grab(player.Locate("NeutronBucket"));
  player.DropAt(player.Outside());
  EXPECT_EQ(player.atom(), Counts(1, 0, 1));

  player.Grab(player.Locate("NeutronBucket"));
  // The electron's orbit is the edge of the atom, and still counts as over it.
  player.DropAt(player.PartOfAtom(Electron));
  EXPECT_EQ(player.atom(), Counts(1, 1, 1));
  player.Wait(0.5f);
  EXPECT_FALSE(player.Sees("Atomic Number") || player.Sees("Electron Shell"));
}

TEST(TouchBuilding, TheLastProtonStaysAndABareNucleusTakesAnElectronBack) {
  TouchPlayer player;
  // Both are dragged out in the same way, but only the electron goes.
  for (const auto kind : {Proton, Electron}) {
    player.Grab(player.PartOfAtom(kind));
    player.DropAt(player.Outside());
  }
  EXPECT_EQ(player.atom(), Counts(1, 0, 0));
  player.Grab(player.Locate("ElectronBucket"));
  // PartOfAtom works the place out from the atom's diameter, so it needs no electron to be there.
  player.DropAt(player.PartOfAtom(Electron));
  EXPECT_EQ(player.atom(), Counts(1, 0, 1));
}

TEST(TouchBuilding, AnUnstableIsotopeRaisesBothPopupsOnceAndTheyHoldEverythingElse) {
  TouchPlayer player;
  // Makes hydrogen-4, with one proton and three neutrons.
  player.Add({Neutron, Neutron, Neutron});
  player.WaitForText("You've created an unstable isotope!");
  player.Wait(1);
  for (const char* name : {"ElectronBucket", "ElementCard", "SettingsTab"}) player.Click(name);
  // Long enough for a decay, which must wait for the popup too: the count below still has three
  // neutrons.
  player.Wait(30);
  EXPECT_EQ(player.status().state, Build);
  EXPECT_EQ(player.atom(), Counts(1, 3, 1));
  player.DismissPopup();
  EXPECT_EQ(player.status().timeScale, 1);

  player.WaitForText("This atom decayed because it contained too many Neutrons");
  // The decay's slow motion must not lift the freeze.
  player.Wait(1);
  for (int frame = 0; frame < 300; ++frame, player.Step()) ASSERT_EQ(player.status().timeScale, 0);
  player.DismissPopup();
  // The decay took one neutron, and hydrogen-3 is left.
  EXPECT_EQ(player.atom(), Counts(1, 2, 1));

  player.Add({Neutron});
  // Either outcome ends the wait, so a popup that came again would fail the next line at once
  // instead of running out the patience.
  player.WaitUntil("another decay", [&] { return player.status().popup || player.atom().neutrons() == 2; });
  EXPECT_FALSE(player.status().popup);
}

TEST(TouchBuilding, NoScreenAllocatesWhileNothingHappens) {
  TouchPlayer player;
  const auto expectQuiet = [&] {
    // Lets transitions end first, since only the 60 frames after them must do without allocations.
    player.Wait(3);
    EXPECT_EQ(Testing::AllocationsDuring([&] { player.Step(60); }), 0) << ToString(player.status().state);
  };
  expectQuiet();
  // A held particle that does not move counts as nothing happening, too.
  player.Grab(player.Locate("ProtonBucket"));
  expectQuiet();
  player.DropAt(player.Outside());
  for (const auto& [name, state] : {std::pair{"SettingsTab", Settings},
                                    {"PeriodicTableTab", PeriodicTable},
                                    {"Hydrogen", ElementDescription}}) {
    player.Open(name, state);
    expectQuiet();
  }
}

}  // namespace
}  // namespace Zorvane
