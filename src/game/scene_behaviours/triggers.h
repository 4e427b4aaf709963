// Small components that a key, a button or an animation sets off.
#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/particles/particle_system.h"
#include "foundation/prelude.h"

namespace Zorvane {

// The key S sets "ShowMenu" on the animator of its own object.
class ShowMenu : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

  Ref<Animator> menu;  // Its own object's, from the start on.
};

// Sounds for an animation's cues. An absent clip plays nothing.
class PlayPodiumAudios : public Component {
 public:
  void PlaySound(const AudioClipPtr& audio);
  void PlayLoopSound(const AudioClipPtr& audio);

  Ref<AudioSource> loopedAudioSource, audiosource;
};

// Sprays particles of random colours while "Fire1" is held.
class ParticleLauncher : public Component {
 public:
  void OnFrame() override;
  void EmitAtLocation(const ParticleCollisionEvent& particleCollisionEvent);

  Ref<ParticleSystem> particleLauncher, splatterParticles;
  Gradient particleColorGradient;

 private:
  void emitOne(ParticleSystem& system) const;
};

// The opacity of an overlay that fades a little with each call.
class SelectionFadeOut : public Component {
 public:
  void FadeOut() { alpha = Clamp01(alpha + fadeDir * fadespeed * Time::deltaTime()); }

  TexturePtr fadeTexture;
  float fadespeed = 0;
  int drawDepth = -1000;
  float alpha = 1;
  float fadeDir = -1;
};

}  // namespace Zorvane
