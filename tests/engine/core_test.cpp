/*
 * Tests the core of the engine: hooks, handles, routines, scenes, runs, space and input. Witness
 * components write each hook into one shared list, which takeCalls empties as it returns it, so
 * every check sees what happened since the one before. Most tests build a fresh engine, change
 * objects and step it, because destruction, starting and frame hooks take place within a step. The
 * tests of space without objects call the maths directly.
 */
#include <gmock/gmock.h>

#include "engine/core/run_statics.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/xr/headset.h"
#include "support/test_engine.h"

namespace Engine {
namespace {

using testing::ElementsAre;

std::vector<std::string> saCalls;
std::vector<std::string> takeCalls() { return std::exchange(saCalls, {}); }

// Hears nothing of the witnesses of an earlier test.
struct TestEngine : Testing::TestEngine {
  // The base is constructed before this body runs, so anything noted during its setup is dropped
  // as well.
  explicit TestEngine(HardwareKind kind = HardwareKind::Tablet) : Testing::TestEngine(kind) {
    saCalls.clear();
  }
};

struct Witness : Component {
  void OnCreate() override { note("create"); }
  void OnEnable() override { note("enable"); }
  void OnStart() override { note("start"); }
  void OnFrame() override {
    note("frame");
    // The action is taken out before it runs, so despite its name it runs in one frame only, even
    // if it throws.
    if (eachFrame) std::exchange(eachFrame, {})();
  }
  void OnLateFrame() override { note("late"); }
  void OnDisable() override { note("disable"); }
  void OnDestroy() override { note("destroy"); }
  // The name is read at the time of the call, so a renamed object is noted under its new name.
  void note(const char* hook) const { saCalls.push_back(name() + " " + hook); }

