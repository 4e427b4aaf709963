// Text lookup for the whole game. The static operations ask the component that was created last.
#pragma once

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "foundation/localisation/supported_language.h"

namespace Common {
inline namespace Localisation {

class LocalisationManager : public Component {
 public:
  using ActiveLanguages = std::map<DeviceLanguage, SupportedLanguage*>;

  // Settles on English, whatever the device's language.
  void OnCreate() override;
  // A language that is not active gives English.
  void SetLanguage(DeviceLanguage systemLanguage);

  // See SupportedLanguage.
  static const std::string& GetString(std::string_view key, bool strict = false) {
    return currentLanguage().GetString(key, strict);
  }
  static std::string GetFormattedString(std::string_view lKey, std::span<const std::string_view> laParams) {
    return currentLanguage().GetFormattedString(lKey, laParams);
  }
  static std::string GetFormattedString(std::string_view lKey, std::span<const int> laParams) {
    return currentLanguage().GetFormattedString(lKey, laParams);
  }
  static std::string GetFormattedString(std::string_view lKey,
                                        std::initializer_list<std::string_view> laParams) {
    return GetFormattedString(lKey, std::span{laParams});
  }
  static std::string GetFormattedString(std::string_view lKey, std::initializer_list<int> laParams) {
    return GetFormattedString(lKey, std::span{laParams});
  }
  static bool GetKeyExists(std::string_view key) { return currentLanguage().GetKeyExists(key); }

  static const SupportedLanguage& currentLanguage();
  static std::string GetLanguageID() { return currentLanguage().languageID(); }
  static bool IsEnglish() { return currentLanguage().systemLanguage() == DeviceLanguage::English; }
  // It must be active.
  static SupportedLanguage& GetSupportedLanguage(DeviceLanguage systemLanguage) {
    return sInstance->active(systemLanguage);
  }
  static const ActiveLanguages& activeLanguages() { return sInstance->maActiveLanguages; }
  // The supported languages, less generic Chinese if a specific Chinese is among them.
  static std::span<const DeviceLanguage> uniqueLanguageRegions() {
    return sInstance->maUniqueLanguageRegions;
  }

  // Raised by every SetLanguage but a component's first.
  static inline Event<> LanguageChanged;

  std::vector<DeviceLanguage> supportedLanguages{DeviceLanguage::English};

 private:
  void activateSupportedLanguages();
  SupportedLanguage& active(DeviceLanguage language) const;

  static inline Ref<LocalisationManager> sInstance;
  SupportedLanguage* mCurrentLanguage = nullptr;
  std::map<DeviceLanguage, SupportedLanguage> maAvailableLanguages;
  ActiveLanguages maActiveLanguages;
  bool mbLanguageSet = false;
  std::vector<DeviceLanguage> maUniqueLanguageRegions;
};

}  // namespace Localisation
}  // namespace Common
