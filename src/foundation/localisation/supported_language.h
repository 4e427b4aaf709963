// One language that the game knows of, and lookups in its table, assets/Localisation/<filename>.json.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/host/device_state.h"
#include "foundation/prelude.h"

namespace Common {
inline namespace Localisation {

struct Language;

class SupportedLanguage {
 public:
  SupportedLanguage(std::string filename, std::string ISOcode, std::string region)
      : msFilename(std::move(filename)), msISOcode(std::move(ISOcode)), msRegion(std::move(region)) {}

  // Null until loaded.
  const Language* language() const { return mLanguage; }
  void setLanguage(const Language* language) { mLanguage = language; }
  const std::string& filename() const { return msFilename; }
  const std::string& ISOcode() const { return msISOcode; }
  const std::string& region() const { return msRegion; }
  std::string languageID() const { return msISOcode + '-' + msRegion; }
  DeviceLanguage systemLanguage() const { return meSystemLanguage; }
  void setSystemLanguage(DeviceLanguage language) { meSystemLanguage = language; }

  // A file is read once in a run. One that is missing or malformed is reported and gives an empty table.
  void Load();

  bool GetKeyExists(std::string_view key) const;
  // The text, valid for the whole run. A key that the table lacks is an error if `strict`, and otherwise
  // comes back as it is. A backslash followed by n becomes a line break.
  const std::string& GetString(std::string_view key, bool strict = false) const;
  // Fills "{0}", "{1}" and so on. Text arguments are keys themselves.
  std::string GetFormattedString(std::string_view lKey, std::span<const std::string_view> laParams) const;
  std::string GetFormattedString(std::string_view lKey, std::span<const int> laParams) const;

 private:
  const Language& table() const;

  const Language* mLanguage = nullptr;
  std::string msFilename;
  std::string msISOcode;
  std::string msRegion;
  DeviceLanguage meSystemLanguage = DeviceLanguage::Unknown;
};

}  // namespace Localisation
}  // namespace Common
