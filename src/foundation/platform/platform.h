// What kind of device the game runs on. Every device, a desktop window included, answers as an Android
// one; only the editor counts as a desktop.
#pragma once

#include <string>
#include <string_view>

#include "engine/host/screen.h"
#include "foundation/platform/enum_extensions.h"
#include "foundation/prelude.h"

namespace Common {

// Flags. No flag at all stands for every platform.
enum class Platforms {
  DesktopMac = 1,
  DesktopPC = 2,
  VR_GearVR = 4,
  VR_OculusRift = 8,
  VR_ViveVR = 16,
  VR_Daydream = 32,
  Mobile_iphone = 64,
  Mobile_ipad = 128,
  MobileAndroidPhone = 256,
  MobileAndroidTablet = 512,
};

constexpr Platforms operator|(Platforms a, Platforms b) { return Platforms(int(a) | int(b)); }

class Platform {
 public:
  static constexpr float SCREEN_HEIGHT_THRESHOLD_FOR_TABLET = 7;  // Inches.
  static constexpr float MAC_27_5K_DPI = 217;

  // A model identifier such as "iMac14,2", taken apart. A number that cannot be read is 0.
  class MacModel {
   public:
    enum class Types {
      Undetermined,
      PowerMac,
      PowerBook,
      iMac,
      Macmini,
      MacPro,
      MacBook,
      MacBookAir,
      MacBookPro,
      RackMac,
      Xserve
    };

    explicit MacModel(std::string_view lsDeviceModel);

    Types type() const { return meModelType; }
    int majorModelNumber() const { return miMajorModelNumber; }
    int minorModelNumber() const { return miMinorModelNumber; }
    std::string ToString() const;

   private:
    Types meModelType = Types::Undetermined;
    int miMajorModelNumber = 0;
    int miMinorModelNumber = 0;
  };

  static constexpr bool isAndroid() { return true; }
  static constexpr bool isIOS() { return false; }
  static constexpr bool isTVOS() { return false; }
  static constexpr bool isPlaystation() { return false; }
  static constexpr bool isWindowsPC() { return false; }
  static constexpr bool isMacOSX() { return false; }
  static constexpr bool isRetina() { return false; }

  static bool isDesktop() { return Application::isEditor(); }
  static bool isMobile() { return !isDesktop(); }
  // A headset does not change this answer.
  static bool isMobileNonVR() { return isMobile(); }
  static bool isTablet();
  // Chooses between the headset edition and the touch edition.
  static bool isVR();
  static bool isPlatform(Platforms platformBitField);

  // Whether the back key is held now.
  static bool hasBackButton();
  // The device's year of make is not known: 0, with a warning.
  static int year();
  // Measured on first use in each run: a second game in one process may have another screen.
  static float ScreenDPI();
};

}  // namespace Common
