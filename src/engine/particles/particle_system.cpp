/*
 * Simulates particles in one dense array and turns them into quads. Each late frame in which time
 * passes, wind changes the velocities, the particles move and expire, and then the cycle emits new
 * ones; trails are extended last, whether time passed or not. A trail belongs to its particle by
 * index, so whatever adds or moves a record must keep the trail array in step. Records stay in the
 * simulation space, and drawing takes them to the world, adding noise and lifetime curves without
 * writing them back.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/particles/wind_zone.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace Engine {
namespace {

float drawFrom(ParticleSystem::Spread spread) {
  return spread.low == spread.high ? spread.low : Random::Between(spread.low, spread.high);
}

Vec3 directionWithin(float degrees) {
  // Drawing z evenly, not the angle, spreads directions evenly over the sphere's cap; an even
  // angle would crowd them around +z. At 90 degrees z runs from 0 to 1, a half sphere, and at 180
  // from -1 to 1, the whole one.
  const float z = Random::Between(std::cos(degrees * kfDegToRad), 1.0f);
  const float turn = Random::Between(0.0f, 2 * kfPi);
  const float radius = std::sqrt(1 - z * z);
  return {radius * std::cos(turn), radius * std::sin(turn), z};
}

// Smooth, and within [-1, 1] on each axis.
Vec3 wobble(Vec3 p, float t) {
  return {std::sin(p.y + t) * std::cos(p.z - 1.3f * t),
          std::sin(p.z + 1.1f * t + 2) * std::cos(p.x - 0.7f * t),
          std::sin(p.x + 0.9f * t + 4) * std::cos(p.y - 1.7f * t)};
}

void playBelow(const Transform& parent) {
  for (const Transform* child : parent.children()) {
    // The recursion already reaches every descendant, through children without a system too.
    // Play(true) here would restart the deeper systems once more for each level above them.
    if (auto* system = child->sceneObject().Get<ParticleSystem>()) system->Play(false);
    playBelow(*child);
  }
}

}  // namespace

void ParticleSystem::OnEnable() {
  makeRoom();
  if (playOnEnable) Play(false);
}

// Live records stay in the array; only emission ends.
void ParticleSystem::OnDisable() { Stop(); }

void ParticleSystem::makeRoom() {
  maParticles.reserve(size_t(maxParticles));
  maDrawOrder.reserve(size_t(maxParticles));
}

void ParticleSystem::Play(bool withChildren) {
  // With neither looping nor a duration, the system emits just its bursts at time 0 and never
  // counts as emitting.
  mbEmitting = looping || duration > 0;
  mfCycleTime = 0;
  mfOwedParticles = 0;
  // Bursts must lie strictly after the first argument, so -1 lets those at time 0 through.
  emitBursts(-1, 0);
  if (withChildren) playBelow(transform());
}

void ParticleSystem::ClearTrails() {
  for (Trail& trail : maTrails) trail.Clear();
}

void ParticleSystem::Emit(int count) {
  // Each add raises the count, so the loop ends at the maximum. Particles that find no room are
  // dropped, not owed.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) add(newborn());
}

void ParticleSystem::add(const Particle& particle) {
  // The slot may still hold the path of a particle that died there, and the ribbon would join the
  // newcomer to it. This must come before the push, while the size is still the new index.
  if (maParticles.size() < maTrails.size()) maTrails[maParticles.size()].Clear();
  maParticles.push_back(particle);
}

Particle ParticleSystem::newborn() const {
  // One direction serves both the offset and the velocity, so particles fly straight out from the
  // origin.
  const Vec3 direction = directionWithin(shape.angle);
  Particle particle{direction * shape.radius, direction * drawFrom(startSpeed)};
  particle.color = otherStartColor ? Lerp(startColor, *otherStartColor, Random::value()) : startColor;
  particle.size = drawFrom(startSize);
  particle.startLifetime = particle.remainingLifetime = drawFrom(startLifetime);
  // Converted once, at birth: world-space particles then stay behind when the system moves, while
  // local ones go with it.
  if (simulationSpace == Space::World) {
    particle.position = transform().TransformPoint(particle.position);
    particle.velocity = transform().TransformDirection(particle.velocity);
  }
  return particle;
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
  const size_t count = std::min(buffer.size(), maParticles.size());
  std::copy_n(maParticles.begin(), count, buffer.begin());
  return int(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> records) {
  size_t count = 0;
  for (const Particle& record : records) {
    if (record.remainingLifetime <= 0 || int(count) == maxParticles) continue;
    // Overwriting in place keeps the trail at that index, so an owner must pass its records in a
    // steady order for the trails to follow them.
    if (count < maParticles.size()) {
      maParticles[count] = record;
    } else {
      add(record);
    }
    ++count;
  }
  maParticles.resize(count);
}

void ParticleSystem::OnLateFrame() {
  if (const float seconds = Time::deltaTime(); seconds > 0) {
    if (windInfluence != 0) blow(seconds);
    // Moving before emitting frees the places of the dead for newcomers, and spares newcomers the
    // loss of a frame's lifetime at birth.
    move(seconds);
    if (mbEmitting) advanceCycle(seconds);
  }
  extendTrails();
}

void ParticleSystem::emitBursts(float after, float until) {
  for (const Burst& burst : bursts) {
    // Open at the start and closed at the end: a burst on the border between two frames fires in
    // the first of them only.
    if (burst.time > after && burst.time <= until) Emit(burst.count);
  }
}

void ParticleSystem::advanceCycle(float seconds) {
  const float before = std::exchange(mfCycleTime, mfCycleTime + seconds);
  // A cycle that does not loop owes particles just for the part of the frame before its end: with
  // duration 1, a 0.2 second step from 0.9 counts 0.1.
  mfOwedParticles += rateOverTime * (looping ? seconds : std::min(seconds, duration - before));
  const float due = std::floor(mfOwedParticles);
  // The fraction is carried over, so low rates come out right: 10 per second over a step of 0.125
  // owes 1.25, emits 1 and keeps 0.25.
  mfOwedParticles -= due;
  Emit(int(due));

  emitBursts(before, std::min(mfCycleTime, duration));
  if (mfCycleTime < duration) return;
  mbEmitting = looping;
  // Looping without a duration emits at its rate for good, with no cycle to wrap and no division
  // by zero in Repeat.
  if (looping && duration > 0) {
    mfCycleTime = Repeat(mfCycleTime, duration);
    // The time past the wrap belongs to the new cycle, so its first bursts are due now: 1.25 in a
    // cycle of 1 becomes 0.25 and fires those from 0 to 0.25.
    emitBursts(-1, mfCycleTime);
  }
}

void ParticleSystem::blow(float seconds) {
  const Mat4 world = toWorld();
  // Gusts are worked out in the world, so for a local system the acceleration is turned back into
  // its own axes.
  const Quat fromWorld = simulationSpace == Space::Local ? Inverse(transform().rotation()) : Quat{};
  for (const WindZone* zone : WindZone::all()) {
    const WindZone::Gust gust = zone->gust();
    for (Particle& particle : maParticles) {
      const Vec3 acceleration = gust.AccelerationAt(MultiplyPoint(world, particle.position));
      particle.velocity += fromWorld * acceleration * (windInfluence * seconds);
    }
  }
}

void ParticleSystem::move(float seconds) {
  // An exponential makes drag independent of the frame rate: two half steps keep the same share as
  // one whole step.
  const float kept = std::exp(-drag * seconds);
  size_t survivors = 0;
  for (size_t i = 0; i < maParticles.size(); ++i) {
    Particle& particle = maParticles[i];
    // An infinite lifetime stays infinite here, so particles at kfForever never expire.
    particle.remainingLifetime -= seconds;
    if (particle.remainingLifetime <= 0) continue;
    particle.velocity = (particle.velocity + gravity * seconds) * kept;
    particle.position += particle.velocity * seconds;
    // Survivors close the gaps in order, each taking its trail along. The size check covers trails
    // being off, and records added since the trails were last resized.
    if (survivors != i) {
      maParticles[survivors] = particle;
      if (i < maTrails.size()) maTrails[survivors] = maTrails[i];
    }
    ++survivors;
  }
  maParticles.resize(survivors);
}

void ParticleSystem::extendTrails() {
  // There is a slot for each particle that may yet be added, which lets add() clear it beforehand.
  // Switching trails off forgets the paths.
  maTrails.resize(trails.enabled ? std::max(size_t(maxParticles), maParticles.size()) : 0);
  if (!trails.enabled) return;
  for (size_t i = 0; i < maParticles.size(); ++i) {
    // Follows the shaken position, so the ribbon ends where the quad is drawn.
    maTrails[i].Extend(shownPosition(i), Time::preciseTime(), trails.seconds);
  }
}

Mat4 ParticleSystem::toWorld() const {
  return simulationSpace == Space::Local ? transform().localToWorld() : Mat4{1};
}

Vec3 ParticleSystem::shownPosition(size_t index) const {
  const Vec3 position = maParticles[index].position;
  if (noise.strength == 0) return position;
  const Vec3 shift = wobble(position * noise.frequency, Time::timeSinceLevelLoad() * noise.scrollSpeed);
  return position + shift * (noise.strength * noise.positionAmount);
}

Color ParticleSystem::shownColor(const Particle& particle) const {
  return particle.color * colorOverLifetime.Evaluate(particle.age());
}

float ParticleSystem::shownSize(const Particle& particle) const {
  if (sizeOverLifetime.empty()) return particle.size;
  const size_t last = sizeOverLifetime.size() - 1;
  // With three factors, age 0.75 gives place 1.5: halfway between factors 1 and 2. At age 1 the
  // key is already the last one, hence the min for its neighbour.
  const float place = particle.age() * float(last);
  const auto key = size_t(place);
  return particle.size *
         Lerp(sizeOverLifetime[key], sizeOverLifetime[std::min(key + 1, last)], place - float(key));
}

void ParticleSystem::OnDraw(DrawList& list) {
  if (maParticles.empty()) return;
  const Mat4 world = toWorld();
  // A quad has a single diameter, so the length of the x axis stands for the scale as a whole.
  const float scale = Length(Vec3{world[0]});

  if (trails.enabled && trails.material) {
    list.BeginQuads(*trails.material, {trails.material->queue, transform().position()});
    // Particles added since the trails were last extended may have no trail yet.
    for (size_t i = 0; i < std::min(maParticles.size(), maTrails.size()); ++i) {
      const Particle& particle = maParticles[i];
      maTrails[i].Draw(list, world, shownColor(particle), shownSize(particle) * scale * trails.width);
    }
  }
  if (!sharedMaterial()) return;

  const Ref<Camera> camera = sortByDistance ? Camera::main() : nullptr;
  const Vec3 viewer = camera ? camera->transform().position() : Vec3{};
  maDrawOrder.clear();
  for (size_t i = 0; i < maParticles.size(); ++i) {
    // Negated, so an ascending sort puts the farthest first: distances 2 and 5 become -4 and -25.
    // Squares order the same as the distances themselves.
    maDrawOrder.emplace_back(-LengthSquared(MultiplyPoint(world, maParticles[i].position) - viewer), i);
  }
  if (camera) std::ranges::sort(maDrawOrder);

  list.BeginQuads(*sharedMaterial(), {sharedMaterial()->queue, transform().position()});
  for (const auto& [distance, index] : maDrawOrder) {
    const Particle& particle = maParticles[index];
    const QuadVertex centre{MultiplyPoint(world, shownPosition(index)),
                            shownColor(particle),
                            {-1, -1, shownSize(particle) * scale, particle.age()},
                            {},
                            {MultiplyVector(world, particle.velocity), 0}};
    if (centre.color.a <= 0) continue;
    Quad quad{centre, centre, centre, centre};
    // All four start at corner (-1, -1); this makes them (-1, -1), (-1, 1), (1, 1) and (1, -1),
    // going round the quad.
    quad[1].uv.y = quad[2].uv.y = quad[2].uv.x = quad[3].uv.x = 1;
    list.AddQuad(quad);
  }
}

}  // namespace Engine
