/*
 * Checks the interface toolkit on a scripted device: views that come and go, buttons picked by a
 * ray, screens that follow the turning device, and rects that fit themselves to their
 * surroundings. Three fixtures or scenes build the objects, and the tests then alternate between
 * an action and a number of engine steps, because animation, layout and destruction show their
 * result after a step. Engine members come first in each fixture, since the objects after them are
 * created in that engine's scene.
 */
#include <gmock/gmock.h>

#include "engine/ui.h"
#include "support/test_engine.h"
#include "toolkit/ui/orientation_prefab.h"
#include "toolkit/ui/ray_button.h"
#include "toolkit/ui/rect_fitting.h"
#include "toolkit/ui/retina_scaler.h"
#include "toolkit/ui/screen_rotation_manager.h"
#include "toolkit/ui/selection_manager.h"
#include "toolkit/ui/transition_controller.h"
#include "toolkit/ui/view_controller.h"

namespace {

using namespace Common;
using testing::ElementsAre;
using Transitions::SlideDirection;
using Transitions::Types;
using Rotation = ScreenRotationManager;

RectTransform& makeRect(Vec2 size, Transform* parent = nullptr) {
  auto& rect = SceneObject::Create("Rect", parent).Add<RectTransform>();
  rect.SetSize(size);
  return rect;
}

// A rect of 200 by 100 with a view on it. The members depend on their order: the rect needs the
// engine, and the group and the view are added to the rect's object.
struct Views : testing::Test {
  // Call this before Present: without a transition controller the view appears and vanishes at
  // once. The same types serve both ways.
  TransitionController& Animate(Types types) {
    auto& transitions = object->Add<TransitionController>();
    transitions.inTransitionTypes = transitions.outTransitionTypes = types;
    return transitions;
  }

  Testing::TestEngine engine;
  RectTransform& rect = makeRect({200, 100});
  // A Ref turns false once the object is destroyed, which the tests use to see that a removed view
  // is gone.
  Ref<SceneObject> object = rect.sceneObject();
  CanvasGroup& group = object->Add<CanvasGroup>();
  ViewController& view = object->Add<ViewController>();
  int calls = 0;
  Action count = [this] { ++calls; };
};

TEST_F(Views, WithoutTransitionsComeAndGoAtOnce) {
  view.Present(count);
  EXPECT_EQ(calls, 1);
  // An action left here beforehand runs even though Remove is called without one.
  view.SetHasRemovedAction(count);
  view.Remove();
  EXPECT_EQ(calls, 2);
  engine.Step();
  EXPECT_FALSE(object);
}

TEST_F(Views, FadeScaleAndSlideInRealTime) {
  // Game time stands still for the whole test, so whatever moves below does so in real time.
  Time::setTimeScale(0);
  TransitionController& transitions = Animate(Types::Fade | Types::Scale | Types::Slide);
  transitions.SetTransitionInSlideDirection(SlideDirection::Top);
  view.Present(count);
  EXPECT_EQ(group.alpha, 0);
  EXPECT_EQ(rect.transform().localScale(), Vec3{0.5f});
  // The slide starts one height of the rect, 100 units, above its place, while the scale starts at
  // one half.
  EXPECT_EQ(rect.anchoredPosition(), Vec2(0, 100));
  engine.Step(24);
  // 0.875 is 1 - 0.5³, a cubic ease-out at half its time. The 26 frames after it leave a little
  // room beyond the end.
  EXPECT_NEAR(group.alpha, 0.875f, 0.001f);
  EXPECT_EQ(calls, 0);
  engine.Step(26);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(rect.transform().localScale(), Vec3{1});
  EXPECT_EQ(rect.anchoredPosition(), Vec2{});

  transitions.SetTransitionOutSlideDirection(SlideDirection(7));
  view.Remove(count);
  engine.Step(24);
  // Leaving follows the same curve over the rect's own width: 200 * 0.875 = 175 to the right.
  EXPECT_NEAR(rect.anchoredPosition().x, 175, 0.1f);
  // A second request during the removal neither restarts the slide nor adds its action: the total
  // is 2, one for Present and one for Remove.
  view.Remove(count);
  engine.Step(26);
  EXPECT_FALSE(object);
  EXPECT_EQ(calls, 2);
}

TEST_F(Views, HurriedOutRunTheirActionOnce) {
  Animate(Types::Fade);
  view.Present();
  view.Remove(count);
  // The hurried call brings no action of its own but ends the running removal, which runs the
  // action given first. The repeated call must not run it again.
  view.Remove({}, true);
  view.Remove({}, true);
  engine.Step();
  EXPECT_FALSE(object);
  EXPECT_EQ(calls, 1);
}

TEST_F(Views, HiddenMidwayJumpToTheEnd) {
  Animate(Types::Fade);
  view.Present(count);
  engine.Step(3);
  // Routines of an inactive object would leave the fade stuck at a low alpha, so hiding the view
  // completes it and runs the action. The later Remove on the hidden view also finishes without an
  // animation.
  object->SetActive(false);
  EXPECT_EQ(group.alpha, 1);
  view.Remove(count);
  engine.Step();
  EXPECT_FALSE(object);
  EXPECT_EQ(calls, 2);
}

// Buttons stand ahead of a hand whose default ray runs from the origin along z. The tests read
// clicks as a list of ids, so both the order and the repeats can be checked.
struct RaySelection : testing::Test {
  struct Hand : Selection::Manager {};

