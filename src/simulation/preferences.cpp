/*
 * Registers the game's preferences when the component starts: one for each row of a fixed table,
 * then one flag for each element that the element manager lists. The table also supplies the
 * store's key for a name and the kind of value to create. The static shortcuts overwrite
 * discoveries and completed challenges through the same setters.
 */
#include "simulation/preferences.h"

#include "simulation/elements/element_manager.h"
#include "simulation/game_flow.h"

namespace Zorvane {
namespace {

enum class Kind { Int, Bool, String };

// The keys are in players' saved games: never change one.
constexpr struct {
  Preferences::Names name;
  std::string_view key;
  Kind kind;
} maNamedPreferences[] = {
    {Preferences::Names::RunCount, "RunCount", Kind::Int},
    {Preferences::Names::ChallengesCompleted, "ChallengesCompleted", Kind::Int},
    {Preferences::Names::UnstableElementsCreated, "UnstableElementsCreated", Kind::Int},
    {Preferences::Names::UnstableElementsCreatedEver, "UnstableElementsCreatedEver", Kind::Int},
    {Preferences::Names::TutorialActivated, "TutorialActivated", Kind::Bool},
    {Preferences::Names::DecayAlertDisplayed, "DecayAlertDisplayed", Kind::Bool},
    {Preferences::Names::BohrMode, "BohrMode", Kind::Bool},
    {Preferences::Names::LaunchRoom_VO_Listened, "LaunchRoom_VO_Listened", Kind::String},
    {Preferences::Names::GameComplete, "GameComplete", Kind::Bool},
};

// Counts start at 0 and flags at false; a string is given no starting value.
std::shared_ptr<Preference> make(Preferences::Names name, Kind kind) {
  if (kind == Kind::Int) return std::make_shared<PreferenceInt>(name, 0);
  if (kind == Kind::Bool) return std::make_shared<PreferenceBool>(name, false);
  return std::make_shared<PreferenceString>(name);
}

}  // namespace

std::string_view Storage::ToString(Preferences::Names name) {
  for (const auto& named : maNamedPreferences) {
    if (named.name == name) return named.key;
  }
  // A name added to the enumeration but not to the table ends here.
  throw KeyNotFoundError("there is no such preference");
}

void Preferences::OnStart() {
  PreferencesBase::OnStart();
  for (const auto& named : maNamedPreferences) Add(make(named.name, named.kind));
  for (const Element& element : ElementManager::elements()) {
    // Hydrogen's flag is the one created with true; the other elements get false.
    Add(std::make_shared<PreferenceBool>(element.name(), element.name() == Elements::Names::Hydrogen));
  }
}

void Preferences::FindElements() { ElementManager::DiscoverTable(); }

void Preferences::FindAllButOneElements() {
  // The whole table has to be discovered first, or that step would set helium again.
  FindElements();
  SetBool(Elements::Names::Helium, false);
}

void Preferences::BeatChallenges() { SetInt(Names::ChallengesCompleted, GameFlow::current().allTasksMask()); }

void Preferences::BeatAllButOneChallenges() {
  // Task 0 uses bit 1, so the mask is 2. If the full mask were 14 (binary 1110), 12 would be
  // stored and the first task would stay open.
  constexpr int kiFirstTask = 1 << 1;
  SetInt(Names::ChallengesCompleted, GameFlow::current().allTasksMask() & ~kiFirstTask);
}

}  // namespace Zorvane
