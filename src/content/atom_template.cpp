/*
 * Describes how one atom is built from a root object. AtomTemplate only pairs a name with
 * buildAtom, so nothing is created or loaded until the template is used. Each helper fills one
 * object, adding children where it needs them, and returns the component that buildAtom then
 * stores in a field of Atom. The nucleus and the electrons hang under "Body", which carries the
 * jitter, while the flash and the voice hang directly under the root and do not shake with it.
 */
#include "content/atom_template.h"

#include <fmt/core.h>

#include "content/particle_looks.h"
#include "engine/render/primitives.h"
#include "simulation/atom/atom.h"
#include "simulation/audio/atom_audio_controller.h"
#include "simulation/nucleus/nucleus.h"
#include "simulation/rendering/electrons_controller.h"
#include "simulation/rendering/flash.h"

namespace Zorvane::Content {
namespace {

// The clips are numbered from 1, so a fifth voice would also need a clip named electron_pass_5.
constexpr int kiElectronVoices = 4;

// Each axis has its own pace, so that the shaking has no pattern.
NoiseController& addJitter(SceneObject& object) {
  auto& jitter = object.Add<NoiseController>();
  jitter.AddChannel({NoiseChannel::Type::Position_X, -0.9f, 0.9f, 0.06f});
  jitter.AddChannel({NoiseChannel::Type::Position_Y, -0.7f, 0.7f, 0.075f});
  jitter.AddChannel({NoiseChannel::Type::Position_Z, -0.5f, 0.5f, 0.09f});
  // The ranges above have no visible effect until something raises the magnitude.
  jitter.setMagnitude(0);
  return jitter;
}

Nucleus& addNucleus(SceneObject& object) {
  object.layer = Physics::kiIgnoreRaysLayer;  // It tests the selection ray itself.
  object.Add<SphereCollider>();
  object.Add<RigidBody>().drag = 9;

  SceneObject& halo = object.AddChild("Halo");
  halo.transform().setLocalScale(10);
  AddMesh(halo, Primitives::Square(), Material::Create("Halo"))
      .sharedMaterial()
      ->setColor(Color::FromHex(0xFF9460, 0.36f));
  return object.Add<Nucleus>();
}

Flash& addFlash(SceneObject& object) {
  AddMesh(object, Primitives::Square(), Material::Create("Flash"))
      .sharedMaterial()
      ->setColor(Color::FromHex(0xFFEBD0));
  auto& flash = object.Add<Flash>();
  flash.scaleRange = {4, 22};
  flash.valueRange = {1.4f, 0.2f};
  return flash;
}

AtomAudioController& addVoice(SceneObject& object, Atom& atom) {
  object.Add<AudioSource>().isPositioned = true;
  auto& voice = object.Add<AtomAudioController>();
  // The atom and its voice refer to each other: buildAtom stores the returned voice in the atom.
  voice.atom = atom;
  voice.geigerCounter = AudioClip::Load("Audio/Game/geiger_click");
  voice.impacts = {AudioClip::Load("Audio/Game/impact_electron"), AudioClip::Load("Audio/Game/impact_hadron"),
                   AudioClip::Load("Audio/Game/impact_fuse")};
  voice.electronSourceObject = object.AddChild("Electron Voices");
  // Each pass adds one clip to the list and one looping source to the shared child. The sources
  // are not given a clip here.
  for (int i = 1; i <= kiElectronVoices; ++i) {
    voice.electronPasses.push_back(AudioClip::Load(fmt::format("Audio/Game/electron_pass_{}", i)));
    auto& source = voice.electronSourceObject->Add<AudioSource>();
    source.loop = source.isPositioned = true;
  }
  return voice;
}

void buildAtom(SceneObject& root) {
  // The atom is added first because the voice needs a reference to it. Its other fields are filled
  // in below, as each part is made.
  auto& atom = root.Add<Atom>();
  root.Add<AudioSource>();
  atom.hadronsMaterial = NucleonMaterial();

  SceneObject& body = root.AddChild("Body");
  atom.noiseController = addJitter(body);
  atom._nucleus = addNucleus(body.AddChild("Nucleus"));
  atom.electronsController = body.AddChild("Electrons").Add<ElectronsController>();
  atom.electronsController->rotationsPerSec = {17, 11, 23};
  // Or hydrogen's orbit would first be seen edge on.
  atom.electronsController->transform().setLocalRotation(Euler(-50, 0, 15));
  atom.flash = addFlash(root.AddChild("Flash"));
  atom._audioController = addVoice(root.AddChild("Voice"), atom);
}

}  // namespace

Template AtomTemplate() { return {"Atom", buildAtom}; }

}  // namespace Zorvane::Content
