// The frame's clocks, in seconds. All stand still within a frame.
#pragma once

#include <cstdint>

namespace Engine {

class Time {
 public:
  static constexpr float kfLongestFrame = 0.1f;
  static constexpr float kfDefaultFixedStep = 0.02f;

  // Game time follows the time scale.
  static float time() { return float(sdTime); }
  static float deltaTime() { return sfDeltaTime; }
  static float timeSinceLevelLoad() { return float(sdTime - sdSceneStart); }
  // Real time since start-up ignores it.
  static float unscaledTime() { return float(sdUnscaledTime); }
  static float unscaledDeltaTime() { return sfUnscaledDeltaTime; }
  static double preciseTime() { return sdTime; }
  static double preciseUnscaledTime() { return sdUnscaledTime; }
  static int64_t frameCount() { return siFrameCount; }

  // Takes effect from the next frame. Each scene starts at 1.
  static float timeScale() { return sfTimeScale; }
  static void setTimeScale(float scale) { sfTimeScale = scale > 0 ? scale : 0; }
  // The physics step, in game time.
  static float fixedDeltaTime() { return sfFixedDeltaTime; }
  static void setFixedDeltaTime(float step) { sfFixedDeltaTime = step > 1e-4f ? step : 1e-4f; }

  // For the frame loop.
  static void BeginFrame(float realSeconds) {
    sfUnscaledDeltaTime = realSeconds < kfLongestFrame ? realSeconds : kfLongestFrame;
    sfDeltaTime = sfUnscaledDeltaTime * sfTimeScale;
    sdUnscaledTime += sfUnscaledDeltaTime;
    sdTime += sfDeltaTime;
    ++siFrameCount;
  }
  // Every clock starts from nought.
  static void BeginRun() {
    sdTime = sdUnscaledTime = 0;
    sfDeltaTime = sfUnscaledDeltaTime = 0;
    siFrameCount = 0;
    BeginScene();
  }
  static void BeginScene() {
    sdSceneStart = sdTime;
    sfTimeScale = 1;
    sfFixedDeltaTime = kfDefaultFixedStep;
  }

 private:
  static inline double sdTime = 0, sdUnscaledTime = 0, sdSceneStart = 0;
  static inline float sfDeltaTime = 0, sfUnscaledDeltaTime = 0;
  static inline float sfTimeScale = 1, sfFixedDeltaTime = kfDefaultFixedStep;
  static inline int64_t siFrameCount = 0;
};

}  // namespace Engine
