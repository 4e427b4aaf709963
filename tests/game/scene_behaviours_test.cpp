// The small components that scenes use for presentation.

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/scene_behaviours/posing.h"
#include "game/scene_behaviours/screen_fade.h"
#include "game/scene_behaviours/triggers.h"
#include "support/test_engine.h"

namespace Zorvane {
namespace {

// The engine is a base class, so it exists before the camera and the object are made, and tests
// can call Step and RunFor directly.
struct SceneBehaviours : testing::Test, Testing::TestEngine {
  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  SceneObject& object = SceneObject::Create("Object");
};

TEST_F(SceneBehaviours, ScreenFadeCoversThePictureOnlyWhileItRuns) {
  using enum ScreenFade::FadeType;
  // On a white ground, the red channel of one pixel tells how much of the picture the fade lets
  // through.
  RenderSettings::background = Colors::White;
  const auto brightness = [&] { return Photograph().At(100, 100).r; };
  auto& fade = camera.sceneObject().Add<ScreenFade>();
  std::vector<ScreenFade::FadeType> ended;
  fade.FadeChanged.Add([&](SceneObject&, ScreenFade::FadeType type) { ended.push_back(type); });

  // Adding the component is enough to start a fade in from black. Brightness rises evenly over 2
  // seconds: 0.5 / 2 = 0.25, and the further 1.6 seconds go past the end.
  EXPECT_NEAR(brightness(), 0, 0.03f);
  RunFor(0.5f);
  EXPECT_NEAR(brightness(), 0.25f, 0.03f);
  RunFor(1.6f);
  EXPECT_FALSE(fade.Fading());
  EXPECT_EQ(brightness(), 1);

  fade.Fade(Out);
  EXPECT_NEAR(brightness(), 1, 0.03f);  // It darkens from clear, with no dark frame first.
  RunFor(0.5f);
  EXPECT_NEAR(brightness(), 0.75f, 0.03f);
  RunFor(1.6f);
  // The cover comes off when a fade out ends, too, so the picture is bright again and not left
  // black.
  EXPECT_EQ(brightness(), 1);
  EXPECT_THAT(ended, testing::ElementsAre(In, Out));

  // Enabling the component again starts a new fade in without a call to Fade.
  fade.setEnabled(false);
  fade.setEnabled(true);
  EXPECT_NEAR(brightness(), 0, 0.03f);
}

TEST_F(SceneBehaviours, SizeAsFractionKeepsItsAngleOnTheChosenAxes) {
  object.transform().setLocalScale(5);
  object.Add<SizeAsFraction>().SetProperties(0.5f, true, false, true);
  for (const float distance : {3.0f, 40.0f}) {
    // The factors 0.6 and 0.8 form a unit vector, so the object is exactly distance away from the
    // camera at the origin, though not straight ahead.
    object.transform().setLocalPosition({0, 0.6f * distance, 0.8f * distance});
    Step();
    const Vec3 scale = object.transform().localScale();
    // An object of width s at distance d spans 2 * atan(s / 2 / d), which must be half the field
    // of view. The y axis was left out, so it keeps its 5.
    EXPECT_NEAR(2 * std::atan(scale.x / 2 / distance) * kfRadToDeg, camera.fieldOfView / 2, 0.01f);
    EXPECT_EQ(scale, Vec3(scale.x, 5, scale.x));
  }
  // At the camera itself the distance is zero, and the scale stops at a tiny positive value
  // instead of reaching zero.
  object.transform().setLocalPosition({});
  Step();
  EXPECT_EQ(object.transform().localScale(), Vec3(1e-7f, 5, 1e-7f));
}

TEST_F(SceneBehaviours, ATextFacesTheCameraUprightAndUnmirrored) {
  // With the camera at the origin, the position is also the direction from the camera to the text.
  // The text's forward axis points away from the viewer, and its right axis stays level: up x (4,
  // 3, -2) = (-2, 0, -4), which has no y part.
  const Vec3 place{4, 3, -2};
  object.transform().setLocalPosition(place);
  object.Add<TextFacingCamera>();
  Step();
  EXPECT_LT(AngleBetween(object.transform().forward(), place), 0.1f);
  EXPECT_LT(AngleBetween(object.transform().right(), Cross(kvUp, place)), 0.1f);
}

TEST_F(SceneBehaviours, RotationSpinsAboutItsOwnAxesInGameTime) {
  object.transform().setLocalRotation(Euler(0, 0, 90));
  object.Add<Rotation>().rotation = {0, 90, 0};
  // Two seconds at half speed are one second of game time, hence a turn of 90 degrees. The object
  // lies on its side, so turning about its own y axis lifts forward to world up. About the world's
  // y axis, forward would stay level.
  Time::setTimeScale(0.5f);
  RunFor(2);
  EXPECT_LT(AngleBetween(object.transform().forward(), kvUp), 0.5f);
}

TEST_F(SceneBehaviours, TheKeySShowsTheMenuForGood) {
  const auto& animator = object.Add<Animator>();
  object.Add<ShowMenu>();
  Step();
  EXPECT_FALSE(animator.GetBool("ShowMenu"));
  // Letting go of the key must not hide the menu again.
  for (const bool held : {true, false, true}) {
    device.hardware.SetKey(Key::S, held);
    Step();
    EXPECT_TRUE(animator.GetBool("ShowMenu"));
  }
}

TEST_F(SceneBehaviours, PodiumSoundsOverlapAndAnAbsentClipChangesNothing) {
  constexpr const char *ksShot = "Audio/Facility/map_unfold", *ksLoop = "Audio/Facility/map_hum";
  auto& podium = object.Add<PlayPodiumAudios>();
  podium.audiosource = object.Add<AudioSource>();
  podium.loopedAudioSource = object.Add<AudioSource>();
  // Both sounds are started twice. The shots overlap and are listed twice, while the loop is
  // replaced and listed once. The null clips that follow must not stop what is playing.
  for (int i = 0; i < 2; ++i) {
    podium.PlaySound(AudioClip::Load(ksShot));
    podium.PlayLoopSound(AudioClip::Load(ksLoop));
  }
  podium.PlaySound(nullptr);
  podium.PlayLoopSound(nullptr);
  Step();
  EXPECT_THAT(Engine::Audio::playingPaths(), testing::UnorderedElementsAre(ksShot, ksShot, ksLoop));
}

TEST_F(SceneBehaviours, TheLauncherSpraysWhileHeldAndSplattersWhereItHits) {
  auto& launcher = object.Add<ParticleLauncher>();
  launcher.particleLauncher = object.Add<ParticleSystem>();
  launcher.splatterParticles = SceneObject::Create("Splatter").Add<ParticleSystem>();
  launcher.particleColorGradient.keys = {{0, Colors::Red}, {1, Colors::Blue}};
  // Five frames pass in each phase but the button is held in just one, so five particles mean one
  // for each held frame.
  for (const bool held : {false, true, false}) {
    device.hardware.SetPressed(held);
    Step(5);
  }
  EXPECT_EQ(launcher.particleLauncher->particleCount(), 5);
  const Color colour = launcher.particleLauncher->startColor;
  // Anywhere between red and blue, the two channels add up to 1, so the check holds whatever point
  // of the gradient was picked.
  EXPECT_FLOAT_EQ(colour.r + colour.b, 1);

  launcher.EmitAtLocation({.intersection = {1, 2, 3}, .normal = kvRight});
  EXPECT_EQ(launcher.splatterParticles->particleCount(), 1);
  EXPECT_EQ(launcher.splatterParticles->transform().position(), Vec3(1, 2, 3));
  EXPECT_LT(AngleBetween(launcher.splatterParticles->transform().forward(), kvRight), 0.1f);
}

TEST_F(SceneBehaviours, SelectionFadeOutStopsAtClear) {
  auto& overlay = object.Add<SelectionFadeOut>();
  overlay.fadespeed = 36;
  Step();
  overlay.FadeOut();
  EXPECT_NEAR(overlay.alpha, 0.4f, 1e-4f);
  // The second call must end at exactly 0, compared without tolerance, so alpha neither turns
  // negative nor keeps a trace.
  overlay.FadeOut();
  EXPECT_EQ(overlay.alpha, 0);
}

}  // namespace
}  // namespace Zorvane
