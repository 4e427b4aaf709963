/*
 * Searches the states of an atom, each paired with a mask of the targets built so far, in order of
 * the particle changes needed to reach them. ShortestWay keeps one list of waiting steps for each
 * cost and works upwards from zero, so the first complete mask it takes out is a shortest way.
 * Each visited step remembers its predecessor's index, and wayTo follows these back to the start.
 */
#include "play/challenge_solver.h"

#include <algorithm>
#include <unordered_set>

#include "simulation/elements/element_manager.h"

namespace Zorvane {
namespace {

constexpr int kiLongestWay = 150;

// Electrons matter only at a target, so a step either moves one nucleon or makes the atom neutral.
struct Step {
  AtomicConstituents atom;
  int built;  // A bit for each target.
  int previous;

  // Neutrons and electrons have 8 bits each, so their counts must stay below 256 or keys would
  // collide.
  int64_t key() const {
    return int64_t{built} << 24 | atom.protons() << 16 | atom.neutrons() << 8 | atom.electrons();
  }
};

bool exists(int protons, int neutrons) {
  return protons >= 1 && protons <= ElementManager::ELEMENTS_TOTAL &&
         ElementManager::GetElementWithAtomicNumber(protons).IsotopeExists(neutrons);
}

std::vector<AtomicConstituents> wayTo(const std::vector<Step>& steps, Step step) {
  std::vector<AtomicConstituents> way;
  for (; step.previous >= 0; step = steps[size_t(step.previous)]) {
    const AtomicConstituents before = steps[size_t(step.previous)].atom;
    // Splits a neutralising step into single electrons: {3, 3, 1} to {3, 3, 3} gives {3, 3, 3} and
    // {3, 3, 2}, which the final reverse puts in order.
    for (AtomicConstituents atom = step.atom; atom != before;) {
      way.push_back(atom);
      if (atom.electrons() == before.electrons()) break;
      atom.AddElectrons(atom.electrons() < before.electrons() ? 1 : -1);
    }
  }
  std::ranges::reverse(way);
  return way;
}

}  // namespace

bool IsFinishedAtom(AtomicConstituents atom) {
  const Element& element = ElementManager::GetElementWithAtomicNumber(atom.protons());
  return atom.charge() == 0 &&
         (element.IsStable(atom.neutrons()) || atom.neutrons() == element.mostStableIsotope().neutronCount());
}

std::optional<std::vector<AtomicConstituents>> ShortestWay(AtomicConstituents start,
                                                           const std::vector<int>& targets) {
  std::vector<Step> taken;
  std::unordered_set<int64_t> seen;
  // The extra lists take neutralising steps, which can jump ahead by the size of the charge.
  std::vector<std::vector<Step>> waitingByCost(kiLongestWay + ElementManager::ELEMENTS_TOTAL);
  waitingByCost[0].push_back({start, 0, -1});
  for (size_t cost = 0; cost < kiLongestWay; ++cost) {
    while (!waitingByCost[cost].empty()) {
      // A copy, because a target that is already neutral costs nothing and is pushed onto this
      // same list.
      const Step step = waitingByCost[cost].back();
      waitingByCost[cost].pop_back();
      if (!seen.insert(step.key()).second) continue;
      // All bits are set: with two targets, 3 + 1 == 1 << 2. Without targets this holds at once,
      // and the way is empty.
      if (step.built + 1 == 1 << targets.size()) return wayTo(taken, step);
      const int index = int(taken.size());
      taken.push_back(step);

      const int p = step.atom.protons(), n = step.atom.neutrons();
      for (const auto& [protons, neutrons] : {std::pair{p + 1, n}, {p - 1, n}, {p, n + 1}, {p, n - 1}}) {
        if (!exists(protons, neutrons)) continue;
        waitingByCost[cost + 1].push_back({{protons, neutrons, step.atom.electrons()}, step.built, index});
      }
      if (const auto target = std::ranges::find(targets, p);
          target != targets.end() && IsFinishedAtom({p, n, p})) {
        waitingByCost[cost + size_t(std::abs(step.atom.charge()))].push_back(
            {{p, n, p}, step.built | 1 << (target - targets.begin()), index});
      }
    }
  }
  return std::nullopt;
}

}  // namespace Zorvane