  Action eachFrame;
};

Witness& witness(const char* name) { return SceneObject::Create(name).Add<Witness>(); }

TEST(Hooks, RunInOrderOnceTheTemplateIsWhole) {
  TestEngine engine;
  // The child gets its component first and the root its name last. That the parent is created
  // first, under its final name, shows that hooks wait for the whole recipe.
  SceneObject& parent = Instantiate({"unnamed", [](SceneObject& root) {
                                       root.AddChild("child").Add<Witness>();
                                       root.Add<Witness>();
                                       root.setName("parent");
                                     }});
  EXPECT_THAT(takeCalls(), ElementsAre("parent create", "child create", "parent enable", "child enable"));

  // Creates one object and destroys another in the middle of the frame hooks.
  parent.Require<Witness>().eachFrame = [&] {
    witness("new");
    Destroy(parent);
  };
  engine.Step();
  // The new object is created and enabled on the spot and started before its own first frame,
  // still in this step. The destroyed parent keeps its late hook, and its disable and destroy come
  // at the very end, ahead of the child's.
  EXPECT_THAT(takeCalls(),
              ElementsAre("parent start", "child start", "parent frame", "new create", "new enable",
                          "new start", "child frame", "new frame", "parent late", "child late", "new late",
                          "parent disable", "parent destroy", "child disable", "child destroy"));
}

TEST(Hooks, AnExceptionEndsOnlyThatHook) {
  TestEngine engine;
  witness("a").eachFrame = [] {
    // Using an empty handle throws, and the message names the type that was missing.
    Ref<Witness> {
      } -> note("unreachable");
  };
  witness("b");
  engine.expectedErrors = 1;
  engine.Step();
  // The other object still gets its frame, and the one that failed still gets its later hook.
  EXPECT_THAT(takeCalls(), testing::IsSupersetOf({"b frame", "a late"}));
  EXPECT_THAT(Errors::lastMessage(), testing::HasSubstr("Witness"));

  // A FatalError is the exception to this: it leaves Step.
  witness("c").eachFrame = [] { throw FatalError("no way on"); };
  EXPECT_THROW(engine.Step(), FatalError);
}

TEST(Handles, StayDeadWhenTheirSlotIsUsedAgain) {
  TestEngine engine;
  const Ref<Witness> component = witness("a");
  const Ref<Transform> child = component->sceneObject().AddChild("child").transform();
  Destroy(component->sceneObject());
  // Destruction waits for the end of the step, so the handle is still good here.
  EXPECT_TRUE(component);
  engine.Step();
  // New objects may take over the freed slots. The old handles must stay dead and not point to a
  // successor.
  for (int i = 0; i < 4; ++i) witness("successor");
  EXPECT_FALSE(component || child);
  EXPECT_THROW(child->position(), MissingObjectError);
}

TEST(Objects, InactiveOnesAreNotFoundAndDoNotStart) {
  TestEngine engine;
  SceneObject& root = Instantiate({"root", [](SceneObject& object) {
                                     object.AddChild("child").Add<Witness>();
                                     // Deactivated inside the recipe, the child is created but
                                     // neither enabled nor started.
                                     object.SetActive(false);
                                   }});
  engine.Step();
  EXPECT_EQ(SceneObject::Find("child"), nullptr);
  EXPECT_THAT(takeCalls(), ElementsAre("child create"));
  root.SetActive(true);
  engine.Step();
  EXPECT_NE(SceneObject::Find("child"), nullptr);
  EXPECT_THAT(takeCalls(), ElementsAre("child enable", "child start", "child frame", "child late"));
}

// The token is passed by value, so the routine holds a copy for as long as it exists and its use
// count tells whether the routine has been freed.
Routine countFrames(int& frames, std::shared_ptr<int> /*keptAlive*/) {
  for (;; co_await NextFrame{}) ++frames;
}

TEST(Routines, OutliveDisablingButNotDeactivationOrDestruction) {
  TestEngine engine;
  for (const bool destroy : {false, true}) {
    Witness& owner = witness("owner");
    const auto token = std::make_shared<int>();
    int frames = 0;
    owner.StartRoutine(countFrames(frames, token));
    // The routine runs up to its first wait as soon as it is started.
    EXPECT_EQ(frames, 1);
    owner.setEnabled(false);
    engine.Step(2);
    // One at the start and two steps: a disabled component does not hold its routine up.
    EXPECT_EQ(frames, 3);
    destroy ? Destroy(owner) : owner.sceneObject().SetActive(false);
    engine.Step(3);
    // Destruction takes effect at the end of a step and so allows one more frame, 3 + 1 = 4.
    // Deactivation stops the routine at once.
    EXPECT_EQ(frames, destroy ? 4 : 3);
    // The only holder left is the test itself, so the routine and its parameters are gone.
    EXPECT_EQ(token.use_count(), 1);
  }
}

Routine waitAndHide(SceneObject& object) {
  co_await EndOfFrame{};
  saCalls.emplace_back("end of frame");
  co_await Seconds{1};
  // A routine that hides its own object still runs on to its next wait, but does not come back
  // from it.
  object.SetActive(false);
  saCalls.emplace_back("hid itself");
  co_await NextFrame{};
  saCalls.emplace_back("too late");
}

Routine failSoon() {
  co_await NextFrame{};
  throw Error("in a routine");
}

TEST(Routines, WaitInGameTimeAndSurviveTheirOwnEndAndEachOthersErrors) {
  TestEngine engine;
  auto& owner = SceneObject::Create("owner").Add<Component>();
  // At half speed, one game second takes two real ones.
  Time::setTimeScale(0.5f);
  // Started first, so its error comes while the other routine is still waiting and must not take
  // it along.
  owner.StartRoutine(failSoon());
  owner.StartRoutine(waitAndHide(owner.sceneObject()));
  engine.expectedErrors = 1;
  // This is 0.95 game seconds, just short of the wait; the 0.3 s added below bring it to 1.1.
  engine.RunFor(1.9f);
  EXPECT_THAT(takeCalls(), ElementsAre("end of frame"));
  engine.RunFor(0.3f);
  EXPECT_THAT(takeCalls(), ElementsAre("hid itself"));
}

TEST(Scenes, ReplaceEverythingButWhatIsKeptAndRestartTheClock) {
  TestEngine engine;
  Scenes::Register("next", [] { witness("arrival"); });
  const Ref<Witness> lost = witness("lost"), kept = witness("kept");
  kept->sceneObject().KeepAcrossScenes();
  Time::setTimeScale(0);
  Scenes::Load("next");
  // A frame of 5 s, as after a slow load, must be cut to the longest allowed.
  engine.device.frameSeconds = 5;
  engine.Step();
  EXPECT_TRUE(kept && !lost && SceneObject::Find("arrival"));
  // The clock shows just the one shortened frame, although time stood still before the load.
  EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), Time::kfLongestFrame);
  EXPECT_THROW(Scenes::Load("elsewhere"), ArgumentError);
}

int siRunWide = 0;
// The constant exists for its initialiser, which registers the reset before any test runs.
[[maybe_unused]] const bool kbRunWideResets = RunStatics::ResetBy([] { siRunWide = 0; });

TEST(Runs, TheNextInTheSameProcessStartsAsTheFirstDid) {
  {
    TestEngine engine;
    Scenes::Register("next", [] { witness("failing").eachFrame = [] { throw Error("once"); }; });
    Scenes::Load("next");
    engine.expectedErrors = 1;
    // From here to the end of the block the first run leaves as many traces as it can: a changed
    // variable, render setting and time scale, an error and a loaded scene.
    siRunWide = 3;
    RenderSettings::antiAliasing = 4;
    engine.Step();
    Time::setTimeScale(2);
    engine.RunFor(1);
  }
  TestEngine engine;
  // Each check below matches one of those traces and expects the value of a fresh process.
  EXPECT_EQ(Errors::lastMessage(), "");
  EXPECT_EQ(std::tuple(Time::time(), Time::unscaledTime(), Time::frameCount(), Time::timeScale()),
            std::tuple(0.0f, 0.0f, 0, 1.0f));
  EXPECT_EQ(Scenes::activeName(), "");
  EXPECT_FALSE(Scenes::isLoading());
  EXPECT_EQ(siRunWide, 0);
  EXPECT_EQ(RenderSettings::antiAliasing, 1);
  EXPECT_EQ(World::objectCount(), 0);
}

