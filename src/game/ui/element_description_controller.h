// The screen that describes the current atom's element, in words and aloud.
#pragma once

#include <optional>

#include "engine/core.h"
#include "engine/ui.h"
#include "simulation/elements/element.h"
#include "toolkit/ui/view_controller.h"

namespace Zorvane {

class ElementDescriptionController : public ViewController {
 public:
  enum class MatterStates { Solid, Liquid, Gas };
  static constexpr float AVERAGE_ROOM_TEMPERATURE_K = 296;

  // Nothing if the points that would decide it are not known.
  static std::optional<MatterStates> StateAtRoomTemperature(const Element& element);

  void OnStart() override;
  static void OKButtonClicked();

  Ref<RectTransform> elementPaneTransform;  // Receives the card.
  Ref<Text> categoryHeadingText, categoryDataText;
  Ref<Text> electronShellsHeadingText, electronShellsDataText;
  Ref<Text> meltingPointHeadingText, meltingPointDataText;
  Ref<Text> boilingPointHeadingText, boilingPointDataText;
  Ref<Text> roomTemperatureStateHeadingText, roomTemperatureStateDataText;
  Ref<Text> viewAtomText;
  Ref<Text> descriptionText;
  Template elementButtonPrefab;

 private:
  void showFacts(const Element& element);
};

}  // namespace Zorvane
