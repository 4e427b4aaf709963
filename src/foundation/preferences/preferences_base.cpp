/*
 * Keeps the run's registered preferences in one static table, which the static getters and setters
 * share. OnStart must make the table before Add fills it, and each access then looks up the entry,
 * checks its type and passes the call on. The values themselves live in the store, so dropping the
 * table loses none of them.
 */
#include "foundation/preferences/preferences_base.h"

#include <fmt/core.h>

#include <optional>
#include <unordered_map>

#include "engine/core/errors.h"
#include "engine/core/run_statics.h"

namespace Common {
namespace {

using Registry = std::unordered_map<PreferenceKey, std::shared_ptr<Preference>, PreferenceKey::Hash>;
std::optional<Registry> saPreferencesDictionary;  // Made as the run's preferences component starts.
// Entries from one run must not answer in the next, so access before OnStart throws again.
[[maybe_unused]] const bool kbRegistryPerRun = RunStatics::ResetBy([] { saPreferencesDictionary.reset(); });

Registry& registry() {
  if (!saPreferencesDictionary) throw MissingObjectError("no preferences component has started");
  return *saPreferencesDictionary;
}

// The cast yields null when the entry is of another kind, so calling GetInt on a bool preference
// throws instead of reading the store with the wrong type.
template <class Kind>
const Kind& registered(PreferenceKey name) {
  const auto entry = registry().find(name);
  if (entry == registry().end())
    throw KeyNotFoundError(fmt::format("the preference {} is not registered", name.name()));
  const auto* preference = dynamic_cast<const Kind*>(entry->second.get());
  if (!preference) throw InvalidCastError(fmt::format("the preference {} is of another type", name.name()));
  return *preference;
}

}  // namespace

void PreferencesBase::OnStart() { saPreferencesDictionary = Registry{}; }

void PreferencesBase::Add(const std::shared_ptr<Preference>& preference) {
  // An insert never replaces, so a second Add under the same member throws and the first entry
  // stays. Members of different enumerations are separate entries even when their names, and so
  // their stored values, are the same.
  const auto [entry, added] = registry().insert(preference->GetKvp());
  if (!added)
    throw ArgumentError(fmt::format("the preference {} is registered already", entry->first.name()));
}

bool PreferencesBase::GetBool(PreferenceKey name) { return registered<PreferenceBool>(name).Get(); }
void PreferencesBase::SetBool(PreferenceKey name, bool value) { registered<PreferenceBool>(name).Set(value); }

int PreferencesBase::GetInt(PreferenceKey name) { return registered<PreferenceInt>(name).Get(); }
void PreferencesBase::SetInt(PreferenceKey name, int value) { registered<PreferenceInt>(name).Set(value); }

float PreferencesBase::GetFloat(PreferenceKey name) { return registered<PreferenceFloat>(name).Get(); }
void PreferencesBase::SetFloat(PreferenceKey name, float value) {
  registered<PreferenceFloat>(name).Set(value);
}

std::string PreferencesBase::GetString(PreferenceKey name) {
  return registered<PreferenceString>(name).Get();
}
void PreferencesBase::SetString(PreferenceKey name, std::string_view value) {
  registered<PreferenceString>(name).Set(value);
}

}  // namespace Common
