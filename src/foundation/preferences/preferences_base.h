// The registry of preferences, and typed access to them by enumeration member. A derived component fills
// it when it starts, which must be before anything else uses a preference. It outlives the component.
#pragma once

#include "engine/core/component.h"
#include "foundation/preferences/preference.h"

namespace Common {

class PreferencesBase : public Component {
 public:
  // Replaces the registry with an empty one. An override calls this first, then adds its preferences.
  void OnStart() override;

  static bool GetBool(PreferenceKey name);
  static void SetBool(PreferenceKey name, bool value);
  static int GetInt(PreferenceKey name);
  static void SetInt(PreferenceKey name, int value);
  static float GetFloat(PreferenceKey name);
  static void SetFloat(PreferenceKey name, float value);
  static std::string GetString(PreferenceKey name);
  static void SetString(PreferenceKey name, std::string_view value);

 protected:
  static void Add(const std::shared_ptr<Preference>& preference);
};

}  // namespace Common
