// The state machine's care of the periodic-table wall and of the running challenge's targets.

#include <algorithm>

#include "engine/ui/text_mesh.h"
#include "game/headset/running_task.h"
#include "game/states/state_manager.h"
#include "game/tutorial/tutorial_manager_base.h"
#include "game/ui/ui_palette.h"
#include "game/ui/wall_cell.h"
#include "simulation/elements/element_manager.h"

namespace Zorvane {
namespace {

constexpr Color kcGrey{0.5f, 0.5f, 0.5f, 0.5f};
constexpr float kfOffMult = 0.035f;
constexpr float kfGlowLift = 0.01f;

void paint(const WallCell& cell, Color cellColour, Color labelColour) {
  WallCell::Light(cell.material, cellColour);
  WallCell::Light(cell.labelMaterial, labelColour);
}

}  // namespace

void StateManager::colourWall() const {
  using enum SelectedElementType;
  // The smaller of the two counts: a wall with 20 children is coloured up to number 20, and one
  // with more than 118 never reads past the targets.
  const int cells = std::min(ptoe->childCount(), int(mChallengeToUnlock.size()));
  for (int number = 1; number <= cells; ++number) {
    const Element& element = ElementManager::GetElementWithAtomicNumber(number);
    // Free play leaves mChallengeToUnlock all false, as OnStart filled it.
    if (RunningTask::isFreePlay()) {
      SetColorOfPToEElement(element, element.isDiscovered() ? Discovered : Disabled);
      continue;
    }
    // Atomic numbers count from 1 and the array from 0, so carbon, number 6, is entry 5.
    const bool isTarget = mChallengeToUnlock[size_t(number - 1)] = RunningTask::IsStoredTarget(number);
    const bool isStart = element.name() == msStartingElement;
    // The starting element takes precedence: it shows as found even when it is a target too,
    // though its entry in the array stays set.
    SetColorOfPToEElement(element, isStart ? ChallengeDiscovered : isTarget ? ToDiscover : Disabled);
  }
}

bool StateManager::isLit(const Element& element) const {
  // Asks for the stored targets and not mChallengeToUnlock, so striking an element off does not by
  // itself dim its cell.
  return RunningTask::IsStoredTarget(element.atomicNumber()) || element.name() == msStartingElement;
}

std::pair<Color, Color> StateManager::cellAndLabelColours(const Element& element,
                                                          SelectedElementType type) const {
  const auto both = [](Color colour) { return std::pair{colour, colour}; };
  const Color category = UIPalette::GetElementCategoryColor(element.category());
  const auto full = both(category * kfFullMult);
  const std::pair off{UIPalette::GetElementCategoryColor(Categories::Unknown) * kfOffMult,
                      Colors::White * kfOffMult};
  switch (type) {
    case SelectedElementType::ToDiscover:
      return both(category * kfHalfMult);
    case SelectedElementType::ChallengeDiscovered:
    case SelectedElementType::Discovered:
      return full;
    case SelectedElementType::CurrentChallenge:
    case SelectedElementType::CurrentChallengeUnstable:
      if (RunningTask::isFreePlay()) return element.isDiscovered() ? full : off;
      // Grey is for an atom that was built but is neither a target nor the starting element.
      return isLit(element) ? full : both(kcGrey);
    default:
      return off;
  }
}

void StateManager::SetColorOfPToEElement(const Element& element, SelectedElementType type) {
  // The previous pulsing cell gets its colours back before anything else is read. If the same
  // element came up unstable twice, the lines below would otherwise save a colour from the middle
  // of a pulse. One saved pair is enough, as at most one cell pulses.
  if (const Element* pulsing = std::exchange(mCurrentUnstable, nullptr)) {
    if (const auto cell = WallCell::Of(ptoe, pulsing->atomicNumber()))
      paint(*cell, mOldColour, mOldTextColour);
  }
  if (const auto cell = WallCell::Of(ptoe, element.atomicNumber())) {
    const bool isUnstable = type == SelectedElementType::CurrentChallengeUnstable;
    if (isUnstable) {
      mOldColour = cell->material.color();
      mOldTextColour = cell->labelMaterial.color();
      // The address outlives this call, so the element must last as long as the pulse; a temporary
      // would not do.
      mCurrentUnstable = &element;
    }
    // Only the two current types move the glow; the types that colourWall uses leave it where it
    // is.
    if (isUnstable || type == SelectedElementType::CurrentChallenge) sInstance->SetGlow(cell->label);
    const auto [cellColour, labelColour] = sInstance->cellAndLabelColours(element, type);
    paint(*cell, cellColour, labelColour);
  }
  // Outside the test for a cell, so a target that this wall has no cell for is still struck off.
  // An unstable atom does not count.
  if (type == SelectedElementType::CurrentChallenge) strikeOffTarget(element);
}

void StateManager::strikeOffTarget(const Element& element) {
  // The exchange yields the old value, so building the same element again no longer finds a
  // target. The atomic number must lie within 1 to 118.
  const bool wasTarget = std::exchange(mChallengeToUnlock[size_t(element.atomicNumber() - 1)], false);
  // A new discovery has asked for its description already; a target known from before gets one too.
  if (wasTarget && !RunningTask::firstElementInChallenge && !element.isNewlyDiscovered() &&
      !RunningTask::isFreePlay() && !TutorialManagerBase::isActive()) {
    showDiscoverPopup(element.name());
  }
  // Checked even when nothing was struck off, so an empty list counts as completed from the first
  // call.
  if (std::ranges::count(mChallengeToUnlock, true) == 0) RunningTask::mbChallengeCompleted = true;
}

void StateManager::SetGlow(const Transform& textElement) {
  SceneObject& label = textElement.sceneObject();
  const Mesh& mesh = label.Require<TextMesh>().mesh();
  Vec3 normal;
  // The sum points the way the label faces on average, in the label's own space; its length is
  // lost in the normalising.
  for (const Vec3& vertexNormal : mesh.data().normals) normal += vertexNormal;
  normal = Normalised(normal);

  Transform& glow = PToEglow->transform();
  // The parent comes first, because the position set next is relative to it.
  glow.SetParent(&label.transform());
  // The centre of the text, lifted a little along its normal so that the glow does not lie in the
  // plane of the letters.
  glow.setLocalPosition(mesh.bounds().center + normal * kfGlowLift);
  // The wall curves, so each label faces its own way.
  glow.setRotation(LookRotation(textElement.TransformDirection(normal), textElement.up()));
}

// Repaints the cell each frame but leaves the saved colours alone, so that the next
// SetColorOfPToEElement can restore them.
void StateManager::pulseUnstableCell() const {
  if (!mCurrentUnstable) return;
  const Element& element = *mCurrentUnstable;
  const auto cell = WallCell::Of(ptoe, element.atomicNumber());
  if (!cell) return;
  const bool lit = (RunningTask::isFreePlay() && element.isDiscovered()) || isLit(element) ||
                   mChallengeToUnlock[size_t(element.atomicNumber() - 1)];
  // At a pulse of 0.5 a lit cell has 0.55 of its category's colour and an unlit one 0.3 of the
  // grey.
  const float pulse = WallCell::pulse();
  const Color colour =
      lit ? UIPalette::GetElementCategoryColor(element.category()) * Lerp(kfHalfMult, kfFullMult, pulse)
          : kcGrey * Lerp(0.1f, 0.5f, pulse);
  paint(*cell, colour, colour);
}

}  // namespace Zorvane
