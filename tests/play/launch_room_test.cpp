// The launch room: its introduction, its facilities, its wall and its two achievements.

#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/storage/store.h"
#include "engine/ui/canvas.h"
#include "game/headset/achievements.h"
#include "game/headset/headset_pointer.h"
#include "game/headset/headset_scenes.h"

#include "play/headset_player.h"
#include "simulation/elements/element_manager.h"
#include "simulation/preferences.h"
#include "support/faulty_disk.h"

namespace Zorvane {
namespace {

using Achievement = OculusZorvaneAchievements;

// These names serve as scene objects, as parts of clip paths and as entries of the stored record.
// They are in alphabetical order, which is also the order of the record.
constexpr std::array<std::string_view, 5> kaFacilities{"Accelerator", "Hospital", "Observatory", "Reactor",
                                                       "SolarFarm"};
// The record is a JSON array of the facilities heard to their end, "[]" when there are none.
constexpr std::string_view ksRecordKey = "LaunchRoom_VO_Listened";
constexpr std::string_view ksFanfare = "Audio/Facility/facility_complete";

std::string clipOf(std::string_view facility) { return fmt::format("Audio/Facility/{}_desc", facility); }
SceneObject& object(std::string_view name) { return *Ref<SceneObject>(SceneObject::Find(name)); }
Material& materialOf(std::string_view name) { return *object(name).Require<Renderer>().material(); }
float captionSize(std::string_view facility) {
  return object(facility).GetInChildren<Canvas>()->transform().localScale().x;
}
bool particlesRun() { return SceneObject::FindComponent<ParticleSystem>() != nullptr; }

struct Visitor : HeadsetPlayer {
  using HeadsetPlayer::HeadsetPlayer;

