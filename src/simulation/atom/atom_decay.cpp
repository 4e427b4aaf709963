// The atom's countdown and decay.
#include <limits>

#include "engine/core.h"
#include "simulation/atom/atom.h"
#include "simulation/game_flow.h"
#include "simulation/preferences.h"
#include "simulation/rendering/flash.h"
#include "simulation/time/time_manager.h"

namespace Zorvane {
namespace {

constexpr std::array kaPeriodNames{"LessThanADay", "Days1_10", "Days10_100", "Days100_Years10"};

// A count that has reached the largest value it can hold stays there, rather than turning negative.
void increment(Preferences::Names counter) {
  const int count = Preferences::GetInt(counter);
  if (count < std::numeric_limits<int>::max()) Preferences::SetInt(counter, count + 1);
}

}  // namespace

void Atom::startCountdown(Period period) {
  Log::Info("Half life of isotope: {}", kaPeriodNames.at(size_t(period)));
  mbIsDecaying = true;
  mfTotalDecayTime = Lerp(DECAY_TIME_MIN, DECAY_TIME_MAX, float(period) / float(Period::Stable));
  mfTimeUntilDecay = mfTotalDecayTime;
  Log::Info("Decay time: {}", mfTotalDecayTime);

  // The atom on the description screen is only for show; the player has not created it.
  if (!GameFlow::current().isBuilding()) return;
  if (Preferences::GetInt(Preferences::Names::UnstableElementsCreated) == 0) {
    playOneShot("Audio/Game/unstable");
    GameFlow::current().ShowPopup("Unstable Isotopes", "You've created an unstable isotope!", "OK");
  }
  increment(Preferences::Names::UnstableElementsCreated);
  increment(Preferences::Names::UnstableElementsCreatedEver);
}

// The clock stands while an explosion is being shown.
void Atom::countDown() {
  if (!mParticleExplosion) mfTimeUntilDecay -= Time::deltaTime();
  if (mfTimeUntilDecay <= 0) decay();
}

void Atom::decay() {
  const std::optional<Types> lost = shedParticle();
  mbIsDecaying = false;
  if (!lost) return;

  TimeManager::SlowMotion(TimeManager::TRIGGERED_SLOW_MOTION_TRANSITION_DURATION);
  explode();
  flash->sceneObject().SetActive(true);

  if (Preferences::GetBool(Preferences::Names::DecayAlertDisplayed)) return;
  Preferences::SetBool(Preferences::Names::DecayAlertDisplayed, true);
  GameFlow::current().ShowPopup("Radioactive Decay",
                                lost == Types::Neutron
                                    ? "This atom decayed because it contained too many Neutrons"
                                    : "This atom decayed because it contained too many Protons",
                                "OK");
  playOneShot("Audio/Challenges/Achievement_4_DescB");
}

// Answers with the kind that the atom had too many of, or nothing if it cannot change.
std::optional<Atom::Types> Atom::shedParticle() {
  const bool protonFirst = mElement->DecayModeWithNeutrons(mIsotope->neutronCount()) == Decay::Beta;
  const Types first = protonFirst ? Types::Proton : Types::Neutron;
  const Types second = protonFirst ? Types::Neutron : Types::Proton;
  if (RemoveParticlesSafely(first, 1)) return first;
  if (RemoveParticlesSafely(second, 1)) return second;

  // Neither neighbour exists, so a proton turns into a neutron.
  if (!AddParticlesSafely(Types::Neutron, 1)) return std::nullopt;
  RemoveParticlesSafely(Types::Proton, 1);
  return Types::Proton;
}

}  // namespace Zorvane
