// The names and counts on the flat view of the atom. Its units are the scene's.
#pragma once

#include <array>
#include <span>

#include "engine/core.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui.h"
#include "foundation/math/range.h"
#include "simulation/atom/electron_shell.h"
#include "simulation/particles/subatomic_particle.h"

namespace Zorvane {

class UIAtomLabels : public Component {
 public:
  static constexpr float FONT_SIZE_MIN = 36;
  static constexpr float FONT_SIZE_MAX = 56;

  void OnStart() override;

  // The radius of the nucleus, and the outer radius of the last band.
  void SetProperties(float nucleusWidth, float electronShellStart, int electronShellsCount);
  void SetCounts(int protons, int neutrons, int electrons, std::span<const ElectronShell> electronShells);
  void SetColors(Color unselectedColor, bool uiElementIsSelected,
                 SubatomicParticle::Types selectedParticleType);

  Ref<RectTransform> protonsPanel, neutronPanel;
  Ref<Text> protonsLabel, neutronsLabel, protonsCountLabel, neutronsCountLabel;
  std::array<Ref<Text>, 7> electronsCountLabel;  // Children of electronShellsTransform.
  Ref<RectTransform> electronShellsTransform;    // Midway across the bands.
  Ref<Text> electronShellsLabel;
  Ref<Transform> electronShellLines;  // With a renderer; scaled to span the bands.

 private:
  static constexpr Range mFontSizeRange{FONT_SIZE_MIN, FONT_SIZE_MAX};

  MaterialPtr mElectronLinesMaterial;
  Ref<Renderer> mLinesRenderer;
};

}  // namespace Zorvane
