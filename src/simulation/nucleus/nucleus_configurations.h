// For each number of nucleons, that many unit vectors spread as evenly as they can be.
#pragma once

#include <array>
#include <span>

namespace Zorvane {

class NucleusConfigurations {
 public:
  static constexpr int kiCount = 162;

  NucleusConfigurations();

  // Copies x, y and z of each point to the start of `configuration`. Counts above kiCount get the last entry.
  void GetConfigurationForParticles(int count, std::span<float> configuration) const;

 private:
  std::array<std::span<const float>, kiCount> maConfigurations;
};

}  // namespace Zorvane
