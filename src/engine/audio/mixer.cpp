#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace Engine {
namespace {

constexpr size_t kiMostVoices = 64;
// Seconds. A quick clip is decoded within the frame. A loop is kept because OpenAL allocates for every chunk
// of a stream, and would do so for ever.
constexpr float kfLongestQuickClip = 0.5f;
constexpr float kfLongestKeptLoop = 60;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The drivers that the user chose, read before HushLibraries first sets its own; empty if they chose none.
const std::string& usersDrivers() {
  static const std::string drivers = [] {
    const char* chosen = std::getenv("ALSOFT_DRIVERS");
    return std::string(chosen ? chosen : "");
  }();
  return drivers;
}

}  // namespace

void Mixer::HushLibraries() {
  usersDrivers();
  // What the user has set stays. JACK and PortAudio cannot be hushed, and reach nothing that the others do
  // not.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  setenv("ALSOFT_DRIVERS", "-jack,-port,", 0);
}

Mixer::Speakers Mixer::OpenSpeakers() {
  // Stays loaded, or it would forget the handler.
  if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY)) {
    using SetHandler = int (*)(decltype(&ignoreAlsaError));
    if (void* set = dlsym(alsa, "snd_lib_error_set_handler"))
      reinterpret_cast<SetHandler>(set)(ignoreAlsaError);
  }
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    if (usersDrivers().empty()) return {nullptr, "OpenAL finds no sound device"};
    return {nullptr, fmt::format("OpenAL finds no sound device (ALSOFT_DRIVERS is \"{}\")", usersDrivers())};
  }
  const char* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  const std::string deviceName = name ? name : "";
  std::unique_ptr<Mixer> mixer = open(device, nullptr);
  if (!mixer) return {nullptr, fmt::format("the sound device \"{}\" cannot play", deviceName)};
  return {std::move(mixer), ""};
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

Voice* Mixer::Start(const AudioClip& clip, double fromSeconds, bool loops) {
  Voice* voice = freeVoice();
  if (!voice) return nullptr;
  if (clip.isSpoken() || clip.length() > (loops ? kfLongestKeptLoop : kfLongestQuickClip)) {
    voice->Stream(Decoder(clip.file()), fromSeconds);
    return voice;
  }
  const SoundBuffer* whole = decoded(clip);
  if (!whole) return nullptr;
  voice->Play(*whole, fromSeconds);
  return voice;
}

Voice* Mixer::freeVoice() {
  if (const auto idle = std::ranges::find_if(maVoices, &Voice::isFree); idle != maVoices.end()) return &*idle;
  return maVoices.size() < kiMostVoices ? &maVoices.emplace_back() : nullptr;
}

const SoundBuffer* Mixer::decoded(const AudioClip& clip) {
  const auto [entry, isNew] = maDecoded.try_emplace(clip.path(), clip.file());
  KeptClip& kept = entry->second;
  if (isNew) {
    // A loopback mix must not depend on how quick another thread is.
    const bool atOnce = clip.length() <= kfLongestQuickClip || miLoopbackRate != 0;
    kept.samples = std::async(atOnce ? std::launch::deferred : std::launch::async, [&decoder = kept.decoder] {
      std::vector<float> samples(decoder.sampleCount());
      samples.resize(decoder.Read(samples).size());
      return samples;
    });
  }
  if (kept.samples.valid()) {
    if (kept.samples.wait_for(std::chrono::seconds{0}) == std::future_status::timeout) return nullptr;
    kept.buffer.Fill(kept.samples.get(), kept.decoder);
  }
  return &kept.buffer;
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
