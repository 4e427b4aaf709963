/*
 * Starts the map, particles and voice of the launch room on separate delays, and shortens this
 * after the first visit. OnCreate decides which visit it is, and OnStart relies on that.
 */
#include "game/headset/launch_room_flow.h"

namespace Zorvane {
namespace {

constexpr float kfPauseBetweenClips = 1;
constexpr float kfParticlesDelayOnReturn = 1;

Routine setAfter(float seconds, Ref<Animator> animator, const char* boolean) {
  co_await Seconds{seconds};
  animator->SetBool(boolean, true);
}

}  // namespace

void LaunchRoomFlow::OnCreate() {
  mbIsFirstVisit = sNumLoops++ == 0;
  if (mbIsFirstVisit) {
    StartRoutine(setAfter(introDelay, mapAndFacilityStartUpAnimation, "ShowMenu"));
  } else {
    mapAndFacilityStartUpAnimation->SetBool("ShowMenuEnd", true);
  }
  StartRoutine(setAfter(mbIsFirstVisit ? particlesDelay : kfParticlesDelayOnReturn, particlesMoving,
                        "StartParticles"));
}

void LaunchRoomFlow::OnStart() {
  if (mbIsFirstVisit) mIntroduction = StartRoutine(introduce());
}

void LaunchRoomFlow::Hush() {
  // Stopping the routine as well keeps the second clip from starting later.
  StopRoutine(mIntroduction);
  introAudio->Stop();
}

Routine LaunchRoomFlow::introduce() {
  const float delay = introDelay + introAudioDelay;
  introAudio->clip = welcomeAudioClip;
  introAudio->PlayDelayed(delay);
  // Counted from the PlayDelayed call: with the default delays, 2.5 - 1.5 = 1, a 10-second welcome
  // puts the second clip at 1 + 10 + 1 = 12 seconds.
  co_await Seconds{delay + welcomeAudioClip->length() + kfPauseBetweenClips};
  introAudio->clip = introAudioClip;
  introAudio->Play();
}

}  // namespace Zorvane
