// One run of the engine on a device: opens the services, runs frames, and closes them again.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/audio.h"
#include "engine/host/device.h"
#include "engine/render/draw_list.h"
#include "engine/xr/quit_dialog.h"

namespace Engine {

struct RunOptions {
  using Sound = Audio::Output;

  std::string dataFolder;  // Where progress is kept.
  uint64_t seed = 0;
  Sound sound = Sound::None;
  std::string whyNoDataFolder = {};  // Without a folder, what the player is told.
};

class Runtime {
 public:
  Runtime(Device& device, const RunOptions& options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& current();

  // False once the game has ended.
  bool RunFrame();
  void ShowConfirmQuit() { mQuitDialog.Open(); }
  bool isConfirmingQuit() const { return mQuitDialog.isOpen(); }

  Device& device() { return mDevice; }
  // The last frame's.
  const DrawList& drawList() const { return mDrawList; }
  // Draws the scene as it stands once more, without letting time pass.
  const DrawList& Redraw(bool recordTexts);

 private:
  static void followHead();
  void draw();

  Device& mDevice;
  DrawList mDrawList;
  QuitDialog mQuitDialog;
};

}  // namespace Engine
