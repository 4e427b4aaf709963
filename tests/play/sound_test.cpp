// What reaches the loudspeakers while the game is played.

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/decoder.h"
#include "play/touch_player.h"

namespace Zorvane {
namespace {

using Samples = std::vector<float>;

constexpr size_t kiRate = Engine::Audio::kiLoopbackRate;

// How like a second of the clip the recording is, from 0 to 1, at the best delay up to a twentieth of a
// second.
double likeness(const Samples& heard, std::string_view clipPath) {
  Samples clip(2 * kiRate);
  Decoder(AudioClip::Load(clipPath)->file()).Read(clip);
  double best = 0;
  for (size_t delay = 0; delay < kiRate / 20; ++delay) {
    double both = 0, ofClip = 0, ofHeard = 0;
    for (size_t i = kiRate; i < clip.size(); i += 8) {
      both += clip[i] * heard.at(i + delay);
      ofClip += clip[i] * clip[i];
      ofHeard += heard[i + delay] * heard[i + delay];
    }
    best = std::max(best, both / std::sqrt(ofClip * ofHeard));
  }
  return best;
}

TEST(Mix, ADiscoveryIsNarratedAboveEverythingElse) {
  constexpr std::string_view ksHelium = "Audio/Elements/He_Desc";
  using enum TouchPlayer::Kind;
  TouchPlayer player({HardwareKind::Tablet}, {}, RunOptions::Sound::Loopback);
  player.Add({Neutron, Proton, Neutron});
  player.Click("ElectronBucket");
  player.WaitUntil("the narration", [&] { return player.Hears(ksHelium); });

  Samples left;
  float peak = 0;
  for (; left.size() < 3 * kiRate; player.Step()) {
    const auto mix = Engine::Audio::lastMix();
    ASSERT_FALSE(mix.empty());
    for (size_t i = 0; i < mix.size(); i += 2) left.push_back(mix[i]);
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
  }
  EXPECT_GT(likeness(left, ksHelium), 0.8);
  EXPECT_LT(likeness(left, "Audio/Elements/Li_Desc"), 0.4);
  EXPECT_GT(peak, 0.2f);
  EXPECT_LT(peak, 1);
}

}  // namespace
}  // namespace Zorvane
