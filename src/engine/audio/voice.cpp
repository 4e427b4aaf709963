#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace Engine {
namespace {

constexpr size_t kiChunkFrames = 2048;
constexpr int kiMostChunksPerFrame = 4;  // More sound than the longest frame needs.
constexpr float kfSlowestSpeed = 0.01f;
// OpenAL glides to a new gain over one block of its output. A muted voice is kept until that has surely
// passed.
constexpr float kfFadeOutSeconds = 0.12f;
constexpr float kfLongestPlayOut = 0.5f;

int sourceValue(ALuint source, ALenum what) {
  ALint value = 0;
  alGetSourcei(source, what, &value);
  return value;
}

}  // namespace

SoundBuffer::SoundBuffer() { alGenBuffers(1, &miName); }
SoundBuffer::~SoundBuffer() { alDeleteBuffers(1, &miName); }

void SoundBuffer::Fill(std::span<const float> samples, const Decoder& format) {
  alBufferData(miName, format.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
               samples.data(), ALsizei(samples.size_bytes()), format.sampleRate());
}

Voice::Voice() {
  alGenSources(1, &miSource);
  alSourcei(miSource, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(miSource, AL_ROLLOFF_FACTOR, 0);
}

Voice::~Voice() { alDeleteSources(1, &miSource); }

void Voice::Play(const SoundBuffer& whole, double fromSeconds) {
  alSourcei(miSource, AL_BUFFER, ALint(whole.name()));
  alSourcef(miSource, AL_SEC_OFFSET, float(fromSeconds));
  begin(fromSeconds);
}

void Voice::Stream(Decoder decoder, double fromSeconds) {
  mStream = std::move(decoder);
  if (fromSeconds > 0) mStream->Seek(fromSeconds);
  begin(fromSeconds);
}

void Voice::begin(double fromSeconds) {
  meState = State::Starting;
  mbStartsMidway = fromSeconds > 0;
}

void Voice::FadeOut() {
  meState = State::FadingOut;
  mfSecondsLeft = kfFadeOutSeconds;
}

void Voice::PlayOut() {
  meState = State::PlayingOut;
  mControls.loops = false;
  mfSecondsLeft = kfLongestPlayOut;
}

void Voice::Update(float seconds) {
  if (isFree()) return;
  const bool isStarting = meState == State::Starting;
  // Starting in the middle of a wave would click, so such a voice starts muted and glides in.
  applyControls(meState == State::FadingOut || (isStarting && mbStartsMidway));
  // A stream stops by itself when a stall has starved it. Asked before the refill, which then clears away all
  // that has been heard.
  const bool isStarved = mStream && meState == State::Playing && !isSounding();
  if (mStream) refill();
  if (isStarting || (isStarved && miQueuedChunks > 0)) alSourcePlay(miSource);
  if (isStarting) meState = State::Playing;
  if (meState == State::Playing) return;

  mfSecondsLeft -= seconds;
  if (!isSounding() || (mfSecondsLeft < 0 && meState == State::FadingOut)) return release();
  if (mfSecondsLeft < 0) FadeOut();
}

void Voice::applyControls(bool muted) const {
  alSourcef(miSource, AL_GAIN, muted || mControls.speed < kfSlowestSpeed ? 0 : mControls.gain);
  alSourcef(miSource, AL_PITCH, mControls.speed);
  alSourcei(miSource, AL_LOOPING, mControls.loops && !mStream);
  // OpenAL's listener looks along -z.
  alSource3f(miSource, AL_POSITION, mControls.direction.x, mControls.direction.y, -mControls.direction.z);
}

void Voice::refill() {
  for (int done = sourceValue(miSource, AL_BUFFERS_PROCESSED); done > 0; --done, --miQueuedChunks) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(miSource, 1, &buffer);
  }
  for (int i = 0; i < kiMostChunksPerFrame && miQueuedChunks < kiStreamBuffers; ++i) {
    if (!queueNextChunk()) break;
  }
}

bool Voice::queueNextChunk() {
  float storage[2 * kiChunkFrames];
  const std::span<float> room(storage, kiChunkFrames * size_t(mStream->channels()));
  std::span<float> samples = mStream->Read(room);
  if (samples.empty() && mControls.loops) {
    mStream->Seek(0);
    samples = mStream->Read(room);
  }
  if (samples.empty()) return false;

  SoundBuffer& chunk = maChunks[miNextChunk++ % kiStreamBuffers];
  chunk.Fill(samples, *mStream);
  const ALuint name = chunk.name();
  alSourceQueueBuffers(miSource, 1, &name);
  ++miQueuedChunks;
  return true;
}

bool Voice::isSounding() const { return sourceValue(miSource, AL_SOURCE_STATE) == AL_PLAYING; }

void Voice::release() {
  alSourceRewind(miSource);
  alSourcei(miSource, AL_BUFFER, 0);
  mStream.reset();
  miQueuedChunks = 0;
  meState = State::Free;
}

}  // namespace Engine
