// The parts of the headset's game scene that no player reaches: the radial menu, the guide shapes, and a
// state machine that is late.
#include <gtest/gtest.h>

#include "content/headset/game_scene.h"
#include "content/headset/guide_shapes.h"
#include "content/services.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "game/headset/running_task.h"
#include "game/states/state_manager.h"
#include "game/tutorial/tutorial_manager_base.h"
#include "game/tutorial/tutorial_vr_ui.h"
#include "game/ui/ui_manager_vr.h"
#include "support/game_printers.h"
#include "support/test_engine.h"
#include "toolkit/meshes/torus.h"

namespace {

using namespace Zorvane;

// Load has to come first in each test, since the menu, the guide and the state manager are looked
// up in a scene that it builds.
struct HeadsetScene : testing::Test {
  // The scene's builder holds a copy of adjust and runs it right after the scene is built, before
  // Load lets a second pass. A test can thus change an object before the run that follows.
  void Load(int task = RunningTask::kiFreePlay, const Action& adjust = {}) {
    Content::AddServices();
    engine.Step();
    RunningTask::Choose(task);
    Scenes::Register("Game", [=] {
      Content::BuildHeadsetGameScene();
      if (adjust) adjust();
    });
    Scenes::Load("Game");
    engine.RunFor(1);
  }

  void OpenMenu() {
    UIManagerBase::RadialMenuEnable(true);
    engine.RunFor(1);
  }
  // Projects the child's world position through the main camera into the picture. A name that
  // matches no child leaves the pointer where it was, so a misspelt button shows up as a failed
  // expectation later, not here.
  void PointAt(std::string_view button) {
    const Ref<SceneObject> menu = SceneObject::Find("Radial Menu");
    for (const Transform* child : menu->transform().children()) {
      if (child->sceneObject().name() != button) continue;
      hardware.MovePointer(hardware.ScreenToPicture(Camera::main()->WorldToScreenPoint(child->position())));
    }
    engine.Step(2);
  }
  void Choose(std::string_view button) {
    PointAt(button);
    // Press and release both come before the next step, so the click must register even though no
    // frame sees the button held.
    hardware.SetPressed(true);
    hardware.SetPressed(false);
    engine.RunFor(3);
  }

  Testing::TestEngine engine{HardwareKind::Headset};
  // Bound to a part of engine, so it has to stay declared after it: members are initialised in
  // order of declaration.
  SimulatedHardware& hardware = engine.device.hardware;
};

TEST_F(HeadsetScene, TheRadialMenuOpensWhereThePlayerLooksAndLeadsToEachScreen) {
  Load();
  hardware.Look({30, 10});
  engine.Step();
  // The last entry follows Settings, so it has to bring the state back to Build and can't pass by
  // standing still.
  for (const auto& [button, state] : {std::pair{"Atom Smasher", StateTypes::Build},
                                      {"Periodic Table", StateTypes::PeriodicTable},
                                      {"Settings", StateTypes::Settings},
                                      {"Build", StateTypes::Build}}) {
    OpenMenu();
    const Transform& head = Camera::main()->transform();
    const Vec3 place = SceneObject::Find("Radial Menu")->transform().position();
    // The menu belongs 7 units ahead of the head along the turned gaze.
    EXPECT_LT(Distance(place, head.position() + head.forward() * 7.0f), 0.01f);
    Choose(button);
    EXPECT_EQ(StateManager::state(), state) << button;
    EXPECT_FALSE(UIManagerBase::isRadialMenuEnabled() || SceneObject::Find("Radial Menu")) << button;
  }
}

TEST_F(HeadsetScene, TheRadialMenuStaysOpenWhileAButtonIsPointedAt) {
  Load();
  OpenMenu();
  PointAt("Settings");
  // The first request to close is refused because the pointer rests on a button. Once the pointer
  // has moved away and two steps have passed, the same call succeeds.
  UIManagerBase::RadialMenuEnable(false);
  EXPECT_TRUE(UIManagerBase::isRadialMenuEnabled());
  hardware.MovePointer({});
  engine.Step(2);
  UIManagerBase::RadialMenuEnable(false);
  EXPECT_FALSE(UIManagerBase::isRadialMenuEnabled());
}

TEST_F(HeadsetScene, TheRadialMenuLeadsNowhereElseDuringTheTutorial) {
  Load(RunningTask::kiTutorial);
  OpenMenu();
  Choose("Settings");
  // The same button leads to Settings in free play, as the first test shows.
  EXPECT_EQ(StateManager::state(), StateTypes::Build);
}

TEST_F(HeadsetScene, TheTutorialWaitsForAnAtom) {
  Ref<StateManager> states;
  // The state manager is switched off while the scene is being built, so the second that Load runs
  // passes without it. Enabling it afterwards must still start the tutorial.
  Load(RunningTask::kiTutorial,
       [&] { (states = SceneObject::FindComponent<StateManager>())->setEnabled(false); });
  EXPECT_FALSE(TutorialManagerBase::isActive());
  states->setEnabled(true);
  engine.Step(2);
  EXPECT_TRUE(TutorialManagerBase::isActive());
}

TEST_F(HeadsetScene, GuideShapesSwellOverTheirPartOfTheAtomAgainAndAgain) {
  Load();
  const Ref<TutorialVRUI> guide = SceneObject::Create("Guide").Add<TutorialVRUI>();
  guide->SetProperties(Content::NucleusHalfGuide(), Content::ShellGuide(), 2, 7);

  // The sign makes one set of checks serve both halves: the dome's bulk and its offset of 0.25
  // must lie towards negative x for the left half and positive x for the right.
  for (const auto& [half, side] : {std::pair{DrawUI::NucleusLeft, -1.0f}, {DrawUI::NucleusRight, 1.0f}}) {
    guide->SetState(half);
    engine.RunFor(TutorialVRUI::ANIMATION_DURATION / 2);
    const Ref<SceneObject> dome = SceneObject::Find("Nucleus Guide");
    const Vec3 bulk = dome->Require<MeshFilter>().sharedMesh()->bounds().center;
    EXPECT_GT(side * dome->transform().TransformDirection(bulk).x, 0.5f);
    EXPECT_NEAR(dome->transform().position().x, side * 0.25f, 0.02f);
    EXPECT_GT(dome->Require<Renderer>().material()->GetColor("_EdgeColor").a, 0.85f);
  }

  guide->SetState(DrawUI::ElectronShell);
  // Running 1.2 durations goes past the end of one swell, so the offset of about 0.2 checked below
  // belongs to the second.
  engine.RunFor(TutorialVRUI::ANIMATION_DURATION * 1.2f);
  EXPECT_FALSE(SceneObject::Find("Nucleus Guide"));
  const Ref<SceneObject> shell = SceneObject::Find("Shell Guide");
  const Bounds bounds = shell->Require<MeshFilter>().sharedMesh()->bounds();
  EXPECT_LT(Distance(bounds.extents, {7, 7, 2.5f}), 0.05f);
  EXPECT_NEAR(shell->Require<Renderer>().material()->GetFloat("_TranslateByNormals"), 0.2f, 0.06f);

  // Disabling the component must also remove the shape it made. The Ref then tests false, which is
  // what the last line relies on.
  guide->setEnabled(false);
  engine.Step();
  EXPECT_FALSE(shell);
}

}  // namespace
