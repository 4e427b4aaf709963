/*
 * Places, fills in and colours the labels around the flat atom. SetProperties works from radii,
 * SetCounts sets the numbers and font sizes, and SetColors tints by particle type; they can be
 * called separately. The renderer and material of the shell lines are known only after OnStart.
 */
#include "game/ui/ui_atom_labels.h"

#include <algorithm>

#include "game/ui/localised.h"
#include "game/ui/short_text.h"

namespace Zorvane {

void UIAtomLabels::OnStart() {
  mLinesRenderer = electronShellLines->sceneObject().Require<Renderer>();
  mElectronLinesMaterial = mLinesRenderer->sharedMaterial();
  protonsLabel->setText(Localised("Protons"));
  neutronsLabel->setText(Localised("Neutrons"));
}

void UIAtomLabels::SetProperties(float nucleusWidth, float electronShellStart, int electronShellsCount) {
  // With a nucleus of 2, an outer edge of 8 and three shells, halfSpan is 3 and a band is 2. The
  // group sits at height 5 and its labels at -2, 0 and 2 from there, which is the middle of each
  // band.
  const float halfSpan = (electronShellStart - nucleusWidth) / 2;
  const float band = 2 * halfSpan / float(std::max(1, electronShellsCount));
  protonsPanel->setAnchoredPosition({-nucleusWidth, 0});
  neutronPanel->setAnchoredPosition({nucleusWidth, 0});
  electronShellsTransform->setAnchoredPosition({0, nucleusWidth + halfSpan});
  electronShellLines->setLocalScale({1, halfSpan, 1});
  for (size_t i = 0; i < electronsCountLabel.size(); ++i) {
    electronsCountLabel[i]->rectTransform().setAnchoredPosition({0, band * (float(i) + 0.5f) - halfSpan});
  }
}

void UIAtomLabels::SetCounts(int protons, int neutrons, int electrons,
                             std::span<const ElectronShell> electronShells) {
  protonsCountLabel->setText(ShortText("{}", protons));
  neutronsCountLabel->setText(ShortText("{}", neutrons));
  // The first shell holds two electrons, so the third one opens a second shell and calls for the
  // plural.
  electronShellsLabel->setText(Localised(electrons > 2 ? "Electron Shells" : "Electron Shell"));

  // The camera draws back from a larger atom, so its labels grow.
  const auto occupied = std::ranges::count_if(electronShells, &ElectronShell::electronCount);
  // One occupied shell gives 0 and the smallest font, seven give 1 and the largest; four give 0.5,
  // which is a size of 46.
  const float growth = InverseLerp(1, float(electronsCountLabel.size()), float(occupied));
  const float fontSize = std::floor(mFontSizeRange.GetValue(growth));
  for (const Ref<Text>& label :
       {electronShellsLabel, protonsLabel, neutronsLabel, protonsCountLabel, neutronsCountLabel}) {
    label->fontSize = fontSize;
  }
  for (size_t i = 0; i < electronShells.size(); ++i) {
    // at() throws if there are more shells than labels.
    Text& label = *electronsCountLabel.at(i);
    label.setText(ShortText("{}", electronShells[i].electronCount()));
    label.sceneObject().SetActive(electronShells[i].electronCount() > 0);
    label.fontSize = fontSize;
  }
}

void UIAtomLabels::SetColors(Color unselectedColor, bool uiElementIsSelected,
                             SubatomicParticle::Types selectedParticleType) {
  using enum SubatomicParticle::Types;
  const auto colourOf = [&](SubatomicParticle::Types type) {
    // The selected type takes plain white instead of the faded colour, so its labels do not follow
    // the fade while the view is visible.
    return uiElementIsSelected && type == selectedParticleType ? Colors::White : unselectedColor;
  };
  protonsLabel->setColor(colourOf(Proton));
  protonsCountLabel->setColor(colourOf(Proton));
  neutronsLabel->setColor(colourOf(Neutron));
  neutronsCountLabel->setColor(colourOf(Neutron));
  electronShellsLabel->setColor(colourOf(Electron));
  for (const Ref<Text>& label : electronsCountLabel) label->setColor(colourOf(Electron));
  // Colours can arrive before OnStart has found the renderer; the texts take them already, the
  // lines wait.
  if (!mLinesRenderer) return;
  mElectronLinesMaterial->SetColor("diffuseColor", colourOf(Electron));
  mLinesRenderer->setEnabled(colourOf(Electron).a > 0);
}

}  // namespace Zorvane
