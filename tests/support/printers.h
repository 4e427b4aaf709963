// Names for the engine's enums in the failures and test names of Google Test, which would otherwise show them
// as raw bytes ("4-byte object <06-00 00-00>"). The names are those of the enumerators.
#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "engine/host/device_state.h"
#include "engine/host/simulated_hardware.h"
#include "engine/storage/store.h"

namespace Testing {

// The name at the enumerator's place in the list, or its number.
template <class Enum, size_t count>
void PrintNamed(Enum value, const std::array<std::string_view, count>& names, std::ostream* out) {
  const auto index = static_cast<size_t>(value);
  if (index < count) {
    *out << names[index];
  } else {
    *out << static_cast<long long>(value);
  }
}

}  // namespace Testing

namespace Engine {

inline void PrintTo(HardwareKind kind, std::ostream* out) {
  Testing::PrintNamed(
      kind, std::to_array<std::string_view>({"Phone", "Tablet", "Headset", "HeadsetGo", "HeadsetGaze"}), out);
}

inline void PrintTo(ScreenOrientation orientation, std::ostream* out) {
  Testing::PrintNamed(orientation,
                      std::to_array<std::string_view>({"Unknown", "Portrait", "PortraitUpsideDown",
                                                       "LandscapeLeft", "LandscapeRight", "AutoRotation"}),
                      out);
}

inline void PrintTo(DeviceOrientation orientation, std::ostream* out) {
  Testing::PrintNamed(
      orientation,
      std::to_array<std::string_view>({"Unknown", "Portrait", "PortraitUpsideDown", "LandscapeLeft",
                                       "LandscapeRight", "FaceUp", "FaceDown"}),
      out);
}

inline void PrintTo(Hand hand, std::ostream* out) {
  Testing::PrintNamed(hand, std::to_array<std::string_view>({"Left", "Right"}), out);
}

// Flags: each that is set, joined by |.
inline void PrintTo(Controller controllers, std::ostream* out) {
  constexpr std::array<std::string_view, 4> kaNames{"LeftTouch", "RightTouch", "LeftRemote", "RightRemote"};
  const int bits = static_cast<int>(controllers);
  if (bits == 0) *out << "None";
  const char* between = "";
  for (size_t i = 0; i < kaNames.size(); ++i) {
    if ((bits & (1 << i)) == 0) continue;
    *out << between << kaNames[i];
    between = "|";
  }
  if (bits >> kaNames.size() != 0) *out << between << bits;
}

namespace Store {

// By name. The switch names every kind, so that a kind added to the store without a name here fails the
// build rather than printing wrongly.
inline const char* NameOf(Notice::Kind kind) {
  switch (kind) {
    using enum Notice::Kind;
    case NoFolder:
      return "NoFolder";
    case ReadOnly:
      return "ReadOnly";
    case DiskFull:
      return "DiskFull";
    case Locked:
      return "Locked";
    case Unavailable:
      return "Unavailable";
    case TooLong:
      return "TooLong";
    case InUse:
      return "InUse";
    case InUseElsewhere:
      return "InUseElsewhere";
    case Saving:
      return "Saving";
    case TakenOver:
      return "TakenOver";
    case NoLock:
      return "NoLock";
    case SetAside:
      return "SetAside";
    case Remade:
      return "Remade";
  }
  return "an unknown kind";
}

inline void PrintTo(Notice::Kind kind, std::ostream* out) { *out << NameOf(kind); }

}  // namespace Store

}  // namespace Engine