  // Builds the button from a template, then steps once so that it has been through a frame before
  // the hand aims at it. The id is captured by value because the click comes long after this call.
  RayButton& Make(int id, Vec3 position) {
    const auto assemble = [](SceneObject& object) {
      object.Add<Image>(Colors::Blue);
      object.AddChild("Label").Add<Text>();
      object.Add<BoxCollider>();
      object.Add<RayButton>();
    };
    auto& button = Instantiate<RayButton>({"Button", assemble});
    button.transform().setPosition(position);
    button.onClick().Add([this, id] { clicked.push_back(id); });
    engine.Step();
    return button;
  }
  // One frame of the hand: the ray and the trigger are handled first, and the step then lets the
  // buttons react.
  void Aim(bool trigger, bool allowHighlight = true) {
    hand.Update({}, trigger, allowHighlight);
    engine.Step();
  }

  Testing::TestEngine engine{HardwareKind::Headset};
  Hand& hand = SceneObject::Create("Hand").Add<Hand>();
  std::vector<int> clicked;
};

TEST_F(RaySelection, ClicksTheNearestByPositionOncePerPress) {
  // Button 1 is less deep, but its position is sqrt(40² + 10²) = 41.2 units from the origin
  // against 20 for button 2, and the nearer position wins.
  Make(1, {40, 0, 10});
  RayButton& button = Make(2, {0, 0, 20});
  Aim(false);
  EXPECT_EQ(button.image->color(), Colors::White);
  // The ray meets the front of the box, half a unit before the button's position at 20.
  EXPECT_NEAR(hand.rayHitInfo().point.z, 19.5f, 0.01f);
  Aim(true);
  // The trigger is still held, so this is the same press. No hit is reported meanwhile, and the
  // button returns to the blue it was made with.
  Aim(true);
  EXPECT_FALSE(hand.rayHasHit());
  EXPECT_EQ(button.image->color(), Colors::Blue);
  // A release while highlighting is not allowed does not count, so the next press adds no click.
  // The plain release further down does count.
  Aim(false, false);
  Aim(true);
  EXPECT_THAT(clicked, ElementsAre(2));
  Aim(false);
  Aim(true);
  EXPECT_THAT(clicked, ElementsAre(2, 2));
}

TEST_F(RaySelection, PassesWhatIsFilteredOutTooFarOrTooDeep) {
  RayButton& near = Make(1, {0, 0, 10});
  RayButton& far = Make(2, {0, 0, 317});
  // With a filter in place, the near button is greyed and the ray passes through it. The far one
  // is allowed but lies out of reach.
  RaySelectable::AddToFilter(far);
  Aim(true);
  EXPECT_FALSE(hand.rayHasHit());
  EXPECT_EQ(near.sceneObject().GetInChildren<Text>()->color(), Colors::Grey);

  Destroy(far.sceneObject());
  Destroy(near.sceneObject().Require<BoxCollider>());
  // A collider on a direct child still selects the button, while one on a grandchild does not.
  SceneObject& child = near.sceneObject().AddChild("Child");
  child.AddChild("Grandchild").Add<BoxCollider>();
  engine.Step();
  Aim(true);
  EXPECT_FALSE(hand.rayHasHit());
  child.Add<BoxCollider>();
  Aim(true);
  EXPECT_THAT(clicked, ElementsAre(1));
}

TEST_F(RaySelection, AToggledMemberKeepsItsHighlight) {
  RayButton& button = Make(1, {0, 0, 10});
  // As a member of a collection the button stays toggled on after its press, so taking
  // highlighting away leaves it lit.
  button.Initialise(std::make_shared<ToggleCollection>(), false, &button.pressEvent);
  Aim(true);
  Aim(false, false);
  EXPECT_TRUE(button.isHighlighted());
}

// A touch scene with a red mark in the interface's top left corner.
struct TouchScene {
  // The mark hangs below the rect that is turned with the device, so its place in the picture
  // tells whether the interface follows. The camera gets an orientor of its own, and the last step
  // lets all components start.
  TouchScene(HardwareKind kind, bool gyroscope) : engine(kind) {
    SceneObject& managers = SceneObject::Create("Managers");
    managers.Add<Rotation>();
    if (gyroscope) {
      managers.Add<GyroOrientation>();
    } else {
      managers.Add<AccelerometerOrientation>();
    }
    camera = managers.Add<Camera>();
    managers.Add<ScreenOrientorComponent>().isCamera = true;
    upright = makeRect({}, &SceneObject::Create("Canvas").Add<Canvas>().transform());
    upright->sceneObject().Add<RectTransformOrientorComponent>();
    RectTransform& mark = makeRect({40, 40}, &upright->transform());
    mark.setAnchors({0, 1});
    mark.sceneObject().Add<Image>(Colors::Red);
    engine.Step();
  }

