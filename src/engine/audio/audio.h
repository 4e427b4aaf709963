// The sound of the whole game. Narration wins: effects are lowered while a spoken clip plays, and of two
// spoken clips only the later is heard, and the earlier stays silent to its end.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace Engine::Audio {

enum class Output {
  None,
  Speakers,  // Opened in the background. Without a sound device it is the same as None.
  Loopback,  // Mixed into memory, frame by frame.
};

inline constexpr int kiLoopbackRate = 48000;

// The paths of the clips that are playing or waiting to, oldest first.
std::vector<std::string> playingPaths();
// With the loopback output, the last frame's samples: left and right in turn.
std::span<const float> lastMix();

// For the frame loop.
void Open(Output output);
void Update();
void Close();

}  // namespace Engine::Audio
