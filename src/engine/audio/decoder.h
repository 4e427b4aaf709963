// Reads the samples of a mono or stereo sound file. One that cannot be read has no length and no samples.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine {

class Decoder {
 public:
  explicit Decoder(const std::string& file);

  int channels() const { return miChannels; }
  int sampleRate() const { return miSampleRate; }
  float length() const { return float(miFrames) / float(miSampleRate); }
  size_t sampleCount() const { return size_t(miFrames * miChannels); }

  void Seek(double seconds);
  // Fills as much of `room` as it can, channels interleaved, and answers with that part.
  std::span<float> Read(std::span<float> room);

 private:
  std::shared_ptr<void> mFile;
  int64_t miFrames = 0;
  int miChannels = 1;
  int miSampleRate = 1;
};

}  // namespace Engine
