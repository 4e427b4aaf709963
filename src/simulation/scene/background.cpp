/*
 * Fills a tube around the view axis with volumes that drift towards the viewer and start again at
 * the far end. OnStart works out the z limits, places the volumes between them and sets the first
 * explosion time. After that, OnFrame moves each volume, updates the material's focus and fires an
 * explosion whenever its time has come, which also sets the time of the next.
 */
#include "simulation/scene/background.h"

#include "engine/core.h"
#include "engine/render/camera.h"
#include "foundation/platform/platform.h"
#include "simulation/rendering/particle_builder.h"
#include "simulation/rendering/particle_explosion.h"

namespace Zorvane {
namespace {

// From 0 for a device of 2011 to 1 for one of 2015 or of unknown age.
float rateDevice() {
  const int year = Platform::year();
  // A device of 2013 rates 0.5. A year of zero or less counts as unknown.
  return year > 0 ? InverseLerp(2011, 2015, float(year)) : 1;
}

// Somewhere on the ring around the view axis.
Vec3 placeOnRing(float z) {
  const float angle = float(Random::Between(0, 360)) * kfDegToRad;
  // An inner radius of 10 plus up to 10 of thickness keeps the middle of each volume 10 to 20 from
  // the axis.
  const auto distance = float(Background::WORLD_CYLINDER_INNER_RADIUS +
                              Random::Between(0, Background::WORLD_CYLINDER_THICKNESS));
  return {distance * std::cos(angle), distance * std::sin(angle), z};
}

}  // namespace

void Background::OnStart() {
  const float rating = rateDevice();
  Log::Info("Platform capability rated at: {}", rating);

  // These limits must be set before the loop, since addVolume draws its z from them. With a
  // largest size of 100 and the camera at z -80, volumes range from -130 to 200.
  sfMaxHalfSize = axisLengthRange.end() / 2;
  sfMaxZPosition = sfMaxHalfSize + END_Z_DISTANCE;
  sfMinZPosition = Camera::main()->transform().position().z - sfMaxHalfSize;
  for (int i = 0; i < BACKGROUND_OBJECT_COUNT; ++i) addVolume(rating);

  startExplosionTimer();
  mAmbientAudioSource = sceneObject().Require<AudioSource>();
}

void Background::addVolume(float deviceRating) {
  const float gap = particleGapRange.GetValue(1 - deviceRating);
  int particles = 1;
  for (int axis = 0; axis < 3; ++axis) particles *= int(axisLengthRange.GetRandomValue() / gap);
  Log::Info("particle count for background object = {}", particles);

  Transform& volume = Instantiate(backgroundObjectPrefab, &transform()).transform();
  // A random depth spreads the volumes over the whole length from the start. Recycled ones enter
  // at the far limit instead.
  volume.setLocalPosition(placeOnRing(Random::Between(sfMinZPosition, sfMaxZPosition)));
  volume.setLocalRotation(Random::rotation());
  maBackgroundObjects.push_back({centerRotationSpeedRange.GetRandomValue(), volume});
}

void Background::OnFrame() {
  for (const BackgroundObject& volume : maBackgroundObjects) drift(volume);
  focus();
  if (Time::time() >= mfExplosionTime) explodeFarAway();
  mAmbientAudioSource->pitch = Time::timeScale();
}

void Background::drift(const BackgroundObject& volume) const {
  Transform& placement = *volume.mTransform;
  placement.Rotate({0, volume.mfCenterRotationSpeed, 0});
  const Vec3 position = placement.position() - kvForward * (Z_SPEED_PER_SECOND * Time::deltaTime());
  // A volume that passes the near limit gets a new random angle and distance as well, so it does
  // not repeat its old path.
  placement.setPosition(position.z < sfMinZPosition ? placeOnRing(sfMaxZPosition) : position);
}

void Background::focus() const {
  const Vec3 viewer = Camera::main()->transform().position();
  // The first value is a distance from the viewer, the other two are offsets from it: points at
  // 50, 70 and 100 give 50, 20 and 50.
  const float sharp = Distance(viewer, focalPoint->position());
  material->SetFloat("_FocalDistance", sharp);
  material->SetFloat("_FocalLength", Distance(viewer, defocusPoint->position()) - sharp);
  material->SetFloat("_FocalMax", Distance(viewer, maxDefocusPoint->position()) - sharp);
}

void Background::explodeFarAway() {
  const Vec3 position{Random::Between(-20.0f, 20.0f), Random::Between(-20.0f, 20.0f),
                      Random::Between(200.0f, 400.0f)};
  ParticleBuilder::CreateExplosion(position).setIsDistant(true);
  startExplosionTimer();
}

void Background::startExplosionTimer() {
  // OnFrame compares this with the same clock: set at 100, it falls between 108 and 124. It must
  // be set before the first frame, because the initial 0 would count as due at once.
  mfExplosionTime = Time::time() + Random::Between(EXPLOSION_TIME_MIN, EXPLOSION_TIME_MAX);
}

}  // namespace Zorvane
