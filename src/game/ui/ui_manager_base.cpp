/*
 * Shows and removes popups, and turns notices from the store into popups. startShowPopup adds an
 * entry to maPopups and starts a fade-in; dismiss marks the entry as leaving and starts the
 * fade-out that finally erases it. Both fades write the entry's weight, and applyPopupWeights
 * turns the largest weight into the game clock's speed and the shade behind the popups. Entries
 * are looked up by id at each step, because the vector may move them between frames.
 */
#include "game/ui/ui_manager_base.h"

#include <algorithm>
#include <filesystem>

#include "engine/storage/store.h"
#include "foundation/localisation/localisation_manager.h"
#include "simulation/elements/names.h"
#include "simulation/time/time_manager.h"
#include "toolkit/ui/popup_controller.h"

namespace Zorvane {

void UIManagerBase::startShowPopup(std::string_view titleKey, std::string_view messageKey,
                                   std::string_view okKey, std::optional<std::string_view> cancelKey,
                                   Action okAction) {
  // The callback keeps the id, not a reference to the entry, so it still works after maPopups has
  // grown or shrunk.
  const int id = ++miLastPopupId;
  auto& popup = Instantiate<PopupBase>(popUpPrefab, popOverParentTransform.get());
  popup.SetProperties(
      titleKey, messageKey, okKey, cancelKey, [this, id] { dismiss(id); }, std::move(okAction));
  popup.Present();
  maPopups.push_back({id, popup});
  // The entry must be in the list before its routine starts, since showPopup uses findPopup's
  // result without a null check.
  maPopups.back().fading = StartRoutine(showPopup(id));
}

namespace {

using StoreNotice = Engine::Store::Notice;

// Hydrogen is found from the start, so it is not counted.
int elementsFoundIn(const StoreNotice& notice) {
  int found = 0;
  for (int element = int(Names::Helium); element <= int(Names::Oganesson); ++element) {
    const std::string_view name = ToString(Names(element));
    // Only a name paired with true counts; one kept with false is passed over.
    found += std::ranges::count(notice.kept, std::pair{std::string(name), true});
  }
  return found;
}

// The message, and beneath it the folder, in a line that can be read out to whoever looks after the computer.
std::string withFolder(std::string message, const StoreNotice& notice) {
  if (notice.folder.empty()) return message;
  std::error_code ignored;
  std::filesystem::path folder = std::filesystem::absolute(notice.folder, ignored);
  // With an error code, absolute gives an empty path on failure, so the folder is then shown as
  // the store named it.
  if (folder.empty()) folder = notice.folder;
  folder = folder.lexically_normal();
  // Without the slash that ends "DIR/".
  if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
  // Keeps the text alive for the string_view that is passed below.
  const std::string named = folder.string();
  return message + "\n\n" +
         LocalisationManager::GetFormattedString("Store_Folder", {std::string_view(named)});
}

void showStoreNotice(const StoreNotice& notice) {
  using enum StoreNotice::Kind;
  constexpr std::pair<StoreNotice::Kind, const char*> kaMessages[]{{NoFolder, "Store_NoFolder"},
                                                                   {ReadOnly, "Store_ReadOnly"},
                                                                   {DiskFull, "Store_DiskFull"},
                                                                   {Locked, "Store_Locked"},
                                                                   {Unavailable, "Store_Unavailable"},
                                                                   {TooLong, "Store_TooLong"},
                                                                   {InUse, "Store_InUse"},
                                                                   {InUseElsewhere, "Store_InUseElsewhere"},
                                                                   {TakenOver, "Store_TakenOver"},
                                                                   {NoLock, "Store_NoLock"}};
  if (notice.kind == Saving) {
    UIManagerBase::ShowPopup("Store_Saving", "Store_SavingNow", "OK");
    return;
  }
  if (notice.kind == Remade) {
    UIManagerBase::ShowPopup("Store_Replaced",
                             withFolder(LocalisationManager::GetString("Store_Remade"), notice), "OK");
    return;
  }
  // Every kind that gets past this test needs a row in kaMessages, because the search result is
  // used directly.
  if (notice.kind != SetAside) {
    const auto message =
        std::ranges::find(kaMessages, notice.kind, &std::pair<StoreNotice::Kind, const char*>::first);
    UIManagerBase::ShowPopup("Store_NotSaved",
                             withFolder(LocalisationManager::GetString(message->second), notice), "OK");
    return;
  }
  const int found = elementsFoundIn(notice);
  const std::string stem = notice.wasForeign ? "Store_ForeignSetAside" : "Store_SetAside";
  // With stem "Store_SetAside", 3 found formats that key with the number, 1 picks
  // "Store_SetAsideOne" and 0 picks "Store_SetAsideNone".
  const std::string message = found > 1
                                  ? LocalisationManager::GetFormattedString(stem, {found})
                                  : LocalisationManager::GetString(stem + (found == 1 ? "One" : "None"));
  UIManagerBase::ShowPopup("Store_Replaced", withFolder(message, notice), "OK");
}

}  // namespace

void UIManagerBase::OnLateFrame() {
  // Tested before TakeNotice, so a notice is not taken while a popup is open or fading, or when
  // there is no template to show it with.
  if (popupIsVisible() || !popUpPrefab) return;
  if (const std::optional<StoreNotice> notice = Engine::Store::TakeNotice()) showStoreNotice(*notice);
}

void UIManagerBase::ShowStoreNotice() {
  if (!sInstance || !sInstance->popUpPrefab) return;
  if (const std::optional<StoreNotice> notice = Engine::Store::TakeNotice()) showStoreNotice(*notice);
}

void UIManagerBase::dismissPopup() {
  const std::vector<Popup>& popups = sInstance->maPopups;
  // Searches from the back and skips those already leaving: with popups 4 and 5, and 5 on its way
  // out, 4 is dismissed. If none is open, nothing happens.
  const auto open = std::ranges::find(popups.rbegin(), popups.rend(), false, &Popup::isLeaving);
  if (open != popups.rend()) sInstance->dismiss(open->id);
}

void UIManagerBase::dismiss(int id) {
  Popup* popup = findPopup(id);
  // Makes a second dismissal of the same popup harmless, as does an id that is no longer listed.
  if (!popup || std::exchange(popup->isLeaving, true)) return;
  // Otherwise the fade-in would go on writing the weight that the fade-out is lowering.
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
  // Starts from the weight reached so far, so a popup dismissed halfway through its fade-in goes
  // from 0.5 down to 0 without a jump.
  const float startWeight = findPopup(id)->weight;
  for (const float mu : Ramp::RealTime(kfPopupSeconds)) {
    findPopup(id)->weight = startWeight * (1 - mu);
    applyPopupWeights();
    co_await NextFrame{};
  }
  // Erased only now, so that isShowingPopup stays true during the fade. The weights are then
  // applied once more without this entry.
  std::erase_if(maPopups, [id](const Popup& popup) { return popup.id == id; });
  applyPopupWeights();
}

// The pointer holds only until maPopups next changes, so don't keep it across a co_await.
UIManagerBase::Popup* UIManagerBase::findPopup(int id) {
  const auto found = std::ranges::find(maPopups, id, &Popup::id);
  return found == maPopups.end() ? nullptr : &*found;
}

void UIManagerBase::applyPopupWeights() {
  // The largest weight, not the sum: with weights of 1 and 0.4 the clock stays stopped while the
  // second popup fades. The empty case is handled apart because max needs at least one element.
  const float weight = maPopups.empty() ? 0 : std::ranges::max(maPopups, {}, &Popup::weight).weight;
  TimeManager::SetPopupScale(1 - weight);
  shadeBehindPopups(weight);
}

}  // namespace Zorvane
