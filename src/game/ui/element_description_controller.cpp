/*
 * Fills the description screen once, in OnStart, from the element of the current atom, which must
 * exist by then. Nothing is refreshed later, so the screen keeps describing that element. The
 * RunningTask flags mark the panel as open from OnStart until the OK button, which then hands
 * control back to StateManager.
 */
#include "game/ui/element_description_controller.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "game/headset/running_task.h"
#include "game/states/state_manager.h"
#include "game/ui/element_button.h"
#include "game/ui/localised.h"
#include "simulation/atom/atom.h"
#include "simulation/audio/ui_audio_controller.h"
#include "simulation/selection/selection_manager.h"
#include "simulation/time/time_manager.h"

namespace Zorvane {
namespace {

// Indexed by MatterStates, so the order must match the enumerators. The words are also
// localisation keys.
constexpr std::array<std::string_view, 3> saMatterStateKeys{"Solid", "Liquid", "Gas"};
constexpr std::string_view ksUnknownKey = "Unknown";

std::string temperatureText(double kelvin) {
  // A missing point is stored as NaN, and would otherwise be printed as a number.
  return std::isnan(kelvin) ? Localised(ksUnknownKey) : fmt::format("{} K", kelvin);
}

}  // namespace

auto ElementDescriptionController::StateAtRoomTemperature(const Element& element)
    -> std::optional<MatterStates> {
  // Every comparison with a missing point is false.
  const double melting = element.meltingPoint(), boiling = element.boilingPoint();
  // One known point can be enough: melting at 300 K means solid even if the boiling point is
  // missing.
  if (melting > AVERAGE_ROOM_TEMPERATURE_K) return MatterStates::Solid;
  if (boiling <= AVERAGE_ROOM_TEMPERATURE_K) return MatterStates::Gas;
  // This must come after the two tests above. With melting missing and boiling at 90 K the answer
  // is already gas, while melting at 200 K with boiling missing could be liquid or gas, and so
  // gives nothing.
  if (std::isnan(melting) || std::isnan(boiling)) return std::nullopt;
  return MatterStates::Liquid;
}

void ElementDescriptionController::OnStart() {
  RunningTask::elementDescriptionPanelActive = true;
  SelectionManager::setSelectionTriggerDown(false);
  TimeManager::SetSlowMotionActive(false);

  const Element& element = StateManager::currentAtom()->element();
  titleText->setText(Localised(element.isNewlyDiscovered() ? "You've discovered a new element!"
                                                           : Zorvane::ToString(element.name())));
  // Given the element and not the atom, the card shows the atomic mass to four decimals and no
  // charge.
  Instantiate<ElementButton>(elementButtonPrefab, &elementPaneTransform->transform()).setElement(element);
  showFacts(element);
  viewAtomText->setText(Localised("View atom"));
  // The symbol builds both the text key and the clip's path: for He they are "Description_He" and
  // "Audio/Elements/He_Desc". A new element needs both under these names.
  descriptionText->setText(Localised(fmt::format("Description_{}", element.symbol())));
  sceneObject().Add<AudioSource>().PlayOneShot(
      AudioClip::Load(fmt::format("Audio/Elements/{}_Desc", element.symbol())));
}

void ElementDescriptionController::showFacts(const Element& element) {
  categoryHeadingText->setText(Localised("Category"));
  categoryDataText->setText(Category::GetName(element.category()));
  electronShellsHeadingText->setText(Localised("Electrons per Shell"));
  electronShellsDataText->setText(fmt::format("{}", fmt::join(element.electronShellConfiguration(), ", ")));
  meltingPointHeadingText->setText(Localised("Melting Point"));
  meltingPointDataText->setText(temperatureText(element.meltingPoint()));
  boilingPointHeadingText->setText(Localised("Boiling Point"));
  boilingPointDataText->setText(temperatureText(element.boilingPoint()));

  const auto state = StateAtRoomTemperature(element);
  roomTemperatureStateHeadingText->setText(Localised("State at room temperature"));
  roomTemperatureStateDataText->setText(Localised(state ? saMatterStateKeys[size_t(*state)] : ksUnknownKey));
}

void ElementDescriptionController::OKButtonClicked() {
  RunningTask::elementDescriptionPanelActive = false;
  // Both flags are changed before StateManager is told, so whatever runs from that call already
  // finds the panel closed.
  RunningTask::elementDescriptionExitPanel = true;
  UIAudioController::PlayClip(Clips::Click2);
  StateManager::ElementDescriptionDismissed();
}

}  // namespace Zorvane
