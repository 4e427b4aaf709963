// One value in the store: the enumeration member that names it, its type, and what it reads as when absent.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/storage/store.h"
#include "foundation/prelude.h"

namespace Common {

// A member of any enumeration that has a ToString(member) beside it, answering with the member's name as a
// lasting std::string_view. The name is the storage key; two enumerations that share a name share the value.
class PreferenceKey {
 public:
  template <class Enum>
  requires std::is_enum_v<Enum> PreferenceKey(Enum member)
      : mIdentity{&sTag<Enum>, int(member)}, msName(ToString(member)) {}

  std::string_view name() const { return msName; }
  bool operator==(const PreferenceKey& other) const { return mIdentity == other.mIdentity; }

  struct Hash {
    size_t operator()(const PreferenceKey& key) const { return size_t(key.mIdentity.second); }
  };

 private:
  // Its address tells the enumerations apart.
  template <class Enum>
  static inline char sTag;

  std::pair<const void*, int> mIdentity;
  std::string_view msName;
};

class Preference : public std::enable_shared_from_this<Preference> {
 public:
  virtual ~Preference() = default;

  // As the registry holds it.
  std::pair<PreferenceKey, std::shared_ptr<Preference>> GetKvp() { return {meKey, shared_from_this()}; }

 protected:
  explicit Preference(PreferenceKey member) : meKey(member) {}
  std::string_view key() const { return meKey.name(); }

 private:
  PreferenceKey meKey;
};

class PreferenceBool final : public Preference {
 public:
  PreferenceBool(PreferenceKey member, bool defaultValue)
      : Preference(member), mbDefaultValue(defaultValue) {}
  bool Get() const { return Store::GetInt(key(), mbDefaultValue) != 0; }
  void Set(bool value) const { Store::SetInt(key(), value); }

 private:
  bool mbDefaultValue;
};

class PreferenceInt final : public Preference {
 public:
  PreferenceInt(PreferenceKey member, int defaultValue) : Preference(member), miDefaultValue(defaultValue) {}
  int Get() const { return Store::GetInt(key(), miDefaultValue); }
  void Set(int value) const { Store::SetInt(key(), value); }

 private:
  int miDefaultValue;
};

class PreferenceFloat final : public Preference {
 public:
  PreferenceFloat(PreferenceKey member, float defaultValue)
      : Preference(member), mfDefaultValue(defaultValue) {}
  float Get() const { return Store::GetFloat(key(), mfDefaultValue); }
  void Set(float value) const { Store::SetFloat(key(), value); }

 private:
  float mfDefaultValue;
};

class PreferenceString final : public Preference {
 public:
  explicit PreferenceString(PreferenceKey member, std::string defaultValue = "")
      : Preference(member), msDefaultValue(std::move(defaultValue)) {}
  std::string Get() const { return std::string(Store::GetString(key(), msDefaultValue)); }
  void Set(std::string_view value) const { Store::SetString(key(), value); }

 private:
  std::string msDefaultValue;
};

}  // namespace Common
