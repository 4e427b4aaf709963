/*
 * Fills a popup's texts from localisation keys and turns the presses of its buttons into at most
 * one answer. The shared setup reaches the buttons through two virtual accessors, so one code path
 * serves both plain and ray buttons. The ray variant also keeps a static stack of open popups,
 * whose last entry holds RaySelectable's filter; closing a popup hands the filter to the one then
 * on top.
 */
#include "toolkit/ui/popup_controller.h"

#include "engine/core/scene_object.h"
#include "foundation/localisation/localisation_manager.h"

namespace Common::inline UI {

void PopupBase::SetProperties(std::string_view titleKey, std::string_view messageKey, std::string_view okKey,
                              std::optional<std::string_view> cancelKey, Action dismissAction,
                              Action okAction) {
  mDismissAction = std::move(dismissAction);
  mOkAction = std::move(okAction);
  titleText->setText(LocalisationManager::GetString(titleKey, false));
  _message->setText(LocalisationManager::GetString(messageKey, false));
  SceneObject& ok = okButtonObject();
  setTextForButton(ok, okKey);
  pressEventOf(ok).Add([this] { answer(true); });
  if (!cancelKey) return;

  mCancelButton = Instantiate(ok.recipe(), ok.transform().parent());
  mCancelButton->setName("CancelButton");
  mCancelButton->transform().SetSiblingIndex(0);
  setTextForButton(*mCancelButton, *cancelKey);
  pressEventOf(*mCancelButton).Add([this] { answer(false); });
}

void PopupBase::setTextForButton(SceneObject& button, std::string_view key) {
  const Ref<Text> label = button.GetInChildren<Text>();
  label->setText(LocalisationManager::GetString(key, false));
}

void PopupBase::answer(bool ok) {
  // The exchange sets the flag while testing it, so a second press, even one made from inside
  // mDismissAction, stops here.
  if (isLeaving() || std::exchange(mbAnswered, true)) return;
  if (mDismissAction) mDismissAction();
  if (ok && mOkAction) mOkAction();
}

Event<>& PopupController::pressEventOf(SceneObject& button) const { return button.Require<Button>().onClick; }

void PopupVRController::SetProperties(std::string_view titleKey, std::string_view messageKey,
                                      std::string_view okKey, std::optional<std::string_view> cancelKey,
                                      Action dismissAction, Action okAction) {
  PopupBase::SetProperties(titleKey, messageKey, okKey, cancelKey, std::move(dismissAction),
                           std::move(okAction));
  // The filter admits the union of its members, so the popup below must give up its entries or its
  // buttons would stay pressable too.
  if (!saOpen.empty()) saOpen.back()->setModal(false);
  saOpen.push_back(this);
  setModal(true);
}

void PopupVRController::Remove(Action hasRemovedAction, bool immediately) {
  close();
  PopupBase::Remove(std::move(hasRemovedAction), immediately);
}

Event<>& PopupVRController::pressEventOf(SceneObject& button) const {
  return button.Require<RayButton>().onClick();
}

void PopupVRController::setModal(bool modal) const {
  for (RayButton* button : {_okButton.get(), mCancelButton ? mCancelButton->Get<RayButton>() : nullptr}) {
    if (!button) continue;
    // Removing before adding keeps a button in the filter at most once, even when close() makes a
    // popup modal that already was.
    RaySelectable::RemoveFromFilter(*button);
    if (modal) RaySelectable::AddToFilter(*button);
  }
}

void PopupVRController::close() {
  // Both Remove and OnDestroy come here; the later call finds no entry and leaves the filter
  // alone.
  if (std::erase(saOpen, this) == 0) return;
  setModal(false);
  if (!saOpen.empty()) saOpen.back()->setModal(true);
}

}  // namespace Common::inline UI