  // Counts from the loading of the scene, so targets must rise within a visit and start afresh
  // after LeaveAndReturn. At second 2.4, asking for 2.7 waits 0.3 seconds.
  void WaitUntilSecond(float sinceArrival) { Wait(sinceArrival - Time::timeSinceLevelLoad()); }
  // Plays one narration from the click to its end. The view is centred and a frame drawn first, so
  // that the click finds the facility where it now appears.
  void HearOut(std::string_view facility) {
    Look(0, 0);
    Step();
    Click(facility);
    // The start has to be awaited first; otherwise the wait for the end would succeed before the
    // clip had begun.
    WaitUntil(
        "the narration", [&] { return Hears(clipOf(facility)); }, 2);
    WaitUntil(
        "its end", [&] { return !Hears(clipOf(facility)); }, 40);
    // One more frame, so that the record and the popup can be checked as soon as this returns.
    Step();
  }
  // Ends in the launch room's first frame.
  void LeaveAndReturn() {
    Click("Laboratory");
    WaitForScene(HeadsetScenes::ksTasks);
    Wait(1);
    Back();
    WaitForScene(HeadsetScenes::ksLaunchRoom);
  }
};

std::string_view record() { return Store::GetString(ksRecordKey); }

// Two voices at once cannot both be followed. The welcome plays only on the run's first visit.
TEST(LaunchRoom, TheWelcomeGivesWayToAFacility) {
  InAFreshRun([] {
    Visitor player;
    player.WaitUntilSecond(3);
    ASSERT_TRUE(player.Hears("Audio/Facility/welcome"));
    player.Click("Reactor");
    // Checks every half second from 3.5 to 17.5, which spans the welcome's usual end and the
    // moment the intro would have followed. The Reactor's clip has to last that long.
    for (float second = 3.5f; second < 18; second += 0.5f) {
      player.WaitUntilSecond(second);
      EXPECT_TRUE(player.Hears(clipOf("Reactor"))) << second;
      EXPECT_FALSE(player.Hears("Audio/Facility/welcome") || player.Hears("Audio/Facility/intro")) << second;
    }
  });
}

TEST(LaunchRoom, IntroducesItselfOnTheFirstVisitOnly) {
  Visitor player;
  // 0 is a folded map and 1 a fully open one.
  const auto unfolded = [] { return materialOf("Grounds").GetFloat("_Unfolded"); };
  // The welcome starts one second after arrival, hence the 1 added to its length.
  const float welcomeEnds = 1 + AudioClip::Load("Audio/Facility/welcome")->length();
  player.WaitUntilSecond(2.4f);
  EXPECT_EQ(unfolded(), 0);
  EXPECT_FALSE(player.Sees("Observatory"));
  player.WaitUntilSecond(2.7f);
  EXPECT_GT(unfolded(), 0);
  EXPECT_TRUE(player.Hears("Audio/Facility/map_unfold"));
  player.WaitUntilSecond(welcomeEnds - 0.1f);
  EXPECT_TRUE(player.Hears("Audio/Facility/welcome"));
  // A second of silence separates the welcome from the intro; the checks at 0.9 and 1.1 seconds
  // after the welcome bracket it.
  player.WaitUntilSecond(welcomeEnds + 0.9f);
  EXPECT_FALSE(player.Hears("Audio/Facility/welcome") || player.Hears("Audio/Facility/intro"));
  player.WaitUntilSecond(welcomeEnds + 1.1f);
  EXPECT_TRUE(player.Hears("Audio/Facility/intro"));
  // On the first visit the particles wait until second 18. On a later one they start at second 1,
  // as checked below.
  player.WaitUntilSecond(17.9f);
  EXPECT_FALSE(particlesRun());
  EXPECT_TRUE(player.Hears("Audio/Facility/map_hum"));
  player.WaitUntilSecond(18.1f);
  EXPECT_TRUE(particlesRun());

  player.LeaveAndReturn();
  // On a return the map is already open in the first frame.
  EXPECT_EQ(unfolded(), 1);
  for (const char* caption : {"Particle Accelerator", "Nuclear Reactor", "Observatory", "Hospital",
                              "Solar Farm", "Enter the Laboratory"}) {
    EXPECT_TRUE(player.Sees(caption)) << caption;
  }
  player.ExpectLegible();
  player.WaitUntilSecond(0.9f);
  EXPECT_FALSE(particlesRun());
  player.WaitUntilSecond(1.1f);
  EXPECT_TRUE(particlesRun());
  player.WaitUntilSecond(3);
  // An exact list: at second 3 the first visit would still have had its welcome playing, and here
  // just the hum is left.
  EXPECT_THAT(Engine::Audio::playingPaths(), testing::ElementsAre("Audio/Facility/map_hum"));
  // The drawing budget for a frame of the full room.
  EXPECT_LE(player.runtime.drawList().drawCallCount(), 50);
  EXPECT_LE(player.runtime.drawList().triangleCount(), 100'000);
}

// The game started again in the same process is a first visit too, and has nothing half done.
TEST(LaunchRoom, IntroducesItselfAgainInTheNextGameOfTheSameProcess) {
  const Testing::TempFolder folder;
  {
    Visitor player(HardwareKind::Headset, folder.path());
    // Returning makes the first game's visit a later one, with the map open, before that game is
    // destroyed. None of this may carry over to the second game, which shares the process and the
    // folder.
    player.LeaveAndReturn();
    player.Step();
  }
  Visitor player(HardwareKind::Headset, folder.path());
  // The clock has counted a single frame, so it started again from zero.
  EXPECT_EQ(Time::time(), Time::deltaTime());
  player.WaitUntilSecond(2.4f);
  EXPECT_EQ(materialOf("Grounds").GetFloat("_Unfolded"), 0);
  EXPECT_FALSE(player.Sees("Observatory"));
  player.WaitUntilSecond(2.7f);
  EXPECT_TRUE(player.Hears("Audio/Facility/map_unfold"));
  EXPECT_FALSE(particlesRun());
}

class EachHeadsetInTheLaunchRoom : public testing::TestWithParam<HardwareKind> {};

TEST_P(EachHeadsetInTheLaunchRoom, HearsEveryFacilityAndIsCongratulatedOnce) {
  Visitor player(GetParam());
  // Seven seconds let the map unfold, which starts at about second 2.5, so that the facilities can
  // be clicked.
  player.Wait(7);
  for (const std::string_view facility : kaFacilities) {
    // Checked before each narration, so the achievement must still be missing after four of the
    // five.
    EXPECT_FALSE(player.HasAchievement(Achievement::ksAllFacilitiesHeard));
    player.HearOut(facility);
  }
  EXPECT_EQ(record(), R"(["Accelerator","Hospital","Observatory","Reactor","SolarFarm"])");
  EXPECT_TRUE(player.HasAchievement(Achievement::ksAllFacilitiesHeard));
  EXPECT_TRUE(player.Hears(ksFanfare));
  player.Look(0, 0);
  player.Wait(1);
  EXPECT_TRUE(player.Sees("You have toured the whole campus"));
  player.ExpectLegible();

  player.Click("Hospital");
  player.Wait(1);
  EXPECT_FALSE(player.Hears(clipOf("Hospital"))) << "the popup keeps the ray from the map";
  player.ClickText("OK");
  player.Wait(2);
  EXPECT_FALSE(player.status().popup);
  EXPECT_FALSE(player.Hears(ksFanfare));
  EXPECT_NEAR(object("Selection Ray").transform().localScale().z,
              HeadsetPointer::SELECTION_RAY_LENGTH_DEFAULT, 1)
      << "it ends where OK was";

  // Hearing a facility again after the tour is complete must not bring the popup back.
  player.HearOut("Hospital");
  EXPECT_FALSE(player.status().popup);
}

TEST_P(EachHeadsetInTheLaunchRoom, BackAsksBeforeQuitting) {
  Visitor player(GetParam());
  player.Wait(1);
  // The first Back raises the question and the second withdraws it, without ending the game.
  for (const bool asking : {true, false}) {
    player.Back();
    player.Wait(0.5f);
    EXPECT_EQ(player.runtime.isConfirmingQuit(), asking);
  }
  EXPECT_FALSE(player.hasEnded());
  player.LeaveAndReturn();
}

// This covers every TEST_P of the suite, including the one defined further down, because
// googletest combines them when the program starts.
INSTANTIATE_TEST_SUITE_P(, EachHeadsetInTheLaunchRoom,
                         testing::Values(HardwareKind::Headset, HardwareKind::HeadsetGo,
                                         HardwareKind::HeadsetGaze),
                         HeadsetPlayer::NameOfCase);

TEST(LaunchRoom, ShowsWhichFacilityIsPointedAtAndWhichSpeaks) {
  Visitor player;
  player.Wait(7);
  // The rim's colour tells the state: green while pointed at, yellow while speaking, and the
  // resting colour otherwise.
  const auto rim = [] { return materialOf("Reactor").GetColor("_RimColor"); };
  const Color resting = rim();
  const float small = captionSize("Reactor");
  // Pointing at the caption counts as pointing at the facility itself.
  player.PointAt(*player.FindText("Nuclear Reactor"));
  EXPECT_EQ(rim(), Colors::Green);
  player.Click("Reactor");
  // The pointer leaves the facility, so the yellow rim and the larger caption must come from its
  // speaking.
  player.PointAt({10, 10});
  player.Wait(1);
  EXPECT_EQ(rim(), Colors::Yellow);
  EXPECT_GT(captionSize("Reactor"), 1.2f * small);
  player.Click("Hospital");
  player.Wait(1);
  EXPECT_EQ(rim(), resting);
  EXPECT_FLOAT_EQ(captionSize("Reactor"), small);
}

// Only a popup sets the ray's length, to the button it points at; before and after, the ray must reach what
// the player points at, near or far.
TEST(LaunchRoom, TheRayReachesWhatIsPointedAt) {
  Visitor player;
  player.Wait(7);
  // Returns how far, in pixels, the drawn end of the ray lies from the target. The sky is no
  // object to locate, so a fixed pixel near the top stands for it.
  const auto reaches = [&](std::string_view what) {
    const Transform& ray = object("Selection Ray").transform();
    const Vec2 target = what == "sky" ? Vec2{640, 20} : player.Locate(what);
    player.PointAt(target);
    player.Step();
    // The ray's z scale is its length, so its end is its origin plus its forward direction times
    // that scale.
    const Vec3 end = ray.position() + ray.rotation() * kvForward * ray.localScale().z;
    return Length(*player.PixelOf(end) - target);
  };
  const auto expectReach = [&] {
    // Taken once before the loop and compared exactly after it, so pointing at near and far things
    // must leave the length untouched.
    const float length = object("Selection Ray").transform().localScale().z;
    for (const char* what :
         {"Reactor", "Hospital", "Laboratory", "Hydrogen", "Oganesson", "Lawrencium", "sky"}) {
      EXPECT_LT(reaches(what), 12) << what;
    }
    EXPECT_EQ(object("Selection Ray").transform().localScale().z, length) << "only a popup changes it";
  };
  expectReach();

  // A completed game brings up a popup on the next arrival. Pointing at its OK sets the ray's
  // length, and the second expectReach shows that nothing of this remains.
  Preferences::FindElements();
  Preferences::BeatChallenges();
  player.LeaveAndReturn();
  player.WaitForText("Congratulations!");
  player.ClickText("OK");
  player.Wait(1);
  expectReach();
}

// A narration is heard when it stops while its facility is still the one speaking: at its own end, or faded
// out by letting go over nothing. Switched off, replaced or left behind, it is not.
TEST(LaunchRoom, CountsANarrationAsHeardByTheWayItEnds) {
  Visitor player;
  player.Wait(7);
  const auto start = [&](std::string_view facility, float seconds) {
    player.Click(facility);
    player.Wait(seconds);
  };
  // The same one chosen again.
  start("Reactor", 2);
  // Choosing the speaking facility again switches it off, and 1.2 seconds are enough for it to
  // fade out.
  start("Reactor", 1.2f);
  EXPECT_FALSE(player.Hears(clipOf("Reactor")));
  EXPECT_EQ(record(), "[]");

  // Another chosen, just before the first one's end, which then falls within the cross-fade.
  start("Hospital", AudioClip::Load(clipOf("Hospital"))->length() - 0.5f);
  // The Hospital has half a second left when the Observatory is chosen. Its clip runs out while it
  // is no longer the one speaking, so it is not recorded.
  start("Observatory", 2);
  EXPECT_TRUE(player.Hears(clipOf("Observatory")));
  EXPECT_EQ(record(), "[]");

  // A release over the sky while the next one is still fading in does not stop it.
  start("SolarFarm", 0.2f);
  // This release comes 0.2 seconds after the SolarFarm was chosen. Later, the same gesture over
  // the sky does stop a narration that is fully under way.
  player.Click(Vec2{10, 10});
  player.Wait(2);
  EXPECT_TRUE(player.Hears(clipOf("SolarFarm")));
  EXPECT_EQ(record(), "[]");

  // Another chosen while the first is fading away; then the room left while it speaks.
  start("SolarFarm", 0.2f);
  // The SolarFarm was still speaking, so the click before this one switched it off. The
  // Accelerator is chosen 0.2 seconds into that fade.
  start("Accelerator", 2);
  EXPECT_TRUE(player.Hears(clipOf("Accelerator")));
  player.LeaveAndReturn();
  player.Wait(1);
  EXPECT_FALSE(player.Hears(clipOf("Accelerator")));
  EXPECT_EQ(record(), "[]");

  // Faded out over the sky: the facility speaks until the fade ends, and is heard.
  start("Reactor", 3);
  player.Click(Vec2{640, 20});
  // During the fade the facility still counts as speaking, so the rim stays yellow and nothing is
  // recorded yet. The entry appears once the fade is over.
  EXPECT_EQ(materialOf("Reactor").GetColor("_RimColor"), Colors::Yellow);
  EXPECT_EQ(record(), "[]");
  player.Wait(1.5f);
  EXPECT_FALSE(player.Hears(clipOf("Reactor")));
  EXPECT_EQ(record(), R"(["Reactor"])");

  // Its own end.
  player.HearOut("Hospital");
  // The Reactor was heard first, yet the Hospital precedes it: the record is sorted, not kept in
  // order of hearing.
  EXPECT_EQ(record(), R"(["Hospital","Reactor"])");
}

TEST(LaunchRoom, RemembersWhatWasHeardInAnEarlierRun) {
  const Testing::TempFolder folder;
  InAnEarlierRun([&] {
    Visitor player(HardwareKind::Headset, folder.path());
    // The earlier run hears the last four, leaving the Accelerator. The popup in the next run can
    // therefore come only if those four were read back from the folder.
    for (const std::string_view facility : std::span(kaFacilities).subspan(1)) player.HearOut(facility);
  });
  Visitor player(HardwareKind::Headset, folder.path());
  player.HearOut(kaFacilities[0]);
  player.WaitForText("Congratulations!");

  // Back is used up by closing the popup, so it must not also ask about quitting.
  player.Back();
  player.Wait(2);
  EXPECT_FALSE(player.status().popup) << "neither the popup nor the question about quitting";
  EXPECT_FALSE(player.Hears(ksFanfare));
}

// The tasks menu shows no popups: trouble with the progress file that arises there is told in the room the
// player goes to next. Back over it asks before quitting, as Back in the room always does, and it stays.
TEST(LaunchRoom, TellsOfTroubleFromTheTasksMenuAndBackStillAsksBeforeQuitting) {
  Testing::FaultyDisk::Install();
  Visitor player;
  player.Wait(1);
  player.Click("Laboratory");
  player.WaitForScene(HeadsetScenes::ksTasks);
  // From here the disk has no room, so the next write fails.
  Testing::FaultyDisk::siRoom = 0;
  Store::SetInt("RunCount", 2);  // Some change that reaches the disk while the menu shows.
  player.Step();
  // The write must have been tried before the room is given back below. Otherwise it might
  // succeed, and there would be no trouble to tell of.
  Store::WaitForWriter();
  Testing::FaultyDisk::siRoom = INT64_MAX;
  player.Wait(2);
  EXPECT_FALSE(player.status().popup);

  player.Back();
  player.WaitForScene(HeadsetScenes::ksLaunchRoom);
  player.WaitForText("The disk is full");
  // Back raises and withdraws the question over the popup, which stays through both rounds until
  // OK is clicked.
  for (const bool asking : {true, false}) {
    player.Back();
    player.Wait(0.5f);
    EXPECT_EQ(player.runtime.isConfirmingQuit(), asking);
    EXPECT_TRUE(player.status().popup);
  }
  player.ClickText("OK");
  player.Wait(1);
  EXPECT_FALSE(player.status().popup);
}

TEST(LaunchRoom, KeepsWhatItCanOfAGarbledRecord) {
  Visitor player;
  // A text cut short and an object instead of an array both leave nothing. From a valid array,
  // numbers, nulls, repeats and names that are not facilities are dropped; the Laboratory is in
  // the room but has no narration to hear.
  for (const auto& [stored, kept] :
       {std::pair{R"(["Reactor", "Hosp)", "[]"},
        {R"({"a": "Reactor"})", "[]"},
        {R"([7, "Zoo", "Laboratory", "Reactor", null, "Reactor"])", R"(["Reactor"])"}}) {
    Store::SetString(ksRecordKey, stored);
    // The room reads the record on arrival, and by its first frame the stored text is already the
    // cleaned one.
    player.LeaveAndReturn();
    EXPECT_EQ(record(), kept) << stored;
  }
}

TEST(LaunchRoom, GrantsTheCompletedGameOnce) {
  Visitor player;
  // Makes a new visit and looks 1.5 seconds into it, by when the popup would be up.
  const auto isGreeted = [&] {
    player.LeaveAndReturn();
    player.Wait(1.5f);
    return player.Sees("Every challenge completed");
  };
  // Elements and challenges must both be complete. Each of the first two rounds leaves one thing
  // missing, on either side in turn.
  Preferences::FindAllButOneElements();
  Preferences::BeatChallenges();
  EXPECT_FALSE(isGreeted());
  Preferences::FindElements();
  // All challenges are already set from the round before, so this call has to take one back.
  Preferences::BeatAllButOneChallenges();
  EXPECT_FALSE(isGreeted());
  EXPECT_FALSE(player.HasAchievement(Achievement::ksGameCompleted));

  Preferences::BeatChallenges();
  ASSERT_TRUE(isGreeted());
  EXPECT_TRUE(player.HasAchievement(Achievement::ksGameCompleted));
  player.ExpectLegible();
  player.ClickText("OK");
  player.Wait(1);
  EXPECT_FALSE(isGreeted());
}

TEST(LaunchRoom, FliesEachNewElementToItsCell) {
  Visitor player;
  // Discovered before leaving, so that the next visit finds both elements new.
  for (const Names name : {Names::Helium, Names::Iron}) ElementManager::GetElementFromName(name).Discover();
  player.LeaveAndReturn();
  player.WaitUntilSecond(0.9f);
  EXPECT_FALSE(player.Find("ElementCard"));
  // Flights start at second 1 and take 3 seconds each. Helium is seen at 1.2, still rests in the
  // centre at 2.45 and is at its cell by 3.95; Iron follows at 4.2, 5.45 and 6.95. The card is
  // gone at 7.2.
  float shownAt = 1;
  for (const char* name : {"Helium", "Iron"}) {
    player.WaitUntilSecond(shownAt + 0.2f);
    EXPECT_TRUE(player.Sees(name));
    EXPECT_TRUE(player.Hears("Audio/UI/discovery"));
    player.WaitUntilSecond(shownAt + 1.45f);
    EXPECT_LT(Length(player.Locate("ElementCard") - player.Locate("DiscoveryCanvas")), 1);
    player.WaitUntilSecond(shownAt + 2.95f);
    EXPECT_LT(Length(player.Locate("ElementCard") - player.Locate(name)), 2);
    shownAt += 3;
  }
  player.WaitUntilSecond(shownAt + 0.2f);
  EXPECT_FALSE(player.Find("ElementCard"));

  // They go on pulsing for this visit, and are steady at the next.
  const auto pulses = [&] {
    const Color before = materialOf("Iron").color();
    player.Wait(0.2f);
    return materialOf("Iron").color() != before;
  };
  EXPECT_TRUE(pulses());
  player.LeaveAndReturn();
  EXPECT_FALSE(pulses());
  // A discovered element is opaque, while one not yet found, such as Gold, is drawn at 0.15.
  EXPECT_EQ(materialOf("Iron").color().a, 1);
  EXPECT_EQ(materialOf("Gold").color().a, 0.15f);
}

// Without a controller there is no trigger: a tap lets the cards fly on, and Back ends the show.
TEST_P(EachHeadsetInTheLaunchRoom, TheTriggerOrBackEndsTheFlights) {
  Visitor player(GetParam());
  const bool hasTrigger = GetParam() != HardwareKind::HeadsetGaze;
  for (const bool byBack : {false, true}) {
    player.Look(0, 0);
    player.Step();
    // Each round needs an element of its own, because Argon is no longer new on the second return.
    ElementManager::GetElementFromName(byBack ? Names::Neon : Names::Argon).Discover();
    player.LeaveAndReturn();
    player.Wait(1.5f);
    ASSERT_TRUE(player.Find("ElementCard"));
    byBack ? player.Back() : player.Click("DiscoveryCanvas");
    player.Step(2);
    // After two frames the card remains in one case only: a tap on a headset without a trigger.
    // Back removes it on each device.
    EXPECT_EQ(player.Find("ElementCard").has_value(), !byBack && !hasTrigger);
    // The same Back that ends the show also asks about quitting.
    EXPECT_EQ(player.runtime.isConfirmingQuit(), byBack);
    // A flight runs from second 1 to 4 and the tap comes at about 1.5, so some 2.5 seconds remain,
    // within the limit of 3.
    player.WaitUntil(
        "the end of the show", [&] { return !player.Find("ElementCard"); }, 3);
  }
}

}  // namespace
}  // namespace Zorvane
