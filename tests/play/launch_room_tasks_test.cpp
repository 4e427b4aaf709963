// The tasks menu, which the launch room leads to.

#include <gmock/gmock.h>

#include <set>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/headset/headset_scenes.h"
#include "game/headset/running_task.h"
#include "game/headset/vr_manager.h"
#include "play/headset_player.h"
#include "simulation/preferences.h"

namespace Zorvane {
namespace {

// Tiles 0 to 26 open as challenges are completed. The last two, 27 and 28, are open from the start
// and never show as completed.
constexpr int kiTileCount = 29;
// A pixel near the corner of the view, clear of the tiles. The contrast checks need it, because
// they measure a tile at rest.
constexpr Vec2 kvNowhere{5, 5};

// Objects count from one and indices from zero, so index 6 is the object "Task7".
std::string tileName(int task) { return fmt::format("Task{}", task + 1); }
SceneObject& tile(int task) { return *Ref<SceneObject>(SceneObject::Find(tileName(task))); }
// The mark is read by position, as the tile's second child, so reordering a tile's children breaks
// this.
Icon markOf(int task) { return tile(task).transform().Child(1).sceneObject().Require<Image>().icon; }
const std::string& entry(int task, std::string_view key) { return VRManager::GJD()[task][key].text(); }

// A player already standing in the tasks menu with the given tasks completed. The mask is stored
// before the click on the laboratory, so that the menu finds it on loading. The constructor ends
// with the view straight ahead and the pointer off the tiles.
struct Chooser : HeadsetPlayer {
  explicit Chooser(const std::vector<int>& completed = {}, HardwareKind kind = HardwareKind::Headset)
      : HeadsetPlayer(kind) {
    int mask = 0;
    for (const int task : completed) mask |= RunningTask::ChallengeBit(task);
    Preferences::SetInt(Preferences::Names::ChallengesCompleted, mask);
    Click("Laboratory");
    WaitForScene(HeadsetScenes::ksTasks);
    Look(0, 0);
    Move(kvNowhere);
    Wait(1);
  }

