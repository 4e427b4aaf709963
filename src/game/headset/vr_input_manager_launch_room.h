// The controller of the launch room: the facilities' narrations and the record of those heard, the two
// achievements that are granted here, and the way on. Its object also carries the narration's audio source
// and the PeriodicTableScreen.
#pragma once

#include <map>

#include "game/headset/headset_pointer.h"

namespace Zorvane {

class LaunchRoomMeshSelectionBehaviour;
class PeriodicTableScreen;

class VRInputManagerLaunchRoom : public MenuPointer {
 public:
  void OnFrame() override;

  void SaveVOProgress(AudioSource* audioSource, bool checkAchievement);
  void OnAchievementCompleted(AudioSource& audioSource, std::string_view APIname);

 private:
  using Facility = LaunchRoomMeshSelectionBehaviour;

  void startScene() override;
  void goBack();
  void checkCompletedGame();
  void pointAtFacilities(const PointerInput& input);
  void choose(Facility& facility);
  void silenceFacility();
  void noticeNarrationEnd();
  void closePopup(AudioSource& audioSource);
  void fade(Routine routine);

  std::map<std::string, bool, std::less<>> facilitiesListened;
  Ref<PeriodicTableScreen> mPeriodicTable;
  Ref<Facility> mLrb;  // Whose narration is on.
  RoutineId mNarrationFade{};
  bool mAudioPlaying = false;
  bool mbShowingPopup = false;
  bool mbCompleteGameChecked = false;
};

}  // namespace Zorvane
