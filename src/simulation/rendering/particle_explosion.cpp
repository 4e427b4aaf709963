/*
 * Sets up an explosion once, when it starts, by surrounding it with randomly tuned wind zones and
 * playing a sound, then destroys its object as soon as it is no longer alive.
 */
#include "simulation/rendering/particle_explosion.h"

#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/particles/wind_zone.h"

namespace Zorvane {
namespace {
constexpr float kfTurbulence = 10;
constexpr float kfPulseMagnitude = 10;
constexpr float kfDistantVolume = 0.2f;
}  // namespace

void ParticleExplosion::OnStart() {
  mParticleSystem = sceneObject().Require<ParticleSystem>();
  for (int i = 0; i < WINDZONE_COUNT; ++i) addAttractor();

  auto& source = sceneObject().Require<AudioSource>();
  // Distance is read only here, so changing it after the start alters neither clip nor volume.
  source.clip = mbIsDistant ? explosionDistant : explosionClose;
  source.volume = mbIsDistant ? kfDistantVolume : 1;
  // The random pitch, centred on 1, keeps repeated explosions from sounding identical.
  source.pitch = 1 + Random::Between(-PITCH_RANGE_OFFSET, PITCH_RANGE_OFFSET);
  source.Play();
}

void ParticleExplosion::OnFrame() {
  if (!isAlive()) Destroy(sceneObject());
}

void ParticleExplosion::addAttractor() {
  auto& wind = sceneObject().AddChild("Particle Attractor").Add<WindZone>();
  wind.radius = windZoneRadiusRange.GetRandomValue();
  wind.windMain = windZoneMainRange.GetRandomValue();
  wind.windTurbulence = kfTurbulence;
  wind.windPulseMagnitude = kfPulseMagnitude;
  wind.windPulseFrequency = windZonePulseFrequencyRange.GetRandomValue();
  // The zone lands at a random point within the explosion's radius, not the wind's own.
  wind.transform().setLocalPosition(Random::insideUnitSphere() * radius);
}

}  // namespace Zorvane
