// Starts other programs for the tests: the game itself, an X server of its own, and xdotool.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"
#include "support/test_engine.h"

namespace Testing {

// Changes to the environment; an empty value removes the variable.
using Environment = std::map<std::string, std::string>;

// Polls until the condition holds; false if it has not after three minutes.
bool Eventually(const std::function<bool()>& condition);
std::string ReadFile(const std::string& path);

class Process {
 public:
  explicit Process(const std::vector<std::string>& command, const Environment& environment = {},
                   const std::string& input = {});
  // Ends the program if it is still running.
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  void Signal(int signal) const;
  // The exit status; 128 plus the signal's number if one ended it.
  int Wait();
  // Without waiting.
  bool HasEnded();
  std::string output() const { return ReadFile(mFolder.path() + "/out"); }
  std::string errors() const { return ReadFile(mFolder.path() + "/err"); }

 private:
  TempFolder mFolder;
  pid_t miId;
  std::optional<int> miStatus;
};

class XServer {
 public:
  XServer();

  // Also keeps the game away from the machine's own display, sound and headset.
  Environment environment() const;
  // What the game says, once, in that environment.
  static constexpr std::string_view ksNoSound =
      "zorvane: no sound: OpenAL finds no sound device (ALSOFT_DRIVERS is \"none\"); the game plays on "
      "silent\n";
  // Standard error without that line.
  static std::string WithoutNoSound(std::string errors);
  // Runs xdotool and answers with what it printed.
  std::string Do(std::vector<std::string> arguments) const;
  // Waits for the game's window, and answers with its identifier.
  std::string GameWindow() const;
  Engine::Picture Photograph(const std::string& window) const;
  // As the close button would.
  void Close(const std::string& window) const;

 private:
  Process mServer;
  std::string msDisplay;
};

}  // namespace Testing
