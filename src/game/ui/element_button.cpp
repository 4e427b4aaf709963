/*
 * Rewrites the whole card every late frame from an element or an atom, so a change needs no notice
 * beyond the stored pointers. With setElement the figures are the element's own; with setAtom they
 * are the atom's live protons, mass and charge, and the radioactive badge comes into play. Colours
 * and names depend on the element in both cases. OnStart must have found the RayButton before the
 * first late frame, which colours it.
 */
#include "game/ui/element_button.h"

#include "game/states/state_manager.h"
#include "game/tutorial/tutorial_manager_base.h"
#include "game/ui/localised.h"
#include "game/ui/short_text.h"
#include "game/ui/ui_palette.h"
#include "simulation/atom/atom.h"
#include "simulation/audio/ui_audio_controller.h"
#include "toolkit/ui/ray_button.h"
#include "toolkit/ui/screen_rotation_manager.h"

namespace Zorvane {
namespace {
constexpr int kiMassDecimals = 4;
}  // namespace

void ElementButton::OnStart() {
  sceneObject().Require<RectTransform>().setAnchoredPosition({});
  radioactiveImage->setEnabled(false);
  mRayButton = sceneObject().Require<RayButton>();
  if (TutorialManagerBase::isActive()) mRayButton->setInteractable(false);
  atomicNumberTip->setText(Localised("Atomic Number"));
  massNumberTip->setText(Localised("Mass"));
  chargeTip->setText(Localised("Charge"));
}

// The element is read from the atom once, here. When the atom becomes another element this must be
// called again, or the symbol and name would stay behind while the figures move on.
void ElementButton::setAtom(Atom& atom) {
  mAtom = atom;
  mElement = &atom.element();
  mbFollowsAtom = true;
}

void ElementButton::OnLateFrame() {
  // A card that has outlived its atom keeps the last figures while it leaves.
  if (!mElement || (mbFollowsAtom && !mAtom)) return;
  turnFaces();
  showElement(*mElement);
  if (mAtom) return showAtom(*mAtom);
  atomicNumberText->setText(ShortText("{}", mElement->atomicNumber()));
  massNumberText->setText(ShortText::Decimal(mElement->atomicMass(), kiMassDecimals));
  chargeText->sceneObject().SetActive(false);
}

void ElementButton::turnFaces() {
  // Each frame moves the blend by its share of the quarter second: a frame of 0.05 s moves it by
  // 0.2, so a full turn takes five. Reversing midway carries on from the current blend, without a
  // jump.
  mfTransition =
      Clamp01(mfTransition + (mbShowHints ? 1 : -1) * Time::deltaTime() / TIPS_TRANSITION_DURATION);
  valuesGroup->alpha = 1 - mfTransition;
  tipsGroup->alpha = mfTransition;
}

void ElementButton::showElement(const Element& element) {
  const Color colour = UIPalette::GetElementCategoryColor(element.category());
  for (const Ref<Text>& text : {symbolText, nameText, atomicNumberText, massNumberText, chargeText}) {
    text->setColor(colour);
  }
  const bool isDiscovered = element.isDiscovered();
  symbolText->setText(element.symbol());
  nameText->setText(isDiscovered ? std::string_view(Localised(Zorvane::ToString(element.name()))) : "");

  // An undiscovered element keeps its category colour on the text, but loses its name and gets the
  // frame of the unknown category.
  const Color frame = isDiscovered ? colour : UIPalette::GetElementCategoryColor(Categories::Unknown);
  mRayButton->setHighlightedColor(frame);
  mRayButton->setDefaultColor(frame.WithAlpha(0.5f));
}

void ElementButton::showAtom(const Atom& atom) {
  const int charge = atom.charge();
  atomicNumberText->setText(ShortText("{}", atom.constituents().protons()));
  massNumberText->setText(ShortText("{}", atom.mass()));
  // The size comes before the sign, as chemists write it: a charge of -2 gives "2-", and 0 gives
  // no text.
  chargeText->setText(charge == 0 ? ShortText("")
                                  : ShortText("{}{}", std::abs(charge), charge > 0 ? '+' : '-'));
  showRadioactivity(atom);
}

void ElementButton::showRadioactivity(const Atom& atom) {
  const Period period = atom.halfLifePeriod();
  radioactiveImage->setEnabled(period != Period::Stable);
  // The longer-lived the isotope, the fainter the badge.
  const float strength = 1 - InverseLerp(float(Period::Years10_10000), float(Period::Stable), float(period));
  // Swings between -0.5 and 0.5, so a decaying atom's badge scales from 0.5 to 1.5 about once a
  // second, at full opacity whatever its half-life.
  const float pulse = std::sin(RADIOACTIVE_PULSE_SPEED * Time::time()) * 0.5f;
  radioactiveImage->transform().setLocalScale(atom.isDecaying() ? 1 + pulse : 1);
  radioactiveImage->setColor(Colors::White.WithAlpha(atom.isDecaying() ? 1 : strength));
}

void ElementButton::ButtonPressed() const {
  if (!mElement) return;
  UIAudioController::PlayClip(Clips::Click2);
  StateManager::ElementButtonPressed(ScreenRotationManager::currentOrientation(), mElement->name());
}

}  // namespace Zorvane
