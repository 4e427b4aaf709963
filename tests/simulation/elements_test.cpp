/*
 * Checks the element and isotope data, the particle counts built on it, and the player's stored
 * discoveries. Elements are reached through one table that outlives any single test, so a
 * discovery made in one test is still held there when the next begins. Tests that need running
 * components build a TestEngine, add the component to a scene object and step the engine before
 * asking for results. Tests of pure data read the table directly, walking it by element and
 * neutron number and comparing totals with fixed counts.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <set>
#include <tuple>
#include <vector>

#include "foundation/localisation/localisation_manager.h"
#include "simulation/elements/element_manager.h"
#include "simulation/elements/half_lives.h"
#include "simulation/elements/isotopes_data.h"
#include "simulation/game_flow.h"
#include "simulation/particles/atomic_constituents.h"
#include "simulation/preferences.h"
#include "support/allocations.h"
#include "support/game_printers.h"
#include "support/test_engine.h"

namespace {

using namespace Zorvane;
using namespace Testing;
using testing::ElementsAre;
using Nuclide = std::pair<int, int>;  // Protons, neutrons.

// Returns a reference into the shared table, not a copy, so Discover() called through it changes
// the element that other lookups see.
Element& The(Names name) { return ElementManager::GetElementFromName(name); }

// Probes neutron numbers from 0 up to and including the limit with IsotopeExists, because
// GetIsotope throws for an isotope that is absent. The set is ordered by protons, then neutrons,
// which fixes the order in which leftovers can be listed.
std::set<Nuclide> AllNuclides() {
  std::set<Nuclide> all;
  for (const Element& element : ElementManager::elements()) {
    for (int n = 0; n <= AtomicConstituents::MAX_NEUTRONS; ++n) {
      if (element.IsotopeExists(n)) all.emplace(element.atomicNumber(), n);
    }
  }
  return all;
}

TEST(Constituents, AreValidWithinTheirLimitsAndSayWhyNot) {
  // An empty reason marks counts that must be valid. {119, 178, 1} exceeds the proton limit as
  // well as the neutron limit, and the row requires that the neutron message appears.
  const std::pair<AtomicConstituents, const char*> cases[] = {{{1, 0, 0}, ""},
                                                              {{118, 177, 118}, ""},
                                                              {{0, 200, 0}, "Below minimums"},
                                                              {{1, -1, 1}, "Below minimums"},
                                                              {{119, 178, 1}, "maximum neutron"},
                                                              {{119, 0, 0}, "maximum proton/electron"},
                                                              {{1, 0, 119}, "maximum proton/electron"}};
  for (const auto& [counts, reason] : cases) {
    // Made anew for each case, so a message from an earlier row cannot add to this row's count.
    const LogCapture log;
    EXPECT_EQ(counts.isValid(), !*reason) << counts.ToString();
    EXPECT_EQ(log.Count(reason), *reason ? 1 : 0) << counts.ToString();
  }
  const AtomicConstituents lithiumIon{3, 4, 2};
  // Charge is 3 - 2 = 1 and mass is 3 + 4 = 7; electrons add nothing to the mass.
  EXPECT_EQ(std::tuple(lithiumIon.charge(), lithiumIon.mass(),
                       lithiumIon.GetParticleCount(SubatomicParticle::Types::Proton)),
            std::tuple(1, 7, 3));
  EXPECT_EQ(lithiumIon.GetParticleCount(SubatomicParticle::Types::None), 0);
  const std::hash<AtomicConstituents> hash;
  EXPECT_TRUE(AtomicConstituents(1, 2, 3) == AtomicConstituents(1, 2, 3) &&
              hash({1, 2, 3}) == hash({1, 2, 3}));
  // Swapping protons and electrons keeps the same three numbers, so a hash that merely summed them
  // would collide here.
  EXPECT_TRUE(AtomicConstituents(1, 2, 3) != AtomicConstituents(3, 2, 1) &&
              hash({1, 2, 3}) != hash({3, 2, 1}));
}

TEST(ParticleKinds, HavePrototypesOnceTheirComponentHasStarted) {
  TestEngine engine;
  // The colour is set before the first step, since the prototypes are made when the component
  // starts. Adding the component is not enough, as the throw before Step() shows.
  SceneObject::Create("Particles").Add<SubatomicParticles>().neutronColor = Colors::Green;
  EXPECT_THROW(SubatomicParticles::proton(), MissingObjectError);
  engine.Step();
  EXPECT_EQ(SubatomicParticles::neutron().color(), Colors::Green);
  EXPECT_FLOAT_EQ(The(Names::Carbon).MassOfIsotope(8), 14.003f);
  EXPECT_THROW(SubatomicParticles::GetFromType(SubatomicParticle::Types::None), KeyNotFoundError);
}

TEST(Nuclides, AreAllThere) {
  std::array<int, 9> perClass{};
  // The period serves as the index, and at() throws if one falls outside the nine slots. The
  // expected classes add up to the 635 rows checked below; the first and last slots stay empty.
  for (const HalfLife& row : HalfLives::data()) ++perClass.at(size_t(row.halfLifePeriod()));
  EXPECT_THAT(perClass, ElementsAre(0, 117, 82, 61, 49, 40, 33, 253, 0));
  EXPECT_EQ(HalfLives::data().size(), 635);
  EXPECT_EQ(AllNuclides().size(), 2014);

  // IsStable is wider than the physical term: carbon-14 (6 + 8) passes although it is radioactive,
  // while the shorter-lived sodium-22 and carbon-15 do not.
  EXPECT_TRUE(The(Names::Carbon).IsStable(8));
  EXPECT_FALSE(The(Names::Sodium).IsStable(11));
  EXPECT_FALSE(The(Names::Carbon).IsStable(9));
  // Neither has a stable isotope; the most stable one of astatine lives less than a day.
  EXPECT_TRUE(The(Names::Technetium).IsStable(The(Names::Technetium).mostStableIsotope().neutronCount()));
  EXPECT_EQ(The(Names::Astatine).mostStableIsotope().halfLifePeriod(), Period::LessThanADay);
  EXPECT_EQ(The(Names::Beryllium).HalfLifeOfIsotope(4), Period::LessThanADay);
  EXPECT_THROW(The(Names::Lutetium).GetIsotope(86), KeyNotFoundError);
}

TEST(Nuclides, CanBeReachedFromHydrogenOneParticleAtATime) {
  // Doubles as the record of visited nuclides: erase() succeeds once per nuclide, so the search
  // ends, and neighbours that do not exist, such as {0, 0} or {1, -1}, are dropped without being
  // expanded.
  std::set<Nuclide> unreached = AllNuclides();
  for (std::vector<Nuclide> open{{1, 0}}; !open.empty();) {
    // Copied rather than bound by reference, because pop_back() destroys the entry that z and n
    // come from.
    const auto [z, n] = open.back();
    open.pop_back();
    if (unreached.erase({z, n})) open.insert(open.end(), {{z + 1, n}, {z - 1, n}, {z, n + 1}, {z, n - 1}});
  }
  // Three nuclides have no existing neighbour that leads back to hydrogen. The loop after this
  // makes sure none of them is an element's most stable isotope.
  EXPECT_THAT(unreached, ElementsAre(Nuclide{52, 57}, Nuclide{54, 59}, Nuclide{95, 137}));
  for (const Element& element : ElementManager::elements()) {
    EXPECT_FALSE(unreached.contains({element.atomicNumber(), element.mostStableIsotope().neutronCount()}));
  }
}

TEST(Nuclides, DecayTowardsTheirThresholdOrByChance) {
  const LogCapture log;
  EXPECT_EQ(The(Names::Carbon).DecayModeWithNeutrons(6), Decay::Beta);
  EXPECT_EQ(The(Names::Carbon).DecayModeWithNeutrons(7), Decay::BetaMinus);
  std::set<Decay> modes;
  // One call picks one of two modes. If the odds are even, 30 calls miss one of them about once in
  // 500 million runs.
  for (int i = 0; i < 30; ++i) modes.insert(The(Names::Fermium).DecayModeWithNeutrons(150));
  EXPECT_THAT(modes, ElementsAre(Decay::BetaMinus, Decay::Beta));
}

TEST(Nuclides, OfEachNaturalElementAddUpToTheWholeOfIt) {
  // Filled here so that the result does not depend on another test having run first.
  IsotopesData::AssignAbundanceData();
  size_t count = 0;
  for (const Element& element : ElementManager::elements()) {
    if (element.isotopeAbundances().empty()) continue;
    double whole = 0, meanMass = 0;
    for (const Element::Abundance& isotope : element.isotopeAbundances()) {
      // The comparison relies on Period being declared from shorter to longer lives.
      EXPECT_GE(element.HalfLifeOfIsotope(isotope.neutrons()), Period::Years700M);
      whole += isotope.abundance();
      // Whole mass numbers stand in for exact isotope masses, hence the tolerance of 0.15.
      // Chlorine, about 76% with mass 35 and 24% with mass 37, gives 35.48 against an atomic mass
      // of 35.45.
      meanMass += isotope.abundance() * double(element.atomicNumber() + isotope.neutrons());
      ++count;
    }
    EXPECT_NEAR(whole, 1, 1e-4) << element.symbol();
    EXPECT_NEAR(meanMass, element.atomicMass(), 0.15) << element.symbol();
  }
  EXPECT_EQ(count, 286);
}

TEST(Nuclides, AssignedTwiceAreTheSameTable) {
  // Copies the rows out, so the first result stays intact while the second assignment rewrites the
  // table. Appending instead of replacing would give 572 rows, not 286.
  const auto table = [] {
    std::vector<std::tuple<int, int, float>> rows;
    for (const Element& element : ElementManager::elements()) {
      for (const Element::Abundance& isotope : element.isotopeAbundances())
        rows.emplace_back(element.atomicNumber(), isotope.neutrons(), isotope.abundance());
    }
    return rows;
  };
  IsotopesData::AssignAbundanceData();
  const auto once = table();
  IsotopesData::AssignAbundanceData();
  EXPECT_EQ(table(), once);
  EXPECT_EQ(once.size(), 286);
}

TEST(ElementTable, IsConsistentFromHydrogenToOganesson) {
  const TestEngine engine;
  SceneObject::Create("Texts").Add<LocalisationManager>();
  int z = 0, withoutHeatCapacity = 0;
  // Follows the Next() links until null. Since z grows by one per step, a gap, a repeat or a wrong
  // order fails at the element where it occurs.
  for (const Element* element = &The(Names::Hydrogen); element; element = element->Next()) {
    SCOPED_TRACE(element->ToString());
    EXPECT_EQ(element->atomicNumber(), ++z);
    EXPECT_EQ(&The(element->name()), element);
    EXPECT_EQ(ElementManager::GetElementFromSymbol(element->symbol()), element);
    const auto shells = element->electronShellConfiguration();
    EXPECT_EQ(std::accumulate(shells.begin(), shells.end(), 0), z);
    // The bool counts as 1 for palladium alone: it is in period 5 but fills four shells, 2 + 8 +
    // 18 + 18 = 46.
    EXPECT_EQ(shells.size(), element->period() - (element->name() == Names::Palladium));
    EXPECT_NEAR(element->atomicMass(), z + element->mostStableIsotope().neutronCount(), 3);
    EXPECT_GT(element->density(), 0);
    EXPECT_EQ(element->abundance() > 0, z < 95);
    // A missing value is NaN, not 0, so it has to be tested with isnan; comparing with == would
    // never match.
    EXPECT_EQ(std::isnan(element->x10()), z == 10 || z == 18 || z > 103);
    EXPECT_TRUE(LocalisationManager::GetKeyExists(Category::GetName(element->category())));
    withoutHeatCapacity += std::isnan(element->c10());
  }
  EXPECT_EQ(z, 118);
  EXPECT_EQ(withoutHeatCapacity, 32);
  EXPECT_EQ(The(Names::Iron).ToString(), "[Element: Iron (Fe), Z=26]");
  EXPECT_EQ(Category::GetName(The(Names::Lead).category()), "Post-Transition Metal");
  EXPECT_EQ(The(Names::Hydrogen).colour(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(The(Names::Hydrogen).Previous(), nullptr);
  // Symbols are case-sensitive, "Og" being the real one. An unknown symbol gives null, whereas an
  // atomic number out of range throws.
  EXPECT_EQ(ElementManager::GetElementFromSymbol("OG"), nullptr);
  for (const int absent : {0, 119})
    EXPECT_THROW(ElementManager::GetElementWithAtomicNumber(absent), IndexOutOfRangeError);
}

// Gives each test its own engine with Preferences already started. startScene() can be called
// again within a test to act out a relaunch on the same data folder.
class StoredProgress : public testing::Test {
 protected:
  StoredProgress() { startScene(); }
  void startScene() {
    SceneObject::Create("Preferences").Add<Preferences>();
    engine.Step();
  }

  TestEngine engine;
};

TEST_F(StoredProgress, StartsWithHydrogenAndKeepsDiscoveries) {
  EXPECT_EQ(ElementManager::GetElementsFoundCount(), 1);
  EXPECT_EQ(Preferences::GetString(Preferences::Names::LaunchRoom_VO_Listened), "");
  The(Names::Hydrogen).Discover();
  The(Names::Helium).Discover();
  // Hydrogen counts as found from the start, so discovering it neither makes it new nor writes a
  // key.
  EXPECT_FALSE(The(Names::Hydrogen).isNewlyDiscovered() || Store::HasKey("Hydrogen"));
  EXPECT_TRUE(The(Names::Helium).isNewlyDiscovered());

  // Opening the store again on the same folder and starting Preferences once more shows that
  // helium was kept beyond the first session.
  Store::Open(engine.dataFolder.path(), Store::Edition::Touch);
  startScene();
  EXPECT_EQ(Store::GetInt("Helium"), 1);
  // The comparison sits in EXPECT_TRUE inside the measured lambda; the count of two is hydrogen
  // and helium, and reading it must not touch the heap.
  EXPECT_EQ(AllocationsDuring([] { EXPECT_TRUE(ElementManager::GetElementsFoundCount() == 2); }), 0);
}

TEST_F(StoredProgress, DiscoverAllStoresEveryElementWithoutCallingItNew) {
  ElementManager::DiscoverTable();
  EXPECT_TRUE(ElementManager::GetHasFoundAllElements());
  EXPECT_TRUE(std::ranges::none_of(ElementManager::elements(), &Element::isNewlyDiscovered));
}

TEST_F(StoredProgress, ShortcutsLeaveHeliumAndTheFirstChallenge) {
  Preferences::FindAllButOneElements();
  EXPECT_EQ(ElementManager::GetElementsFoundCount(), 117);
  EXPECT_FALSE(The(Names::Helium).isDiscovered());

  struct ThreeTasks : GameFlow {
    // Three tasks take bits 1 to 3, and bit 0 stays clear. Leaving one out clears the lowest set
    // bit, turning 0b1110 into 0b1100, even though the full mask was stored just before.
    int allTasksMask() const override { return 0b1110; }
  } flow;
  GameFlow::Install(&flow);
  Preferences::BeatChallenges();
  EXPECT_EQ(Store::GetInt("ChallengesCompleted"), 0b1110);
  Preferences::BeatAllButOneChallenges();
  EXPECT_EQ(Store::GetInt("ChallengesCompleted"), 0b1100);
  // The installed pointer refers to a local object, so it is taken back before that object goes
  // out of scope.
  GameFlow::Install(nullptr);
}

// The table lasts as long as the process, but a game started again has shown nothing yet.
TEST(Discoveries, AreNewOnlyInTheGameThatMadeThem) {
  {
    TestEngine engine;
    SceneObject::Create("Preferences").Add<Preferences>();
    engine.Step();
    The(Names::Helium).Discover();
    EXPECT_TRUE(The(Names::Helium).isNewlyDiscovered());
  }
  // The new engine alone must clear the mark: no Preferences are added and no frame is stepped
  // before the check.
  const TestEngine engine;
  EXPECT_FALSE(The(Names::Helium).isNewlyDiscovered());
}

}  // namespace
