// The game's colours, type and spacing. Lengths are points on a touch screen; world canvases use the same
// units, scaled.
#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/ui/font.h"
#include "foundation/prelude.h"

namespace Zorvane::Content::Theme {

inline constexpr Color kGround = Color::FromHex(0x070B18);
inline constexpr Color kGlass = Color::FromHex(0x141D36, 0.86f);
inline constexpr Color kSolidGlass = Color::FromHex(0x18223F);  // For what must hide the things behind it.
inline constexpr Color kGlassShade{0.72f, 0.72f, 0.78f, 1};     // Multiplies a panel towards its bottom.
inline constexpr Color kHairline = Color::FromHex(0xA9C1FF, 0.26f);

inline constexpr Color kInk = Color::FromHex(0xF2F6FF);
inline constexpr Color kSoftInk = Color::FromHex(0xB4C0DC);
inline constexpr Color kAccent = Color::FromHex(0x6CB8FF);
inline constexpr Color kSuccess = Color::FromHex(0x5BE37D);
inline constexpr Color kWarning = Color::FromHex(0xFFC94D);

inline constexpr Color kButton = Color::FromHex(0x2A3860);
inline constexpr Color kPrimaryButton = Color::FromHex(0x1558C0);
inline constexpr Color kPointedAtButton = Color::FromHex(0x2569D8);

inline constexpr Color kProton = Color::FromHex(0xFF6A3D);
inline constexpr Color kNeutron = Color::FromHex(0xB9C6DC);
inline constexpr Color kElectron = Color::FromHex(0x4DE8FF);

// In the order of Categories.
inline constexpr std::array kaCategoryColors{
    Color::FromHex(0xA3AEC2),  // Unknown
    Color::FromHex(0x74E45C),  // Other non-metals
    Color::FromHex(0x2FDCCB),  // Metalloids
    Color::FromHex(0xB48CFF),  // Noble gases
    Color::FromHex(0xFF6666),  // Alkali metals
    Color::FromHex(0xFF9F38),  // Alkaline earth metals
    Color::FromHex(0xFF85D6),  // Lanthanoids
    Color::FromHex(0xF7D6C1),  // Actinoids
    Color::FromHex(0x4DA6FF),  // Transition metals
    Color::FromHex(0xF5E34F),  // Post-transition metals
};

struct Type {
  float size;
  FontStyle style;
  Color color;
};
inline constexpr Type kCaption{14, FontStyle::Regular, kSoftInk};
inline constexpr Type kBody{16, FontStyle::Regular, kInk};
inline constexpr Type kStrong{16, FontStyle::SemiBold, kInk};
inline constexpr Type kHeading{22, FontStyle::SemiBold, kInk};
inline constexpr Type kTitle{30, FontStyle::Bold, kInk};
inline constexpr Type kDisplay{56, FontStyle::Bold, kInk};

inline constexpr float kfGap = 8;  // The spacing unit.
inline constexpr float kfMargin = 2 * kfGap;
inline constexpr float kfPanelRadius = 16;
inline constexpr float kfButtonRadius = 12;
inline constexpr float kfCellRadius = 5;
inline constexpr float kfHairline = 1;
inline constexpr float kfTouchTarget = 48;

// The shorter and the longer side that a touch screen always has; a smaller window shrinks everything.
inline constexpr Vec2 kvLeastScreen{360, 640};
// The length of one unit for each metre between a world canvas and the eye: body text is 1.5 degrees high.
inline constexpr float kfUnitPerMetre = 0.00165f;

}  // namespace Zorvane::Content::Theme
