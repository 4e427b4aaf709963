/*
 * Loads language tables and answers lookups from them. Load points mLanguage at a table in a cache
 * shared by all instances, and lookups reach it through table(), which throws if nothing has been
 * loaded. Both this cache and the one for untranslated keys are maps that never drop an entry, so
 * GetString can hand out references.
 */
#include "foundation/localisation/supported_language.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <map>

#include "engine/core/log.h"
#include "engine/resources/asset_folder.h"
#include "engine/resources/text_resources.h"
#include "foundation/localisation/language.h"

namespace Common {
inline namespace Localisation {
namespace {

using Arguments = fmt::dynamic_format_arg_store<fmt::format_context>;

// Each two-character sequence shrinks to one character, and the search resumes at that spot, so
// the loop always ends.
std::string withLineBreaks(std::string text) {
  for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
  return text;
}

Language read(const std::string& filename) {
  Language language;
  language.localisationDictionary.lastUsedFilename = filename;
  const auto json = Resources::LoadJson("Localisation/" + filename);
  // All entries are checked before one is added: a single value that is not text leaves the whole
  // table empty, not half filled.
  if (!json || !json->isObject() || !std::ranges::all_of(*json, &Json::isText)) {
    Log::Notice("the texts in Localisation/{}.json are missing or malformed", filename);
    return language;
  }
  for (const Json& entry : *json)
    language.localisationDictionary.Add(entry.key(), withLineBreaks(entry.text()));
  return language;
}

// Kept, so that the answer outlives the caller's key and costs nothing the next time.
const std::string& untranslated(std::string_view key) {
  // std::less<> lets find take the string_view directly, so a std::string is built only for a new
  // key.
  static std::map<std::string, std::string, std::less<>> saTexts;
  auto text = saTexts.find(key);
  if (text == saTexts.end()) text = saTexts.emplace(key, withLineBreaks(std::string(key))).first;
  return text->second;
}

std::string fill(const std::string& pattern, const Arguments& arguments) {
  try {
    return fmt::vformat(pattern, arguments);
  } catch (const fmt::format_error& error) {
    // fmt reports a broken pattern or a missing argument this way, for example "{1}" with one
    // argument. The new message adds the pattern.
    throw FormatError(fmt::format("cannot fill \"{}\": {}", pattern, error.what()));
  }
}

}  // namespace

void SupportedLanguage::Load() {
  static std::map<std::string, Language> saLoaded;
  const std::string key = Engine::AssetFolder::CacheKey("Localisation/" + msFilename);
  // The empty table from a failed read is stored too, so the file is neither tried nor reported
  // again.
  if (!saLoaded.contains(key)) saLoaded.emplace(key, read(msFilename));
  mLanguage = &saLoaded.at(key);
}

bool SupportedLanguage::GetKeyExists(std::string_view key) const {
  return table().localisationDictionary.ContainsKey(key);
}

const std::string& SupportedLanguage::GetString(std::string_view key, bool strict) const {
  const LocalisationDictionary& texts = table().localisationDictionary;
  if (strict) return texts[key];
  const std::string* text = texts.Find(key);
  return text ? *text : untranslated(key);
}

std::string SupportedLanguage::GetFormattedString(std::string_view lKey,
                                                  std::span<const std::string_view> laParams) const {
  Arguments arguments;
  // The lookup is not strict, so an argument that is no key, such as a player's name, is filled in
  // as it stands.
  for (const std::string_view key : laParams) arguments.push_back(GetString(key));
  return fill(GetString(lKey), arguments);
}

std::string SupportedLanguage::GetFormattedString(std::string_view lKey,
                                                  std::span<const int> laParams) const {
  Arguments arguments;
  for (const int number : laParams) arguments.push_back(number);
  return fill(GetString(lKey), arguments);
}

const Language& SupportedLanguage::table() const {
  if (!mLanguage) throw MissingObjectError("the language " + msFilename + " has not been loaded");
  return *mLanguage;
}

}  // namespace Localisation
}  // namespace Common
