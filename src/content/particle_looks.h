// How particles look: their colours, their emitters, and the effects of a change, a refusal and a decay.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "foundation/prelude.h"

namespace Zorvane::Content {

// They differ in brightness as well as in hue.
inline constexpr Color kcProton = Color::FromHex(0xF5482A);
inline constexpr Color kcNeutron = Color::FromHex(0xC3CBDA);
inline constexpr Color kcElectron = Color::FromHex(0x55C8FF);

// The one material of every nucleus, through which the electrons light it.
const MaterialPtr& NucleonMaterial();
// A glow in the electron's colour, with the shader "Electron" or "HeldElectron".
MaterialPtr ElectronMaterial(std::string_view shaderName);

// An emitter whose particles are placed by a ParticleRenderable, in its own frame or in the world.
Template LocalEmitter(std::string name, MaterialPtr material);
Template WorldEmitter(std::string name, MaterialPtr material);
// With trails, and noise for an ion.
Template OrbitingElectronEmitter();

Template ExplosionTemplate();
// The three spark effects that the atom finds by name.
void AddSparks();

}  // namespace Zorvane::Content
