#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>

namespace Engine {
namespace {

constexpr size_t kiMostVoices = 64;
constexpr float kfLongestDecodedClip = 2.5f;  // Seconds.

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void Mixer::HushLibraries() {
  // What the user has set stays. JACK and PortAudio cannot be hushed, and reach nothing that the others do
  // not.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  setenv("ALSOFT_DRIVERS", "-jack,-port,", 0);
}

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
  // Stays loaded, or it would forget the handler.
  if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY)) {
    using SetHandler = int (*)(decltype(&ignoreAlsaError));
    if (void* set = dlsym(alsa, "snd_lib_error_set_handler"))
      reinterpret_cast<SetHandler>(set)(ignoreAlsaError);
  }
  return open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int sampleRate) {
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               sampleRate,
                               0};
  std::unique_ptr<Mixer> mixer = open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
  if (mixer) mixer->miLoopbackRate = sampleRate;
  return mixer;
}

std::unique_ptr<Mixer> Mixer::open(void* opened, const int* attributes) {
  auto* device = static_cast<ALCdevice*>(opened);
  if (!device) return nullptr;
  auto mixer = std::make_unique<Mixer>();
  mixer->mDevice.reset(device, alcCloseDevice);
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) return nullptr;
  mixer->mContext.reset(context, [](ALCcontext* old) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(old);
  });
  alcMakeContextCurrent(context);
  return mixer;
}

Voice* Mixer::Start(const AudioClip& clip, double fromSeconds) {
  Voice* voice = freeVoice();
  if (!voice) return nullptr;
  if (clip.isSpoken() || clip.length() > kfLongestDecodedClip) {
    voice->Stream(Decoder(clip.file()), fromSeconds);
  } else {
    voice->Play(decoded(clip), fromSeconds);
  }
  return voice;
}

Voice* Mixer::freeVoice() {
  if (const auto idle = std::ranges::find_if(maVoices, &Voice::isFree); idle != maVoices.end()) return &*idle;
  return maVoices.size() < kiMostVoices ? &maVoices.emplace_back() : nullptr;
}

const SoundBuffer& Mixer::decoded(const AudioClip& clip) {
  const auto [entry, isNew] = maDecoded.try_emplace(clip.path());
  if (isNew) {
    Decoder decoder(clip.file());
    std::vector<float> samples(decoder.sampleCount());
    entry->second.Fill(decoder.Read(samples), decoder);
  }
  return entry->second;
}

std::span<const float> Mixer::Update(float seconds) {
  for (Voice& voice : maVoices) voice.Update(seconds);
  if (miLoopbackRate == 0) return {};

  mdFramesOwed += double(seconds) * miLoopbackRate;
  const auto frames = ALCsizei(mdFramesOwed);
  mdFramesOwed -= frames;
  maMix.resize(2 * size_t(frames));
  if (frames > 0) alcRenderSamplesSOFT(static_cast<ALCdevice*>(mDevice.get()), maMix.data(), frames);
  return maMix;
}

}  // namespace Engine
