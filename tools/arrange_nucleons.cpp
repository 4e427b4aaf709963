// Prints the table of nucleus arrangements. To make it again:
//   cmake --build --preset release --target arrange-nucleons
//   build/release/bin/arrange-nucleons > src/simulation/nucleus/arrangements.inc
#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "simulation/nucleus/nucleus_configurations.h"
#include "simulation/nucleus/points_on_sphere.h"

namespace {

using namespace Zorvane;
using Points = std::vector<Vec3>;

// The smallest nuclei have a set pose.
const std::vector<Points> kaFixed{{{0.19304, -0.721228, 0.665257}},
                                  {{1, 0, 0}, {-1, 0, 0}},
                                  {{1, 0, 0}, {-0.5, 0.866025, 0}, {-0.5, -0.866025, 0}},
                                  {{0, 0, 1},
                                   {0.942808, 0, -0.333336},
                                   {-0.471404, 0.816497, -0.333332},
                                   {-0.471404, -0.816497, -0.333332}}};

// One descent may end in a local minimum, so the best of many is kept; most for the nuclei that are drawn.
Points lowestEnergy(int count) {
  const int restarts = count <= 40 ? 100 : 6;
  Points best, points(count);
  double lowest = std::numeric_limits<double>::infinity();
  for (int seed = 0; seed < restarts; ++seed) {
    PointsOnSphere::step = PointsOnSphere::kfFirstStep;
    PointsOnSphere::createPointsOnUnitSphere(count, 4000, points, seed);
    if (const double energy = PointsOnSphere::getCoulombEnergy(count, points); energy < lowest) {
      lowest = energy;
      best = points;
    }
  }
  return best;
}

// The first points are the protons, however many there are. Each next point is the one least crowded by those
// before it, so the protons are always spread evenly among the neutrons.
Points mixed(Points points) {
  for (auto next = points.begin() + 1; next < points.end(); ++next) {
    const auto crowding = [&](Vec3 candidate) {
      float sum = 0;
      for (auto placed = points.begin(); placed != next; ++placed)
        sum += 1 / LengthSquared(candidate - *placed);
      return sum;
    };
    std::iter_swap(next, std::ranges::min_element(next, points.end(), {}, crowding));
  }
  return points;
}

}  // namespace

int main() {
  fmt::print("// Made by tools/arrange_nucleons.cpp: x, y and z of each point of each arrangement.\n");
  for (int count = 1; count <= NucleusConfigurations::kiCount; ++count) {
    const Points points = count <= int(kaFixed.size()) ? kaFixed[count - 1] : mixed(lowestEnergy(count));
    fmt::print("// {}: energy {:.5f}\n", count, PointsOnSphere::getCoulombEnergy(count, points));
    for (int i = 0; i < count; ++i) {
      const bool endsLine = i % 3 == 2 || i == count - 1;
      fmt::print("{:.6f}, {:.6f}, {:.6f},{}", points[i].x, points[i].y, points[i].z, endsLine ? '\n' : ' ');
    }
  }
}
