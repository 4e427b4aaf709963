/*
 * Turns input and outside calls into an animator flag, sounds or single particles. The components
 * are independent of each other.
 */
#include "game/scene_behaviours/triggers.h"

#include "engine/input/input.h"

namespace Zorvane {

void ShowMenu::OnStart() { menu = sceneObject().Get<Animator>(); }

void ShowMenu::OnFrame() {
  // The flag is only raised here, so further presses do nothing until something else clears it.
  if (Input::KeyWentDown(Key::S) && !menu->GetBool("ShowMenu")) menu->SetBool("ShowMenu", true);
}

void PlayPodiumAudios::PlaySound(const AudioClipPtr& audio) {
  if (audio) audiosource->PlayOneShot(audio);
}

void PlayPodiumAudios::PlayLoopSound(const AudioClipPtr& audio) {
  if (!audio) return;
  // Nothing here turns looping on; that is up to the source's own settings.
  loopedAudioSource->clip = audio;
  loopedAudioSource->Play();
}

void ParticleLauncher::OnFrame() {
  if (Input::ButtonHeld("Fire1")) emitOne(*particleLauncher);
}

void ParticleLauncher::EmitAtLocation(const ParticleCollisionEvent& particleCollisionEvent) {
  splatterParticles->transform().setPosition(particleCollisionEvent.intersection);
  splatterParticles->transform().setRotation(LookRotation(particleCollisionEvent.normal));
  emitOne(*splatterParticles);
}

void ParticleLauncher::emitOne(ParticleSystem& system) const {
  // Set before Emit, so that the new particle starts with the colour drawn for it.
  system.startColor = particleColorGradient.Evaluate(Random::value());
  system.Emit(1);
}

}  // namespace Zorvane
