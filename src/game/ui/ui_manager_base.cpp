#include "game/ui/ui_manager_base.h"

#include <algorithm>

#include "simulation/time/time_manager.h"
#include "toolkit/ui/popup_controller.h"

namespace Zorvane {

void UIManagerBase::startShowPopup(std::string_view titleKey, std::string_view messageKey,
                                   std::string_view okKey, std::optional<std::string_view> cancelKey,
                                   Action okAction) {
  const int id = ++miLastPopupId;
  auto& popup = Instantiate<PopupBase>(popUpPrefab, popOverParentTransform.get());
  popup.SetProperties(
      titleKey, messageKey, okKey, cancelKey, [this, id] { dismiss(id); }, std::move(okAction));
  popup.Present();
  maPopups.push_back({id, popup});
  maPopups.back().fading = StartRoutine(showPopup(id));
}

void UIManagerBase::dismissPopup() {
  const std::vector<Popup>& popups = sInstance->maPopups;
  const auto open = std::ranges::find(popups.rbegin(), popups.rend(), false, &Popup::isLeaving);
  if (open != popups.rend()) sInstance->dismiss(open->id);
}

void UIManagerBase::dismiss(int id) {
  Popup* popup = findPopup(id);
  if (!popup || std::exchange(popup->isLeaving, true)) return;
  StopRoutine(popup->fading);
  popup->view->Remove();
  StartRoutine(dismissPopupCoRoutine(id));
}

// Real time, because the popup is what stops the game clock.
Routine UIManagerBase::showPopup(int id) {
  for (const float mu : Ramp::RealTime(kfPopupSeconds)) {
    findPopup(id)->weight = mu;
    applyPopupWeights();
    co_await NextFrame{};
  }
}

Routine UIManagerBase::dismissPopupCoRoutine(int id) {
  const float startWeight = findPopup(id)->weight;
  for (const float mu : Ramp::RealTime(kfPopupSeconds)) {
    findPopup(id)->weight = startWeight * (1 - mu);
    applyPopupWeights();
    co_await NextFrame{};
  }
  std::erase_if(maPopups, [id](const Popup& popup) { return popup.id == id; });
  applyPopupWeights();
}

UIManagerBase::Popup* UIManagerBase::findPopup(int id) {
  const auto found = std::ranges::find(maPopups, id, &Popup::id);
  return found == maPopups.end() ? nullptr : &*found;
}

void UIManagerBase::applyPopupWeights() {
  const float weight = maPopups.empty() ? 0 : std::ranges::max(maPopups, {}, &Popup::weight).weight;
  TimeManager::SetPopupScale(1 - weight);
  shadeBehindPopups(weight);
}

}  // namespace Zorvane
