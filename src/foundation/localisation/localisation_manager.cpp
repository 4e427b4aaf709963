/*
 * Builds an entry for each known language, activates those listed in supportedLanguages and
 * switches between them. OnCreate must run before the static lookups, since it sets sInstance and
 * the first current language. The active map and mCurrentLanguage hold plain pointers into
 * maAvailableLanguages, which stay valid because a std::map does not move its elements.
 */
#include "foundation/localisation/localisation_manager.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace Common {
inline namespace Localisation {
namespace {

using enum DeviceLanguage;

constexpr struct {
  DeviceLanguage language;
  const char *filename, *code, *region;
} kaKnownLanguages[] = {
    {English, "English", "en", "US"},
    {French, "French", "fr", "FR"},
    {Italian, "Italian", "it", "IT"},
    {German, "German", "de", "DE"},
    {Spanish, "Spanish", "es", "ES"},
    {Japanese, "Japanese", "ja", "JP"},
    {Korean, "Korean", "ko", "KR"},
    {ChineseSimplified, "SimplifiedChinese", "zh", "CN"},
    {ChineseTraditional, "TraditionalChinese", "zh", "TW"},
    {Chinese, "SimplifiedChinese", "zh", "CN"},
    {Russian, "Russian", "ru", "RU"},
    {Norwegian, "Norwegian", "nb", "NO"},
    {Danish, "Danish", "da", "DK"},
};

}  // namespace

void LocalisationManager::OnCreate() {
  sInstance = this;
  for (const auto& [language, filename, code, region] : kaKnownLanguages) {
    maAvailableLanguages.try_emplace(language, filename, code, region)
        .first->second.setSystemLanguage(language);
  }
  activateSupportedLanguages();
  Log::Info("[LANGUAGE] LOCKING LANGUAGE TO ENGLISH!");
  SetLanguage(English);
}

void LocalisationManager::SetLanguage(DeviceLanguage systemLanguage) {
  // If English is not active either, active() throws here and the current language stays as it
  // was.
  SupportedLanguage& target = active(maActiveLanguages.contains(systemLanguage) ? systemLanguage : English);
  target.Load();
  // The table is loaded before the switch, and the event comes after it, so listeners that look up
  // text already get the new language. The call from OnCreate finds mbLanguageSet false and raises
  // nothing.
  mCurrentLanguage = &target;
  if (mbLanguageSet) LanguageChanged.Invoke();
  mbLanguageSet = true;
}

const SupportedLanguage& LocalisationManager::currentLanguage() {
  if (!sInstance->mCurrentLanguage) throw MissingObjectError("no language has been set");
  return *sInstance->mCurrentLanguage;
}

void LocalisationManager::activateSupportedLanguages() {
  for (const DeviceLanguage language : supportedLanguages) {
    const auto known = maAvailableLanguages.find(language);
    if (known == maAvailableLanguages.end())
      throw KeyNotFoundError(fmt::format("language {} is unknown", int(language)));
    // emplace refuses a key that is already there, which is how a repeated entry is noticed.
    if (!maActiveLanguages.emplace(language, &known->second).second) {
      throw ArgumentError(known->second.filename() + " is listed twice");
    }
  }
  maUniqueLanguageRegions = supportedLanguages;
  // English, Chinese and ChineseSimplified leave English and ChineseSimplified here. Generic
  // Chinese remains active and can still be set.
  if (maActiveLanguages.contains(ChineseSimplified) || maActiveLanguages.contains(ChineseTraditional)) {
    std::erase(maUniqueLanguageRegions, Chinese);
  }
}

SupportedLanguage& LocalisationManager::active(DeviceLanguage language) const {
  const auto found = maActiveLanguages.find(language);
  if (found == maActiveLanguages.end())
    throw KeyNotFoundError(fmt::format("language {} is not active", int(language)));
  return *found->second;
}

}  // namespace Localisation
}  // namespace Common
