/*
 * Draws the atom as two half discs inside concentric bands, and finds the part that is selected.
 * OnStart collects the renderers and materials; each late frame then reads the selection, advances
 * the fade, lays out the bands if the number of shells has changed, and colours everything. The
 * labels are a child object that takes its sizes from layOut and its colours and counts from
 * paint.
 */
#include "game/ui/ui_atom.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/ui/ui_atom_labels.h"
#include "simulation/atom/atom.h"
#include "simulation/rendering/electron_renderable.h"

namespace Zorvane {
namespace {

using Kind = SubatomicParticle::Types;

constexpr std::string_view ksColour = "diffuseColor";

}  // namespace

void UIAtom::OnStart() {
  // Registers the renderer in maRenderers, so that the fade can switch it off, and returns it by
  // value, so later growth of the vector does not matter to the caller.
  const auto rendererOf = [this](const Component& shape) {
    return maRenderers.emplace_back(shape.sceneObject().Require<Renderer>());
  };
  protons->SetProperties({0, 1}, {-90, 180}, NUCLEUS_SEGMENTS / 2, false, meAxis);
  neutrons->SetProperties({0, 1}, {90, 180}, NUCLEUS_SEGMENTS / 2, false, meAxis);
  mProtonsMaterial = rendererOf(*protons)->material();
  mNeutronsMaterial = rendererOf(*neutrons)->material();
  nucleusOutline->SetProperties(1, NUCLEUS_SEGMENTS, meAxis);
  // The shared material is used on purpose: a single SetColor in paint then reaches the shell
  // outlines as well.
  mOutlineMaterial = rendererOf(*nucleusOutline)->sharedMaterial();
  mOutLineColor = mOutlineMaterial->GetColor(ksColour);
  for (size_t i = 0; i < kiShells; ++i) {
    shellOutlines[i]->SetProperties(1, SHELL_SEGMENTS, meAxis);
    rendererOf(*shellOutlines[i]);
    mShellMaterials[i] = rendererOf(*shellBands[i])->material();
  }
  mAtomLabels = Instantiate<UIAtomLabels>(labelsPrefab, &transform());
}

void UIAtom::setAtom(Atom& atom) { mAtom = atom; }

void UIAtom::OnLateFrame() {
  const Part part = partUnderFinger();
  meHighlightedParticleType = part.type;
  miElectronShellHighlightedIndex = part.shell;
  const float step = Time::deltaTime() / ANIMATION_DURATION;
  // At 0.02 s a frame the step is 0.1, so a full fade takes ten frames. A change of visibility
  // halfway turns back from the current value, and losing the atom drops it to 0 at once.
  mfAlphaMu = mAtom ? Clamp01(mfAlphaMu + (mbIsVisible ? step : -step)) : 0;
  for (const Ref<Renderer>& renderer : maRenderers) renderer->setEnabled(mfAlphaMu > 0);
  // The cache starts at -1, so the first atom is laid out whatever its size. The test for an atom
  // must come first, since shownShells dereferences it.
  if (mAtom && std::exchange(miElectronShellsCountCache, shownShells()) != shownShells())
    layOut(shownShells());
  paint();
}

// The first band stays for a bare nucleus, so that an electron has somewhere to go.
int UIAtom::shownShells() const { return std::max(1, mAtom->occupiedElectronShells()); }

UIAtom::Part UIAtom::partUnderFinger() const {
  if (!mAtom) return {};
  if (const auto& core = nucleus->sceneObject().Require<SelectableComponent>(); core.isSelected()) {
    // The side of the nucleus decides: a normal pointing left means protons, and one pointing
    // right, or neither way, means neutrons.
    return {Dot(core.normal(), transform().right()) < 0 ? Kind::Proton : Kind::Neutron};
  }
  // Goes from the inside out and stops at the first hit, so the innermost selected band wins.
  for (int shell = 1; shell <= shownShells(); ++shell) {
    const auto& band = shellBands[size_t(shell - 1)]->sceneObject().Require<SelectableComponent>();
    if (band.isSelected()) return {Kind::Electron, shell};
  }
  return {};
}

void UIAtom::layOut(int occupiedShells) {
  const auto orbit = [&](int shell) { return ElectronRenderable::GetRadius(shell, occupiedShells); };
  // All bands share this half width. With the first orbits at 3 and 5 it is 1, so the first band
  // spans 2 to 4 and the nucleus gets the radius 2 that remains.
  const float halfBand = (orbit(1) - orbit(0)) / 2;
  for (int shell = 0; shell < int(kiShells); ++shell) {
    Meshes::Ring& band = *shellBands[size_t(shell)];
    SceneObject& outline = shellOutlines[size_t(shell)]->sceneObject();
    band.sceneObject().SetActive(shell < occupiedShells);
    outline.SetActive(shell < occupiedShells);

    const float outer = orbit(shell) + halfBand;
    band.SetProperties({orbit(shell) - halfBand, outer}, SHELL_SEGMENTS, false, meAxis);
    band.sceneObject().Require<SphereCollider>().radius = outer;
    // The outline was built with radius 1, so its scale is its radius.
    outline.transform().setLocalScale(outer);
  }
  const float nucleusWidth = orbit(0) - halfBand;
  nucleus->setLocalScale(nucleusWidth);
  nucleusOutline->transform().setLocalScale(nucleusWidth);
  mAtomLabels->SetProperties(nucleusWidth, orbit(occupiedShells - 1) + halfBand, occupiedShells);
}

void UIAtom::paint() {
  const auto fill = [this](Material& material, bool isHighlighted) {
    const Color colour = isHighlighted ? fillColorSelected : fillColor;
    material.SetColor(ksColour, colour.WithAlpha(colour.a * mfAlphaMu));
  };
  fill(*mProtonsMaterial, meHighlightedParticleType == Kind::Proton);
  fill(*mNeutronsMaterial, meHighlightedParticleType == Kind::Neutron);
  // Highlighted shells count from 1, so an index of 0 matches no band.
  for (size_t i = 0; i < kiShells; ++i)
    fill(*mShellMaterials[i], miElectronShellHighlightedIndex == int(i) + 1);

  // This replaces the material's own alpha, whereas the fills scale theirs.
  const Color outline = mOutLineColor.WithAlpha(mfAlphaMu * OUTLINE_ALPHA);
  mOutlineMaterial->SetColor(ksColour, outline);
  mAtomLabels->SetColors(outline, mbIsVisible, meHighlightedParticleType);
  if (!mAtom) return;
  const AtomicConstituents counts = mAtom->constituents();
  mAtomLabels->SetCounts(counts.protons(), counts.neutrons(), counts.electrons(), mAtom->electronShells());
}

}  // namespace Zorvane