  void PointAtTile(int task) { PointAt(Locate(tileName(task))); }
  // A letter for each tile, read from its colour: completed, open or locked.
  static std::string States() {
    std::string states;
    for (int task = 0; task < kiTileCount; ++task) {
      const float red = tile(task).Require<Image>().color().r;
      // Completed needs a red of exactly 0. A red of 0.3 would read as locked and one of 0.7 as
      // open.
      states += red == 0 ? 'C' : red > 0.6f ? 'O' : 'L';
    }
    return states;
  }
};

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. The
// weights add up to 1, so black gives 0 and white gives 1.
float luminance(Color color) {
  const auto linear = [](float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

// Of the title against the brightest of the tile's face, as drawn.
float contrastOf(Chooser& player, int task) {
  const Rect area = tile(task).Require<RectTransform>().rect();
  // The sample lies 14 units in from the right edge and 5 below the top, in the tile's own
  // coordinates. The tile has to be in view, since the pixel is dereferenced unchecked.
  const Vec2 pixel =
      *player.PixelOf(tile(task).transform().TransformPoint({area.max.x - 14, area.max.y - 5, 0}));
  const float face = luminance(player.Photograph().At(int(pixel.x), int(pixel.y)));
  // The title is the numerator, so a title darker than its face gives less than 1 and fails. White
  // on black would give 1.05 / 0.05 = 21; the tests ask for 4.5.
  return (luminance(tile(task).GetInChildren<Text>()->color()) + 0.05f) / (face + 0.05f);
}

TEST(TasksMenu, EachCompletedChallengeOpensThreeMore) {
  const std::pair<std::vector<int>, std::string_view> kaCases[]{
      {{}, "OOOLLLLLLLLLLLLLLLLLLLLLLLLOO"},
      {{1}, "OCOOOOLLLLLLLLLLLLLLLLLLLLLOO"},
      {{0, 26}, "COOOOOOOOLLLLLLLLLLLLLLLLLCOO"},
      {{27, 28}, "OOOLLLLLLLLLLLLLLLLLLLLLLLLOO"},
      {{0, 1, 2, 3, 4, 5, 6, 7}, "CCCCCCCCOOOOOOOOOOOOOOOOOOOOO"},
  };
  // With n of the first 27 tasks completed, the tiles below 3 + 3n are open. Two completed open
  // those below 9, and eight open all 27. The case {27, 28} shows that the last two tiles do not
  // count towards n.
  for (const auto& [completed, states] : kaCases) {
    InAnEarlierRun([completed = completed, states = states] {
      const Chooser player(completed);
      EXPECT_EQ(Chooser::States(), states);
    });
  }
}

TEST(TasksMenu, EveryTitleAndDescriptionCanBeRead) {
  Chooser player({0});
  EXPECT_TRUE(player.Sees("Point at a task"));
  for (int task = 0; task < kiTileCount; ++task) {
    player.PointAtTile(task);
    EXPECT_TRUE(player.Sees(entry(task, "Title"))) << task;
    EXPECT_TRUE(player.Sees(entry(task, "Description"))) << task;
    EXPECT_FALSE(player.Sees("Point at a task"));
    player.ExpectLegible();
    // Equal sizes mean that no text in the scene had to shrink to fit its box.
    for (const Ref<Text>& text : SceneObject::FindComponents<Text>())
      EXPECT_EQ(text->shownFontSize(), text->fontSize) << text->text();
    // The position is used as a direction from the origin, so each tile must lie within 45 degrees
    // of straight ahead.
    EXPECT_LT(AngleBetween(tile(task).transform().position(), kvForward), 45);
  }

  // Completed, open and locked; each at rest and pointed at.
  for (const int task : {0, 1, 6}) {
    player.PointAt(kvNowhere);
    EXPECT_GE(contrastOf(player, task), 4.5f) << task;
    player.PointAtTile(task);
    EXPECT_GE(contrastOf(player, task), 4.5f) << task;
  }
  // Three different icons, so that a tile's state does not depend on colour alone.
  EXPECT_EQ((std::set{markOf(0), markOf(1), markOf(6)}).size(), 3U);
}

TEST(TasksMenu, SpeaksATitleOnceAfterAShortDwell) {
  Chooser player;
  for (const auto& [task, clip] : {std::pair{1, "Audio/Challenges/Challenge_2_Title"},
                                   {26, "Audio/Challenges/Challenge_27_Title"},
                                   {27, "Audio/Challenges/GameMode_FreePlay_Title"},
                                   {28, "Audio/Challenges/Achievement_1_Title"}}) {
    player.PointAtTile(task);
    // The dwell lies between the two checks, at 0.25 and 0.35 seconds. The pointer then stays on
    // the tile for the long wait, so the silence after it shows that the title is not repeated.
    player.Wait(0.25f);
    EXPECT_FALSE(player.Hears(clip));
    player.Wait(0.1f);
    EXPECT_TRUE(player.Hears(clip));
    player.Wait(4);
    EXPECT_THAT(Engine::Audio::playingPaths(), testing::IsEmpty());
  }
}

class EachHeadsetInTheTasksMenu : public testing::TestWithParam<HardwareKind> {};

TEST_P(EachHeadsetInTheTasksMenu, StartsOnlyAnOpenTaskAndOnlyWhenTheTriggerIsLetGo) {
  Chooser player({2}, GetParam());
  // One completed task opens the tiles below 6, so Task7, index 6, is still locked and the click
  // must start nothing. Index 3 is open.
  player.Click("Task7");
  player.PointAtTile(3);
  player.Press();
  player.Wait(2);
  ASSERT_EQ(player.status().scene, HeadsetScenes::ksTasks);

  player.Release();
  player.WaitForScene(HeadsetScenes::ksGame);
  player.Wait(2);
  EXPECT_EQ(player.status().atom.protons(), 10);
  EXPECT_TRUE(player.Hears("Audio/Challenges/Challenge_4_DescA"));
  // Going through all 118 numbers catches a target too many as well as a missing one.
  for (int number = 1; number <= 118; ++number) {
    EXPECT_EQ(RunningTask::IsStoredTarget(number), number == 9 || (number >= 11 && number <= 13)) << number;
  }
}

TEST_P(EachHeadsetInTheTasksMenu, BackLeadsToTheLaunchRoomEvenOnTheWayToATask) {
  Chooser player({}, GetParam());
  player.Back();
  player.ArriveIn(HeadsetScenes::ksLaunchRoom);

  player.Click("Laboratory");
  player.ArriveIn(HeadsetScenes::ksTasks);
  player.Wait(1);
  player.Click(tileName(0));
  // Back comes while the chosen task is still on its way. The two seconds after arriving show that
  // the task does not take over later.
  player.Back();
  player.ArriveIn(HeadsetScenes::ksLaunchRoom);
  player.Wait(2);
  EXPECT_EQ(player.status().scene, HeadsetScenes::ksLaunchRoom);
}

INSTANTIATE_TEST_SUITE_P(, EachHeadsetInTheTasksMenu,
                         testing::Values(HardwareKind::Headset, HardwareKind::HeadsetGo,
                                         HardwareKind::HeadsetGaze),
                         HeadsetPlayer::NameOfCase);

}  // namespace
}  // namespace Zorvane
