/*
 * Runs the screen fader and the audio fades on a scripted engine and checks what they leave
 * behind: darkness, callbacks, the playing clip and the volume. The audio fades run as routines of
 * the audio source, and time passes only while the engine is stepped, so a check usually follows a
 * run of chosen length. Fading out and crossing have one shared flag each, which a change of scene
 * has to clear.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/core/scenes.h"
#include "support/test_engine.h"
#include "toolkit/fade/audio_fade.h"
#include "toolkit/fade/fader.h"

namespace Common {
namespace {

using testing::ElementsAre;
using Testing::TestEngine;

constexpr const char* ksHelium = "Audio/Elements/He_Desc";
constexpr const char* ksLithium = "Audio/Elements/Li_Desc";
constexpr const char* ksBoron = "Audio/Elements/B_Desc";

AudioSource& speaking(float volume) {
  auto& source = SceneObject::Create("Narrator").Add<AudioSource>(AudioClip::Load(ksHelium));
  source.volume = volume;
  source.Play();
  return source;
}

TEST(Fader, FadesInAtTheStartAndCallsBackAfterEachClipInGameTime) {
  TestEngine engine;
  EXPECT_FALSE(Fader::Instance());
  float darkness = -1;
  SceneObject& object = SceneObject::Create("Fader");
  auto& animation = object.Add<Animation>();
  // Both clips derive darkness from their own time: the way in ends at 1 - 1 = 0 after one second,
  // the way out at 2 * 0.5 = 1 after half a second.
  animation.AddClip({"FadeIn", 1, [&](float time) { darkness = 1 - time; }});
  animation.AddClip({"FadeOut", 0.5f, [&](float time) { darkness = 2 * time; }});
  object.Add<Fader>().fadeAnimation = animation;
  engine.RunFor(1.1f);
  EXPECT_EQ(darkness, 0);

  std::vector<float> seen;
  const auto note = [&] { seen.push_back(darkness); };
  Fader::Instance()->FadeOutAndIn(note, note);
  // With game time stopped, two real seconds bring no callback. The 1.6 seconds that follow cover
  // both clips, 0.5 + 1.
  Time::setTimeScale(0);
  engine.RunFor(2);
  EXPECT_TRUE(seen.empty());
  Time::setTimeScale(1);
  engine.RunFor(1.6f);
  EXPECT_THAT(seen, ElementsAre(testing::FloatNear(1, 1e-3f), testing::FloatNear(0, 1e-3f)));
}

TEST(AudioFade, OutFallsEvenlyKeepsACrossFadeOutAndRestoresTheVolume) {
  TestEngine engine;
  AudioSource& source = speaking(0.8f);
  source.StartRoutine(AudioFade::Out(source, 1));
  engine.RunFor(0.5f);
  EXPECT_NEAR(source.volume, 0.4, 0.02);
  // Turned away because the fade out is still running: the source stops as planned and gets back
  // its exact 0.8.
  source.StartRoutine(AudioFade::Cross(source, 0.1f, ksLithium));
  engine.RunFor(0.6f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.volume, 0.8f);
}

TEST(AudioFade, CrossKeepsAFadeOutOutAndCallsBackWhenTheNewClipEnds) {
  TestEngine engine;
  AudioSource& source = speaking(0.8f);
  double finished = 0;
  source.StartRoutine(AudioFade::Cross(source, 0.5f, ksLithium, [&] { return ++finished; }));
  source.StartRoutine(AudioFade::Out(source, 1));
  engine.RunFor(0.4f + AudioClip::Load(ksLithium)->length());
  EXPECT_THAT(Audio::playingPaths(), ElementsAre(ksLithium));
  EXPECT_EQ(source.volume, 1);
  EXPECT_EQ(finished, 0);
  engine.RunFor(0.2f);
  EXPECT_EQ(finished, 1);
}

TEST(AudioFade, OverlappingFadesEndOnTheLastClipAndTheFirstVolume) {
  TestEngine engine;
  AudioSource& source = speaking(1);
  source.StartRoutine(AudioFade::Cross(source, 0.5f, ksLithium));
  engine.RunFor(0.4f);
  // The first cross fade has 0.1 seconds left here, so the two overlap and the later clip must
  // win.
  source.StartRoutine(AudioFade::Cross(source, 0.5f, ksBoron));
  engine.RunFor(0.2f);
  EXPECT_THAT(Audio::playingPaths(), ElementsAre(ksBoron));

  source.StartRoutine(AudioFade::Out(source, 0.5f));
  engine.RunFor(0.4f);
  source.StartRoutine(AudioFade::Out(source, 0.5f));
  engine.RunFor(0.2f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.volume, 1);
}

TEST(AudioFade, ASceneChangeMidFadeLeavesNarrationWorking) {
  TestEngine engine;
  Scenes::Register("Next", [] {});
  // Each round starts with a new narrator, as the scene change takes the old one away in the
  // middle of its fade.
  for (const bool crossing : {false, true}) {
    AudioSource& old = speaking(1);
    old.StartRoutine(crossing ? AudioFade::Cross(old, 1, ksLithium) : AudioFade::Out(old, 1));
    EXPECT_TRUE(crossing ? AudioFade::isCrossing : AudioFade::isOuting);
    Scenes::Load("Next");
    engine.Step();
    EXPECT_FALSE(AudioFade::isCrossing || AudioFade::isOuting);
  }
}

}  // namespace
}  // namespace Common