// Compares by distance, because rotations come out with rounding errors.
MATCHER_P(IsNear, expected, "") { return Distance(arg, expected) < 1e-3f; }

TEST(Space, IsLeftHandedWithEulerAnglesAboutZThenXThenY) {
  EXPECT_THAT(Euler(0, 90, 0) * kvForward, IsNear(kvRight));
  EXPECT_THAT(Euler(90, 0, 0) * kvUp, IsNear(kvForward));
  EXPECT_THAT(Euler(0, 0, 90) * kvRight, IsNear(kvUp));
  // This pins the order down: Z takes right to up, X takes up to forward, and Y takes forward back
  // to right. Another order would end elsewhere.
  EXPECT_THAT(Euler(90, 90, 90) * kvRight, IsNear(kvRight));
  // Angles are returned from 0 to 360, so -20 becomes 340 and -50 becomes 310.
  EXPECT_THAT(EulerAngles(Euler(-20, 130, -50)), IsNear(Vec3{340, 130, 310}));
  // Looking straight down, turns about Y and Z cannot be told apart; the whole turn must be given
  // to Y.
  EXPECT_THAT(EulerAngles(Euler(90, 30, 0)), IsNear(Vec3{90, 30, 0}));
  EXPECT_THAT(LookRotation(kvRight) * kvRight, IsNear(-kvForward));
  // The view direction is parallel to the usual up here, so the rotation cannot be derived from up
  // alone.
  EXPECT_THAT(LookRotation(kvUp) * kvForward, IsNear(kvUp));
  // A vector without length has no direction and stays zero instead of being divided by its
  // length.
  EXPECT_EQ(Normalised(Vec3{}), Vec3{});
  EXPECT_EQ(AngleBetween({}, -kvUp), 0);
}

TEST(Space, ReparentingKeepsTheChosenPlacement) {
  TestEngine engine;
  Transform& parent = SceneObject::Create("parent").transform();
  parent.setLocalPosition({1, 2, 3});
  parent.setLocalRotation(Euler(0, 90, 0));
  parent.setLocalScale(2);
  Transform& child = SceneObject::Create("child").transform();
  child.setPosition(kvForward);
  // The parent is moved, turned and doubled, so keeping the world placement means that the local
  // values have to change.
  child.SetParent(&parent, Keep::World);
  EXPECT_THAT(child.position(), IsNear(kvForward));
  EXPECT_THAT(child.forward(), IsNear(kvForward));
  child.setLocalPosition(kvForward);
  parent.setLocalPosition({});
  // Local forward is doubled by the parent's scale and turned to the right, which gives 2 to the
  // right of the origin.
  EXPECT_THAT(child.position(), IsNear(kvRight * 2.0f));
  // An object under its own child would make a circle.
  EXPECT_THROW(parent.SetParent(&child), InvalidOperationError);
}

TEST(Input, ATapBetweenTwoFramesIsSeenWhereItHappened) {
  TestEngine engine;
  SimulatedHardware& hardware = engine.device.hardware;
  // Press, release and a further move all arrive before the first step. A plain reading of the
  // latest state would miss the tap and report the wrong place.
  hardware.MovePointer({10, 20});
  hardware.SetPressed(true);
  hardware.SetPressed(false);
  hardware.MovePointer({500, 500});
  engine.Step();
  EXPECT_TRUE(Input::pointerWentDown());
  // The height is counted from the other edge here: 20 in the picture becomes 700, as 720 - 20.
  EXPECT_EQ(Input::pointerPosition(), (Vec2{10, 700}));
  engine.Step();
  // The release is held back for the next frame, so that the press and the release are each seen,
  // and it still reports the place of the tap.
  EXPECT_TRUE(Input::pointerWentUp());
  EXPECT_EQ(Input::pointerPosition(), (Vec2{10, 700}));
}

TEST(Input, TheSimulatedHandAimsAtWhatThePixelShows) {
  TestEngine engine(HardwareKind::Headset);
  const auto& camera = SceneObject::Create("Camera").Add<Camera>();
  SimulatedHardware& hardware = engine.device.hardware;
  hardware.Look({30, 10});
  // The camera has to take on the new head pose before the target can be projected through it.
  engine.Step();
  const Vec3 target{20, 8, 20};
  // The target is turned into a pixel and the pointer is put there, so the hand has to find the
  // way back from the pixel to the target.
  hardware.MovePointer(hardware.ScreenToPicture(camera.WorldToScreenPoint(target)));
  hardware.SetPressed(true);
  engine.Step();
  const Pose hand = Headset::HandPose(Hand::Right);
  // The hand is not where the camera is, so copying the direction of view would miss. Its ray must
  // start at its own position and meet the target.
  EXPECT_LT(AngleBetween(hand.rotation * kvForward, target - hand.position), 0.1f);
  // The press arrives as the index trigger of the right controller and must leave the left one
  // untouched.
  EXPECT_TRUE(Headset::WentDown(ControllerButton::IndexTrigger, Controller::RightTouch));
  EXPECT_FALSE(Headset::WentDown(ControllerButton::Any, Controller::LeftTouch));
}

}  // namespace
}  // namespace Engine
