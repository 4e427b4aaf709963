// F11 where no window manager carries it out, as on a computer that runs the game alone.

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "play/test_player.h"
#include "program/process.h"

namespace Zorvane {
namespace {

using namespace Testing;

// Of the pixels around a point, how many stand out from the dark background.
int standingOutAround(const Picture& picture, Vec2 centre) {
  int count = 0;
  for (int y = int(centre.y) - 25; y < int(centre.y) + 25; ++y) {
    for (int x = int(centre.x) - 25; x < int(centre.x) + 25; ++x) {
      if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
      const Color colour = picture.At(x, y);
      count += std::max({colour.r, colour.g, colour.b}) > 0.45f;
    }
  }
  return count;
}

// Nothing makes the window any larger, so the game goes on laying itself out for the window it has: the card,
// the buckets and the settings tab stay where they were, and F11 again changes nothing either.
TEST(Window, WithoutAWindowManagerKeepsItsLayoutThroughF11) {
  TestPlayer guide(HardwareKind::Tablet);
  guide.WaitForState(StateTypes::Build);
  std::vector<std::pair<const char*, Vec2>> places;
  for (const char* name : {"ElementCard", "ProtonBucket", "NeutronBucket", "ElectronBucket", "SettingsTab"}) {
    places.emplace_back(name, guide.Locate(name));
  }

  const XServer server;
  const TempFolder data;
  Process game({ZORVANE_PROGRAM, "--data-dir", data.path()}, server.environment());
  const std::string window = server.GameWindow();
  const auto missing = [&] {
    const Picture picture = server.Photograph(window);
    std::string names;
    for (const auto& [name, place] : places) {
      if (const int seen = standingOutAround(picture, place); seen < 200) {
        names += fmt::format(" {} ({} of 2500 pixels stand out)", name, seen);
      }
    }
    return names;
  };
  ASSERT_TRUE(Eventually([&] { return missing().empty(); })) << missing() << game.errors();

  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE(fmt::format("F11 pressed {} times", press));
    server.Do({"windowfocus", "--sync", window, "key", "F11"});
    // The game takes the key within a few frames; the layout is then looked at for a while.
    for (int look = 0; look < 8; ++look) {
      std::this_thread::sleep_for(std::chrono::milliseconds{250});
      const std::string gone = missing();
      ASSERT_EQ(gone, "") << "out of view:" << gone;
    }
    EXPECT_EQ(server.Photograph(window).width, 1280);
  }
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << game.errors();
}

}  // namespace
}  // namespace Zorvane
