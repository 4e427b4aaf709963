// Reads the launch options, picks a device and runs the game on it.

#include <CLI/CLI.hpp>
#include <csignal>
#include <memory>
#include <random>

#include "content/scenes.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/host/desktop.h"
#include "engine/host/runtime.h"
#include "engine/host/screen.h"
#include "engine/host/window_device.h"
#include "engine/resources/asset_folder.h"
#include "engine/xr/openxr_device.h"

namespace {

using namespace Engine;

constexpr const char* ksControls =
    R"(Without --device, a real headset is used if OpenXR finds one, and otherwise the tablet.

Controls:
  tablet, phone   Tap and drag with the mouse or a finger. R turns the device.
  headset         The mouse aims the hand and its left button is the trigger.
                  Dragging with the right button turns the head. Escape is Back.
  openxr          Point and pull the trigger; the menu or B button is Back. With no
                  controller, look to point, click the mouse, and Escape is Back.
  everywhere      F11 is full screen.)";

std::unique_ptr<Device> openDevice(const std::string& name) {
  if (name == "openxr") {
    try {
      return OpenHeadset();
    } catch (const FatalError& reason) {
      throw FatalError(
          fmt::format("{}; --device headset plays the headset edition in a window", reason.what()));
    }
  }
  if (name.empty()) {
    try {
      return OpenHeadset();
    } catch (const FatalError& reason) {
      Log::Info("No headset: {}", reason.what());
    }
  }
  return std::make_unique<WindowDevice>(HardwareKindNamed(name).value_or(HardwareKind::Tablet));
}

void play(const std::string& deviceName, const std::string& dataFolder) {
  Log::setEnabled(Application::isDebugBuild());
  Desktop::CatchEndSignals();
  // Better to hear that the assets are missing before a window has opened.
  AssetFolder::path();
  const std::unique_ptr<Device> device = openDevice(deviceName);
  // Without a folder the store keeps everything in memory, and says why.
  const Desktop::DataFolder folder =
      dataFolder.empty() ? Desktop::DefaultDataFolder() : Desktop::DataFolder{dataFolder, ""};
  Runtime runtime(*device,
                  {folder.path, std::random_device{}(), RunOptions::Sound::Speakers, folder.problem});
  Zorvane::Content::StartGame();
  while (runtime.RunFrame()) {
  }
}

}  // namespace

int main(int argc, char** argv) try {
  // Once whatever reads standard error has gone, as a pager does when it is quit, a line that cannot be
  // written is dropped, rather than ending the game.
  std::signal(SIGPIPE, SIG_IGN);
  std::string deviceName, dataFolder;
  CLI::App options{"Zorvane: build atoms and fill the periodic table.", "zorvane"};
  options.add_option("--device", deviceName, "The hardware to play on")
      ->check(CLI::IsMember({"tablet", "phone", "headset", "openxr"}));
  options.add_option("--data-dir", dataFolder, "Where progress is kept")->type_name("DIR");
  options.set_version_flag("--version", "zorvane " ZORVANE_VERSION);
  options.footer(ksControls);
  try {
    options.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return options.exit(request);
  } catch (const CLI::ParseError& error) {
    Log::Notice("{}; zorvane --help shows the options", error.what());
    return 1;
  }
  play(deviceName, dataFolder);
  return 0;
} catch (const std::exception& error) {
  Log::Notice("{}", error.what());
  return 1;
}
