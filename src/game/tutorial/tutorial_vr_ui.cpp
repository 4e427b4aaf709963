/*
 * Keeps at most one ghost object for the shape asked for, and fades and swells it in a loop.
 * SetProperties() supplies the templates and radii that SetState() builds from, so it must be
 * called first; OnFrame() then animates the object, if there is one, in unscaled time.
 */
#include "game/tutorial/tutorial_vr_ui.h"

#include "engine/render/mesh_renderer.h"
#include "foundation/math/interpolation.h"
#include "toolkit/meshes/torus.h"

namespace Zorvane {
namespace {
bool isNucleusHalf(DrawUI shape) { return shape == DrawUI::NucleusLeft || shape == DrawUI::NucleusRight; }
}  // namespace

void TutorialVRUI::SetProperties(Template halfSpherePrefab, Template electronShellPrefab, float nucleusRadius,
                                 float outerRadius) {
  mHalfSpherePrefab = std::move(halfSpherePrefab);
  mElectronShellPrefab = std::move(electronShellPrefab);
  mfNucleusRadius = nucleusRadius;
  mfOuterRadius = outerRadius;
}

void TutorialVRUI::SetState(DrawUI drawUI) {
  const DrawUI before = std::exchange(meDrawUI, drawUI);
  // One half sphere serves both sides.
  if (!isNucleusHalf(before) || !isNucleusHalf(drawUI)) Destroy(std::exchange(mGhostUIGameObject, nullptr));
  if (drawUI == DrawUI::ElectronShell) {
    // The tube fills the gap between the two radii: 1 and 3 give a tube of 1 around a ring of 2,
    // which spans 1 to 3.
    const float tube = (mfOuterRadius - mfNucleusRadius) / 2;
    mGhostUIGameObject = Instantiate(mElectronShellPrefab);
    auto& torus = mGhostUIGameObject->Require<Meshes::Torus>();
    torus.majorRadius = mfNucleusRadius + tube;
    torus.minorRadius = tube;
  } else if (isNucleusHalf(drawUI)) {
    if (!mGhostUIGameObject) mGhostUIGameObject = Instantiate(mHalfSpherePrefab);
    mGhostUIGameObject->transform().setLocalRotation(Euler(0, drawUI == DrawUI::NucleusLeft ? 180 : 0, 0));
  }
  mfAnimationStartTime = Time::unscaledTime();
}

void TutorialVRUI::OnFrame() {
  if (!mGhostUIGameObject) return;
  const float elapsed = Time::unscaledTime() - mfAnimationStartTime;
  const float mu = Clamp01(elapsed / ANIMATION_DURATION);
  // The eased argument climbs from 0 to 1 and falls back: it is 0.5 at mu 0.25 and again at 0.75.
  const float alpha = mu < 0.5f ? Interpolation::EaseOut(2 * mu, 3) : Interpolation::EaseIn(2 - 2 * mu, 3);
  Material& material = *mGhostUIGameObject->Require<Renderer>().material();
  material.SetColor("_EdgeColor", Colors::White.WithAlpha(alpha));
  material.SetFloat("_TranslateByNormals", mu);
  if (isNucleusHalf(meDrawUI)) {
    const float side = meDrawUI == DrawUI::NucleusLeft ? -1 : 1;
    mGhostUIGameObject->transform().setLocalPosition({side * TRANSLATE_X * mu, 0, 0});
  }
  // Tested after the shape is updated, so mu reaches 1 before the loop restarts from 0.
  if (elapsed > ANIMATION_DURATION) mfAnimationStartTime = Time::unscaledTime();
}

}  // namespace Zorvane
