/*
 * Keeps a local buffer of particles in step with a particle system. SetParticles settles the
 * number by emitting or retiring, and SetProperties then fills in places, sizes and colours by
 * index. Each change ends in writeBack, which passes on only the first miParticleCount entries, so
 * the number should be set before the properties.
 */
#include "simulation/rendering/particle_renderable.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace Zorvane {

ParticleRenderable::ParticleRenderable(ParticleSystem& particleSystem, int maxParticleCount,
                                       float particleRadius)
    : mParticleSystem(particleSystem), maParticleBuffer(maxParticleCount), mfParticleRadius(particleRadius) {}

void ParticleRenderable::SetParticles(int count) {
  if (count > miParticleCount) addParticles(count - miParticleCount);
  if (count < miParticleCount) removeParticles(miParticleCount - count);
}

void ParticleRenderable::SetProperties(std::span<const Vec3> positions, int count) {
  if (count > std::ssize(positions)) throw IndexOutOfRangeError("there are fewer positions than particles");
  for (int i = 0; i < count; ++i) {
    // The checked access throws when count exceeds the buffer, which also covers the plain index
    // on the next line.
    maParticleBuffer.at(i).position = positions[i];
    maParticleBuffer[i].size = mfParticleRadius;
  }
  writeBack();
}

void ParticleRenderable::SetProperties(std::span<const Vec3> positions, std::span<const Color> colors,
                                       int count) {
  if (count > std::ssize(colors)) throw IndexOutOfRangeError("there are fewer colours than particles");
  // Colours go in first because the call below ends with the write back, so one write carries
  // both.
  for (int i = 0; i < count; ++i) maParticleBuffer.at(i).color = colors[i];
  SetProperties(positions, count);
}

void ParticleRenderable::writeBack() {
  // The buffer's size caps the count, as first() must not reach past the end of the span.
  const size_t count = std::min(size_t(miParticleCount), maParticleBuffer.size());
  mParticleSystem->SetParticles(std::span{maParticleBuffer}.first(count));
}

void ParticleRenderable::addParticles(int count) {
  const int before = mParticleSystem->particleCount();
  mParticleSystem->Emit(count);
  const int live = mParticleSystem->GetParticles(maParticleBuffer);
  if (live - before < count) {
    Log::Warning("Attempted to add {} particles but could only add {}", count, live - before);
  }
  // Entries from the old count on are taken as the new ones: with 3 before and 5 now, 3 and 4 get
  // the endless lifetime.
  for (int i = before; i < live; ++i) {
    maParticleBuffer[i].startLifetime = maParticleBuffer[i].remainingLifetime = Particle::kfForever;
  }
  miParticleCount += count;
  writeBack();
}

void ParticleRenderable::removeParticles(int count) {
  const int live = mParticleSystem->GetParticles(maParticleBuffer);
  const int removed = std::min(live, count);
  // Retires from the end, so the remaining particles keep their indices: with 5 live and 2 to
  // remove, entries 3 and 4 go.
  for (int i = live - removed; i < live; ++i) maParticleBuffer[i].remainingLifetime = 0;
  miParticleCount -= removed;
  writeBack();
}

}  // namespace Zorvane
