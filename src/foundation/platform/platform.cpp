/*
 * Answers questions about the device from the engine's screen, input and headset, and splits Mac
 * model identifiers into a type and two numbers. The platform tests are worked out anew at each
 * call. Only the DPI from ScreenDPI is kept, until the next run clears its flag.
 */
#include "foundation/platform/platform.h"

#include <array>
#include <charconv>

#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "engine/input/input.h"
#include "engine/xr/headset.h"

namespace Common {
namespace {

// Indexed by MacModel::Types, so the two must keep the same order.
constexpr std::array<std::string_view, 11> kaMacNames{"Undetermined", "PowerMac", "PowerBook", "iMac",
                                                      "Macmini",      "MacPro",   "MacBook",   "MacBookAir",
                                                      "MacBookPro",   "RackMac",  "Xserve"};

int numberOrZero(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  // The whole text must be digits, with an optional minus: "14" gives 14 but "14x" gives 0. Empty
  // or overflowing text leaves the number at 0.
  return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

// Each run measures its own screen, once, when it is first asked.
bool sbIsDpiDetermined = false;
float sfScreenDPI = 0;
[[maybe_unused]] const bool kbDpiPerRun = RunStatics::ResetBy([] { sbIsDpiDetermined = false; });

float measureDpi() {
  // The engine's pixels are square.
  const float dpi = Screen::dpi();
  Log::Info("[PLATFORM] screen DPI found at {0} (from x:{0} y:{0})", dpi);
  return dpi;
}

}  // namespace

Platform::MacModel::MacModel(std::string_view lsDeviceModel) {
  std::string_view longest;
  for (size_t i = 1; i < kaMacNames.size(); ++i) {
    // Names nest, so the longest match wins: "MacBookPro11,3" also contains "MacBook", which would
    // leave "Pro11" as the major number.
    if (kaMacNames[i].size() <= longest.size() || lsDeviceModel.find(kaMacNames[i]) == std::string_view::npos)
      continue;
    longest = kaMacNames[i];
    meModelType = Types(i);
  }
  if (longest.empty()) return;

  std::string_view numbers = lsDeviceModel.substr(longest.size());
  if (const size_t comma = numbers.find(','); comma != std::string_view::npos) {
    miMajorModelNumber = numberOrZero(numbers.substr(0, comma));
    numbers.remove_prefix(comma + 1);
  }
  // For "iMac14,2" the major number 14 is gone by now and "2" is left. Without a comma, the only
  // number lands here and the major stays 0.
  miMinorModelNumber = numberOrZero(numbers.substr(0, numbers.find(',')));
}

std::string Platform::MacModel::ToString() const {
  return fmt::format("[MacModel: {}, {}, {}]", kaMacNames[size_t(meModelType)], miMajorModelNumber,
                     miMinorModelNumber);
}

bool Platform::isTablet() {
  // Pixels over dots per inch gives inches: 2100 pixels at 300 DPI is 7, just enough for a tablet.
  return isMobile() && float(Screen::height()) / Screen::dpi() >= SCREEN_HEIGHT_THRESHOLD_FOR_TABLET;
}

bool Platform::isVR() { return Headset::isPresent(); }

bool Platform::isPlatform(Platforms platformBitField) {
  if (platformBitField == Platforms{}) return true;
  // A tablet that fails this test goes on to the phone test, so it matches either Android flag.
  if (isTablet() && EnumExtensions::Has(platformBitField, Platforms::MobileAndroidTablet)) return true;
  return EnumExtensions::Has(platformBitField, Platforms::MobileAndroidPhone);
}

bool Platform::hasBackButton() { return Input::KeyHeld(Key::Escape); }

int Platform::year() {
  Log::Warning("Platform.capability unimplemented for Android");
  return 0;
}

float Platform::ScreenDPI() {
  if (!sbIsDpiDetermined) {
    sfScreenDPI = measureDpi();
    sbIsDpiDetermined = true;
  }
  return sfScreenDPI;
}

}  // namespace Common
