/*
 * Wraps a libsndfile handle that is either open and within the limits or null, in which case Seek
 * and Read do nothing.
 */
#include "engine/audio/decoder.h"

#include <sndfile.h>

namespace Engine {
namespace {
// A file that has lost its end claims to be endless.
constexpr int64_t kiLongestSeconds = 3600;
}  // namespace

Decoder::Decoder(const std::string& file) {
  SF_INFO info{};
  SNDFILE* opened = sf_open(file.c_str(), SFM_READ, &info);
  if (!opened) return;
  mFile.reset(opened, sf_close);
  if (info.channels > 2 || info.frames <= 0 || info.frames > kiLongestSeconds * info.samplerate) {
    mFile.reset();
    return;
  }
  // Set only after the checks, so a refused file keeps 0 frames at a rate of 1 and its length is 0
  // without dividing by zero.
  miFrames = info.frames;
  miChannels = info.channels;
  miSampleRate = info.samplerate;
}

void Decoder::Seek(double seconds) {
  if (mFile) sf_seek(static_cast<SNDFILE*>(mFile.get()), sf_count_t(seconds * miSampleRate), SEEK_SET);
}

std::span<float> Decoder::Read(std::span<float> room) {
  if (!mFile) return {};
  const sf_count_t frames =
      sf_readf_float(static_cast<SNDFILE*>(mFile.get()), room.data(), sf_count_t(room.size()) / miChannels);
  return room.first(frames > 0 ? size_t(frames * miChannels) : 0);
}

}  // namespace Engine
