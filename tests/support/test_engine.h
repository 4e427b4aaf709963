// A running engine on the scripted device, with an empty scene and a data folder of its own.
#pragma once

#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/host/runtime.h"
#include "engine/host/scripted_device.h"
#include "support/printers.h"

namespace Testing {

// A fresh folder that is removed with this object; by default in the system's folder for temporary files.
class TempFolder {
 public:
  TempFolder() : TempFolder(std::string{}) {}
  explicit TempFolder(const std::string& parent);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return msPath; }

 private:
  std::string msPath;
};

// Collects the log while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  // How many lines contain the text.
  int Count(std::string_view text) const;

  std::vector<std::string> lines;

 private:
  bool mbWasEnabled;
};

// Fails the test if it ends with another number of counted errors than expected.
class TestEngine {
 public:
  explicit TestEngine(Engine::HardwareKind kind = Engine::HardwareKind::Tablet,
                      Engine::RunOptions::Sound sound = Engine::RunOptions::Sound::None);
  ~TestEngine();

  void Step(int frames = 1);
  void RunFor(float realSeconds);
  Engine::Picture Photograph() { return device.Photograph(runtime.Redraw(false)); }

  TempFolder dataFolder;
  Engine::ScriptedDevice device;
  Engine::Runtime runtime;
  int expectedErrors = 0;
};

}  // namespace Testing
