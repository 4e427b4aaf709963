// A player of the headset edition. It watches the scene, and acts only by aiming, the trigger and Back.
#pragma once

#include <gtest/gtest.h>

#include "play/test_player.h"

namespace Zorvane {

class HeadsetPlayer : public TestPlayer {
 public:
  using Kind = SubatomicParticle::Types;

  explicit HeadsetPlayer(HardwareKind kind = HardwareKind::Headset, const std::string& dataFolder = {})
      : TestPlayer(kind, dataFolder) {}

  // From the launch room or the tasks menu, until the atom stands ready. Tasks count from 0.
  void StartTask(int task);
  // Also checks that its clock starts at full speed.
  void ArriveIn(std::string_view scene);

  void AimAt(Vec3 worldPoint);
  // A particle of the cloud that can be pointed at without touching the atom or a panel.
  std::optional<int> ChooseFromCloud(Kind kind) const;
  // Ends with the trigger down, and the particle held unless a popup or a decay came between.
  void Catch(Kind kind);
  // Swings the held particle through the nucleus, and keeps the trigger down.
  void Flick(float degreesPerSecond = 140);
  void LetGo();

  // One try each; a decay can spoil it.
  void Add(Kind kind);
  void Remove(Kind kind);
  // Adds them in turn, and closes whatever opens before the last.
  void Add(std::initializer_list<Kind> kinds);

  // Presses OK until the atom can be worked on, or the challenge's success is showing.
  void CloseScreens();
  // Builds these elements, by atomic number, in the best order. It leaves open what the last one opens.
  void Build(std::vector<int> targets);
  // All that the task asks for, up to its success popup.
  void Win(int task);

  static std::vector<int> TargetsOf(int task);
  static bool HasCompleted(int task);
  bool HasAchievement(std::string_view name);

  // For a test that is run in several headsets.
  static std::string NameOfCase(const testing::TestParamInfo<HardwareKind>& test);

 private:
  void changeTowards(AtomicConstituents wanted);
  bool isInterrupted() const;
};

}  // namespace Zorvane
