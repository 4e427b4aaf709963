// The flat view of the atom that fades in while a finger is down: the two halves of the nucleus and a band
// for each shell. It tells which part is under the finger.
#pragma once

#include <array>

#include "engine/core.h"
#include "engine/render/material.h"
#include "simulation/particles/subatomic_particle.h"
#include "simulation/selection/selectable_component.h"
#include "toolkit/meshes/line_circle.h"
#include "toolkit/meshes/ring.h"

namespace Zorvane {

class Atom;
class UIAtomLabels;

class UIAtom : public Component {
 public:
  static constexpr int NUCLEUS_SEGMENTS = 64;
  static constexpr int SHELL_SEGMENTS = 128;
  static constexpr float OUTLINE_ALPHA = 0.5f;
  static constexpr float ANIMATION_DURATION = 0.2f;
  static constexpr size_t kiShells = 7;

  void OnStart() override;
  // Late, so that a drop in the next frame is judged by where the finger last was.
  void OnLateFrame() override;

  void setAtom(Atom& atom);
  void SetVisible(bool visible) { mbIsVisible = visible; }
  SubatomicParticle::Types GetPickUpType() const { return partUnderFinger().type; }
  SubatomicParticle::Types highlightedParticleType() const { return meHighlightedParticleType; }
  // Counted from 1.
  int electronShellHighlightedIndex() const { return miElectronShellHighlightedIndex; }

  Template labelsPrefab;
  Ref<Meshes::LineCircle> nucleusOutline;  // Its material is shared by all the outlines.
  Ref<Transform> nucleus;                  // With a SelectableComponent and a collider of radius 1.
  Ref<Meshes::Ring> protons, neutrons;
  std::array<Ref<Meshes::Ring>, kiShells>
      shellBands;  // Each with a SelectableComponent and a SphereCollider.
  std::array<Ref<Meshes::LineCircle>, kiShells> shellOutlines;
  Color fillColor, fillColorSelected;

 private:
  static constexpr Meshes::MeshAxis meAxis = Meshes::MeshAxis::NegativeZ;

  struct Part {
    SubatomicParticle::Types type = SubatomicParticle::Types::None;
    int shell = 0;
  };

  int shownShells() const;
  Part partUnderFinger() const;
  void layOut(int occupiedShells);
  void paint();

  Ref<Atom> mAtom;
  Ref<UIAtomLabels> mAtomLabels;
  MaterialPtr mProtonsMaterial, mNeutronsMaterial, mOutlineMaterial;
  std::array<MaterialPtr, kiShells> mShellMaterials;
  std::vector<Ref<Renderer>> maRenderers;
  Color mOutLineColor;
  int miElectronShellsCountCache = -1;
  bool mbIsVisible = false;
  float mfAlphaMu = 0;
  SubatomicParticle::Types meHighlightedParticleType = SubatomicParticle::Types::None;
  int miElectronShellHighlightedIndex = 0;
};

}  // namespace Zorvane
