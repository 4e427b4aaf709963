/*
 * Tests sound by what comes out of the mixer as well as by what the sources say of themselves. A
 * Studio steps the engine with loopback output and collects the mix, which is then compared with
 * the decoded file by dot products. This tells how loudly a given clip is heard even while others
 * sound. Tests that need no samples use a plain TestEngine and look at playing paths and times.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/decoder.h"
#include "engine/render/camera.h"
#include "engine/resources/asset_folder.h"
#include "support/test_engine.h"

namespace Engine {
namespace {

using Samples = std::vector<float>;
using Testing::TestEngine;

constexpr const char* ksShortEffect = "Audio/Game/electron_pass_1";
constexpr const char* ksLongEffect = "Audio/Game/ambience";
constexpr const char* ksSpeech = "Audio/Elements/He_Desc";
constexpr const char* ksOtherSpeech = "Audio/Elements/Li_Desc";

AudioSource& sourceOf(const char* path) {
  return SceneObject::Create("Source").Add<AudioSource>(AudioClip::Load(path));
}

// Loopback output makes the mix of each step readable through Audio::lastMix.
struct Studio : TestEngine {
  Studio() : TestEngine(HardwareKind::Tablet, Audio::Output::Loopback) {}

  // One channel: 0 is the left.
  Samples Record(float seconds, size_t channel = 0) {
    Samples heard;
    // The length is rounded to whole frames, so a recording can be slightly shorter or longer than
    // asked.
    for (long frame = std::lround(seconds / device.frameSeconds); frame > 0; --frame) {
      Step();
      // The two channels alternate in the mix, so steps of two stay on the chosen one.
      for (size_t i = channel; i < Audio::lastMix().size(); i += 2) heard.push_back(Audio::lastMix()[i]);
    }
    return heard;
  }
};

double dot(std::span<const float> a, std::span<const float> b) {
  double sum = 0;
  // The shorter of the two sets the length.
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) sum += double(a[i]) * b[i];
  return sum;
}

// This is the root mean square. The recording must not be empty, or it would divide by zero.
double loudness(const Samples& samples) { return std::sqrt(dot(samples, samples) / double(samples.size())); }

// The left channel as the file holds it, repeated to that length.
Samples fileSamples(const char* path, size_t count) {
  Decoder decoder(AudioClip::Load(path)->file());
  // With equal rates, samples of the file and of the mix can be compared one to one.
  EXPECT_EQ(decoder.sampleRate(), Audio::kiLoopbackRate);
  Samples all(decoder.sampleCount()), left;
  decoder.Read(all);
  // Wrapping at the full size leads back to a left sample. In a stereo file of 3 frames, which has
  // 6 values, i = 4 gives 8 % 6 = 2, the left of the second frame.
  for (size_t i = 0; i < count; ++i) left.push_back(all[i * size_t(decoder.channels()) % all.size()]);
  return left;
}

// How strongly the clip, played from the recording's start, is heard in the recording from a moment on.
double shareOf(const char* path, const Samples& heard, float fromSeconds = 0) {
  const Samples file = fileSamples(path, heard.size());
  const auto skipped = size_t(fromSeconds * Audio::kiLoopbackRate);
  const auto part = std::span(file).subspan(skipped);
  // If the recording is k times the clip plus unrelated sound, the unrelated part nearly cancels
  // out and the quotient is about k. A clip that is not heard gives about 0.
  return dot(part, std::span(heard).subspan(skipped)) / dot(part, part);
}

// Sources that start between frames are heard from their first sample in the next.
TEST(Sound, DecodedAndStreamedClipsComeOutWholeAndLoopWithoutAGap) {
  Studio studio;
  for (const char* path : {ksShortEffect, ksLongEffect, ksSpeech}) {
    AudioSource& source = sourceOf(path);
    source.loop = true;
    source.Play();
    // A recording of 2.2 lengths crosses the join of the loop twice.
    const Samples heard = studio.Record(source.clip->length() * 2.2f);
    const Samples file = fileSamples(path, heard.size());
    // This likeness does not depend on volume. A gap at a join would shift all that follows
    // against the file and pull it down.
    EXPECT_GT(dot(heard, file) / std::sqrt(dot(heard, heard) * dot(file, file)), 0.99) << path;
    EXPECT_TRUE(source.isPlaying());
    Destroy(source.sceneObject());
    // The sound gets a moment to die away before complete silence is demanded.
    studio.RunFor(0.1f);
    EXPECT_EQ(loudness(studio.Record(0.2f)), 0);
  }
}

TEST(Sound, PlayingFollowsRealTimeAndPitchWithoutAnyDevice) {
  TestEngine engine;
  // With game time standing still, progress can only come from real time.
  Time::setTimeScale(0);
  AudioSource& source = sourceOf(ksSpeech);
  const float length = source.clip->length();
  source.pitch = 2;
  source.setTime(1);
  source.PlayDelayed(1.5f);
  source.PlayOneShot(AudioClip::Load(ksShortEffect));
  // A source counts as playing during its delay too.
  EXPECT_THAT(Audio::playingPaths(), testing::ElementsAre(ksSpeech, ksShortEffect));
  // After the delay, the rest of the clip from second 1 takes half its length at pitch 2. Stopping
  // 0.05 s early leaves 0.1 s of the clip, as checked below.
  engine.RunFor(1.5f + (length - 1) / 2 - 0.05f);
  EXPECT_THAT(Audio::playingPaths(), testing::ElementsAre(ksSpeech));
  EXPECT_NEAR(source.time(), length - 0.1f, 0.04);
  engine.RunFor(0.1f);
  EXPECT_FALSE(source.isPlaying());

  source.playOnEnable = true;
  source.sceneObject().SetActive(false);
  // Play has no effect on an inactive object; playOnEnable then starts the source on activation.
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  source.sceneObject().SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  source.setEnabled(false);
  EXPECT_FALSE(source.isPlaying());
}

TEST(Sound, DelayPitchZeroVolumeAndPositionAreHeard) {
  Studio studio;
  // The camera looks along the world's right, which puts the world's forward on its left.
  SceneObject::Create("Camera").Add<Camera>().transform().setRotation(Euler(0, 90, 0));
  AudioSource& source = sourceOf(ksShortEffect);
  source.loop = true;
  source.PlayDelayed(0.5f);
  // The recording ends 0.05 s before the delay does.
  EXPECT_EQ(loudness(studio.Record(0.45f)), 0);
  studio.RunFor(0.1f);
  const auto lap = [&](size_t channel = 0) {
    // A change of settings gets 0.1 s to settle. Recording one whole length of the loop then
    // covers the same samples wherever it begins, so laps can be compared.
    studio.RunFor(0.1f);
    return loudness(studio.Record(source.clip->length(), channel));
  };
  const double full = lap();
  EXPECT_GT(full, 0.001);
  source.volume = 0.25f;
  EXPECT_NEAR(lap() / full, 0.25, 0.02);

  // Pitch 0 holds the source at its place instead of ending it.
  source.pitch = 0;
  const float pausedAt = source.time();
  EXPECT_EQ(lap(), 0);
  EXPECT_EQ(source.time(), pausedAt);

  source.pitch = 1;
  source.isPositioned = true;
  source.transform().setPosition(kvForward * 80.0f);
  // At 80 to the left of the listener, the left channel must be clearly the louder.
  EXPECT_GT(lap(0), 3 * lap(1));
}

TEST(Sound, SpeechLowersEffectsAndTheLaterVoiceWins) {
  Studio studio;
  AudioSource &effect = sourceOf(ksLongEffect), &first = sourceOf(ksSpeech),
              &second = sourceOf(ksOtherSpeech);
  effect.Play();
  // Measured from 0.5 s on, in both recordings, so that the gradual lowering at the start does not
  // count.
  const double alone = shareOf(ksLongEffect, studio.Record(3), 0.5f);
  // The effect is started anew because shareOf expects the clip to begin with the recording. The
  // pause lets the old sound die away first.
  effect.Stop();
  studio.RunFor(0.5f);

  effect.Play();
  first.Play();
  second.Play();
  const Samples heard = studio.Record(3);
  // The effect keeps between 0.4 and 0.7 of what it had alone.
  EXPECT_NEAR(shareOf(ksLongEffect, heard, 0.5f) / alone, 0.55, 0.15);
  EXPECT_NEAR(shareOf(ksSpeech, heard), 0, 0.05);
  EXPECT_GT(shareOf(ksOtherSpeech, heard), 0.4);
  // The voice that lost is silent, yet its source runs on.
  EXPECT_TRUE(first.isPlaying());
}

TEST(Sound, ASentenceCutShortByAShortOneDoesNotComeBackInItsMiddle) {
  Studio studio;
  const char* name = "Audio/Elements/He_Name";
  AudioSource &sentence = sourceOf(ksSpeech), &word = sourceOf(name);
  sentence.Play();
  word.Play();
  const float wordEnds = word.clip->length();
  // The recording goes on for 1.5 s after the word, time enough for the sentence to return if it
  // could.
  const Samples heard = studio.Record(wordEnds + 1.5f);
  const auto wordSamples = size_t(wordEnds * Audio::kiLoopbackRate);
  EXPECT_GT(shareOf(name, Samples(heard.begin(), heard.begin() + ptrdiff_t(wordSamples))), 0.4);
  // The first 0.3 s after the word are left out. The sentence is still playing then, but must stay
  // unheard.
  EXPECT_NEAR(shareOf(ksSpeech, heard, wordEnds + 0.3f), 0, 0.05);
  EXPECT_TRUE(sentence.isPlaying());
}

TEST(Sound, StoppingDoesNotClick) {
  Studio studio;
  AudioSource& source = sourceOf(ksLongEffect);
  // Finds the largest jump between neighbouring samples. `before` is the sample ahead of the
  // first, so the seam between two recordings is measured as well: 0.1 followed by 0.3 and 0.2
  // gives 0.2.
  const auto steepest = [](const Samples& samples, float before) {
    float most = 0;
    for (const float sample : samples)
      most = std::max(most, std::abs(sample - std::exchange(before, sample)));
    return most;
  };
  // The eight rounds stop after 0.5 to 1.2 s and so cut the wave at different heights.
  for (int round = 0; round < 8; ++round) {
    source.Play();
    const Samples sounding = studio.Record(0.5f + 0.1f * float(round));
    source.Stop();
    // Passing the last sounding sample includes the moment of the stop, where a click would show
    // as a jump steeper than those of the clip itself.
    EXPECT_LE(steepest(studio.Record(0.3f), sounding.back()), 1.2f * steepest(sounding, sounding.front()));
  }
}

TEST(Sound, MissingAndDamagedClipsPlayNothingAndStopNothing) {
  const Testing::TempFolder assets;
  const std::string whole = AssetFolder::Read(std::string(ksSpeech) + ".opus").value();
  std::string holed = whole;
  // The damage starts in the middle, so the beginning still decodes. The file must have at least
  // 3000 bytes after that point.
  std::fill_n(holed.begin() + std::ssize(whole) / 2, 3000, 'x');
  const std::pair<const char*, std::string> files[] = {{"whole", whole},
                                                       {"empty", ""},
                                                       {"text", "not a sound"},
                                                       {"cut", whole.substr(0, whole.size() / 2)},
                                                       {"holed", holed}};
  for (const auto& [name, bytes] : files) std::ofstream(assets.path() + "/" + name + ".opus") << bytes;
  Studio studio;
  AssetFolder::setPath(assets.path());
  const Testing::LogCapture log;

  AudioSource& source = sourceOf("whole");
  source.Play();
  // Three loads of the same path, here and in the two lines below, may log it only once.
  for (const char* path : {"absent", "empty", "text", "../whole"}) {
    EXPECT_TRUE(AudioClip::Load(path)->isSilent());
    source.PlayOneShot(AudioClip::Load(path));
    sourceOf(path).Play();
    EXPECT_EQ(log.Count(path), 1);
  }
  source.PlayOneShot(nullptr);
  // The sound that was already playing is the only one left, so none of the failures stopped or
  // joined it.
  EXPECT_THAT(Audio::playingPaths(), testing::ElementsAre("whole"));
  EXPECT_GT(loudness(studio.Record(1)), 0.001);

  for (const char* path : {"cut", "holed"}) sourceOf(path).Play();
  // Damage met on the way must not leave a source playing for ever: one second after the full
  // length all have ended.
  studio.RunFor(source.clip->length() + 1);
  EXPECT_TRUE(Audio::playingPaths().empty());

  // What was read from one folder is not heard from the next.
  AssetFolder::setPath({});
  // The clip loaded earlier under this name must not be handed out again once the folder has
  // changed.
  EXPECT_TRUE(AudioClip::Load("whole")->isSilent());
  EXPECT_FALSE(AudioClip::Load(ksSpeech)->isSilent());
}

// The sound libraries keep quiet about the devices that they try; only the game says, once, that there is
// none.
TEST(Sound, OpeningTheSpeakersSaysAtMostThatThereAreNone) {
  // Capturing spans the whole life of the engine, so messages from opening and from closing the
  // output are both caught.
  testing::internal::CaptureStderr();
  {
    TestEngine engine(HardwareKind::Tablet, Audio::Output::Speakers);
    AudioSource& source = sourceOf(ksSpeech);
    source.volume = 0;
    source.Play();
    for (int i = 0; i < 30; ++i) {
      engine.Step();
      // Gives a real device time to run alongside.
      std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    // The 30 steps add up to 0.5 s although the sleeps ask for only 0.3: the position follows the
    // engine's frames, not the wall clock.
    EXPECT_NEAR(source.time(), 0.5, 0.001);
  }
  // Either outcome passes, since the machine may or may not have a sound device. Anything beyond
  // the one line fails.
  EXPECT_THAT(
      testing::internal::GetCapturedStderr(),
      testing::AnyOf("", testing::MatchesRegex("zorvane: no sound: [^\n]+; the game plays on silent\n")));
}

}  // namespace
}  // namespace Engine