  // Compares the interface and the camera separately with the picture as it is now held: the red
  // mark has to cover the top left corner, and a point above the camera's axis has to lie more
  // than 10 pixels above the middle.
  void ExpectUpright() {
    const Vec2 size = hardware.pictureSize();
    EXPECT_EQ(Rotation::screenSize(), size);
    EXPECT_EQ(Rotation::currentOrientationIsLandscape(), size.x > size.y);
    EXPECT_EQ(engine.Photograph().At(5, 5), Colors::Red);
    EXPECT_LT(hardware.ScreenToPicture(camera->WorldToScreenPoint({0, 1, 10})).y, size.y / 2 - 10);
  }

  Testing::TestEngine engine;
  SimulatedHardware& hardware = engine.device.hardware;
  Ref<Camera> camera;
  Ref<RectTransform> upright;
  int changes = 0;
  // Subscribed before the constructor's body runs, so an unwanted change while the scene is being
  // set up would be counted too.
  Subscription counting =
      OrientationEventHandler::OrientationHasChanged.Subscribe([this](auto) { ++changes; });
};

TEST(Orientation, EveryDeviceEndsUprightWithEitherSensorEvenWhileTheGameIsFrozen) {
  for (const HardwareKind kind : {HardwareKind::Phone, HardwareKind::Tablet}) {
    for (const bool gyroscope : {false, true}) {
      SCOPED_TRACE(testing::Message() << "kind " << int(kind) << ", gyroscope " << gyroscope);
      TouchScene scene(kind, gyroscope);
      Time::setTimeScale(0);
      // Turned and turned again after 0.4 seconds, the device has not been held long enough for
      // the interface to follow.
      scene.hardware.Turn();
      scene.engine.RunFor(0.4f);
      scene.hardware.Turn();
      scene.engine.RunFor(1);
      EXPECT_EQ(scene.changes, 0);

      for (const int turns : {1, 2}) {
        scene.hardware.Turn();
        // After 0.62 seconds the rotation is under way, with the angle between 20 and 70 degrees;
        // 0.2 seconds later it is complete. Looking much earlier or later would miss the middle.
        scene.engine.RunFor(0.62f);
        EXPECT_TRUE(Rotation::isRotating());
        EXPECT_NEAR(std::abs(Rotation::angle()), 45, 25);
        scene.engine.RunFor(0.2f);
        EXPECT_EQ(scene.changes, turns);
        scene.ExpectUpright();
      }
    }
  }
}

TEST(Orientation, AResizeBetweenWideAndTallCountsAsATurn) {
  TouchScene scene(HardwareKind::Tablet, false);
  // The tablet starts wide, so 900 by 500 changes nothing, 500 by 900 counts once, and 400 by 700
  // stays tall. A single step is enough, without the wait that a turn needs.
  for (const auto& [size, changes] : {std::pair{glm::ivec2{900, 500}, 0}, {{500, 900}, 1}, {{400, 700}, 1}}) {
    scene.hardware.Resize(size);
    scene.engine.Step();
    EXPECT_EQ(scene.changes, changes);
    scene.ExpectUpright();
  }
  scene.hardware.Turn();
  scene.engine.RunFor(1);
  EXPECT_EQ(scene.changes, 2);
  scene.ExpectUpright();
}

TEST(Orientation, ALockedInterfaceCatchesUpWhenUnlocked) {
  TouchScene scene(HardwareKind::Phone, false);
  Rotation::SetScreenOrientation(ScreenOrientation::Portrait);
  scene.hardware.Turn();
  scene.engine.RunFor(1);
  EXPECT_EQ(Rotation::angle(), 0);
  Rotation::SetScreenOrientation(ScreenOrientation::AutoRotation);
  // The device has long been held this way, so the interface is upright sooner than after a fresh
  // turn.
  scene.engine.RunFor(0.2f);
  scene.ExpectUpright();
  EXPECT_THROW(Rotation::SetScreenOrientation(ScreenOrientation::Unknown), IndexOutOfRangeError);
}

TEST(Orientation, NothingTurnsInTheEditor) {
  Testing::TestEngine engine;
  // Set before the components are created, as they remove themselves when they find that they run
  // in the editor.
  engine.device.isEditor = true;
  engine.Step();
  const Testing::LogCapture log;
  const Ref manager = SceneObject::Create("Managers").Add<Rotation>();
  const Ref orientor = makeRect({}).sceneObject().Add<RectTransformOrientorComponent>();
  Rotation::SetScreenOrientation(ScreenOrientation::Portrait);
  engine.Step();
  EXPECT_FALSE(manager || orientor || Rotation::isRotating());
  EXPECT_EQ(log.Count("Platform is not mobile."), 2);
}

TEST(Orientation, FlatAndDiagonalDevicesHaveNoRoll) {
  EXPECT_EQ(OrientationEventHandler::determineDeviceOrientation({61, 0, 0}), DeviceOrientation::FaceDown);
  EXPECT_EQ(OrientationEventHandler::determineDeviceOrientation({-61, 0, 0}), DeviceOrientation::FaceUp);
  EXPECT_EQ(OrientationEventHandler::determineDeviceOrientation({0, 0, 45}), DeviceOrientation::Unknown);
}

TEST(Orientation, AScreenIsSwappedInItsPlaceUnlessItIsLeaving) {
  Testing::TestEngine engine;
  const auto assemble = [](SceneObject& object) {
    object.Add<ViewController>();
    object.Add<TransitionController>();
  };
  SceneObject& parent = SceneObject::Create("Parent");
  Ref<SceneObject> screen;
  // The prefab manager is a temporary that is gone after this statement, yet the swaps must go on.
  // The callback stores the new screen, because the old one is destroyed.
  screen =
      OrientationPrefabManager({"Tall", assemble}, {"Wide", assemble})
          .InstantiateForOrientation(
              ScreenOrientation::Unknown, [&](auto&, auto& made) { screen = made; }, &parent.transform());
  // Added after the screen, so a replacement that was merely appended would end up at index 1
  // instead of 0.
  parent.AddChild("Panel");
  OrientationEventHandler::TriggerOrientationHasChanged(ScreenOrientation::LandscapeRight);
  // From one landscape side to the other the prefab stays the same, and the parent keeps two
  // children.
  OrientationEventHandler::TriggerOrientationHasChanged(ScreenOrientation::LandscapeLeft);
  engine.Step();
  EXPECT_EQ(screen->name(), "Wide");
  EXPECT_EQ(screen->transform().siblingIndex(), 0);
  EXPECT_EQ(parent.transform().childCount(), 2);

  screen->Require<ViewController>().Present();
  // The screen is already leaving when the orientation changes, so no replacement is made and the
  // panel alone remains.
  screen->Require<ViewController>().Remove();
  OrientationEventHandler::TriggerOrientationHasChanged(ScreenOrientation::Portrait);
  engine.Step(2);
  EXPECT_EQ(parent.transform().childCount(), 1);
}

TEST(RectFitting, EachComponentGivesItsSize) {
  Testing::TestEngine engine(HardwareKind::Phone);
  SceneObject::Create("Camera").Add<Camera>();
  const float density = Platform::ScreenDPI() / 326;
  Transform& parent = makeRect({300, 300}).transform();
  std::vector<std::pair<RectTransform*, Vec2>> expected;
  // Notes a rect with the size it should have after the step. The list holds pointers, so it may
  // grow while the returned objects are being set up.
  const auto expect = [&](Vec2 before, Vec2 after) -> SceneObject& {
    return expected.emplace_back(&makeRect(before, &parent), after).first->sceneObject();
  };
  const auto doubled = [&](SceneObject& object) -> RetinaScaler& {
    auto& scaler = object.Add<RetinaScaler>();
    // Dividing by the density cancels the screen's own factor, which makes the scale 2 on this
    // device.
    scaler.scaleModificationForPlatform = 2 / density;
    return scaler;
  };
  using Axes = RetinaScaler::ScreenConstraintAxes;
  // A side of 200 doubles to 400 and exceeds the parent's 300, so a constrained axis gets 300 / 2
  // = 150. The rect of 100 by 100 doubles to 200, fits and stays as it is.
  doubled(expect({100, 200}, {150, 150})).screenConstraintAxis = Axes::Both;
  doubled(expect({100, 200}, {150, 200})).screenConstraintAxis = Axes::Horizontal;
  doubled(expect({100, 100}, {100, 100})).screenConstraintAxis = Axes::Both;
  doubled(expect({0, 400}, {150, 150})).screenConstraintAxis = Axes::Both;  // No width, yet a finite one.
  doubled(expect({100, 200}, {150, 200})).transform().rectTransform()->setAnchors({0, 0}, {1, 0});
  expect({1000, 50}, {300 / density + 2, 52}).Add<RectFitter>().fitType = RectFitter::FitTypes::Clamp;
  expect({10, 10}, Vec2{300 / density + 2}).Add<RectFitter>().fitType = RectFitter::FitTypes::Expand;
  // A limit of 0 is taken literally: the height becomes 0 rather than remaining free.
  expect({400, 100}, {300, 0}).Add<RectSizeConstraint>().sizeConstraint = {300, 0};
  expect({100, 100}, {200, 100}).Add<ScaleRectWithScreen>().referenceResolutionX = 207;
  RetinaScaler& distant = doubled(makeRect({1, 1}).sceneObject());
  distant.is3D = true;
  distant.transform().setPosition({0, 0, 100});
  engine.Step();

  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_LT(Length(expected[i].first->size() - expected[i].second), 0.01f) << "case " << i;
  }
  EXPECT_NEAR(expected[0].first->transform().localScale().x, 2, 1e-4f);
  // In 3D the scale grows with the distance to keep the apparent size: 2 * 100 * 0.075 degrees in
  // radians is about 0.262.
  EXPECT_NEAR(distant.transform().localScale().x, 2 * 100 * (60.0f / 800) * kfDegToRad, 1e-3f);
}

}  // namespace
