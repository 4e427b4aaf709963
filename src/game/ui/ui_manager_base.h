// The scene's interface manager: it builds and removes each state's screen, and shows the popups that
// stop the game clock. The static operations go to the one that started last.
#pragma once

#include <optional>
#include <vector>

#include "engine/core.h"
#include "game/states/state_types.h"

namespace Common::inline UI {
class RadialMenuController;
class ViewController;
}  // namespace Common::inline UI

namespace Zorvane {

class Atom;
class TabBar;
class TutorialPanelController;

class UIManagerBase : public Component {
 public:
  static constexpr float kfPopupSeconds = 0.8f;

  void OnStart() override { sInstance = this; }
  // Tells the player, once a session, of trouble with keeping their progress.
  void OnLateFrame() override;

  static void BuildUIForState(StateTypes state, StateTypes previousState) {
    sInstance->buildUIForState(state, previousState);
  }
  // The old state's value less the new one's; 0 for no direction.
  static void RemoveUIInDirection(int direction) { sInstance->removeUIInDirection(direction); }
  static void UpdateFromAtom(Atom& atom) { sInstance->updateFromAtom(atom); }
  static Ref<TutorialPanelController> CreateTutorialPanel() { return sInstance->createTutorialPanel(); }
  static void ElementDescriptionDismissed() { sInstance->elementDescriptionDismissed(); }
  static Ref<TabBar> tabBar() { return sInstance->_tabBar; }

  // The texts are localisation keys. The clock runs again when the last open popup has gone.
  static void ShowPopup(std::string_view titleKey, std::string_view messageKey, std::string_view okKey,
                        Action okAction = {}) {
    sInstance->startShowPopup(titleKey, messageKey, okKey, std::nullopt, std::move(okAction));
  }
  static void ShowDialog(std::string_view titleKey, std::string_view messageKey, std::string_view okKey,
                         std::string_view cancelKey, Action okAction) {
    sInstance->startShowPopup(titleKey, messageKey, okKey, cancelKey, std::move(okAction));
  }
  void startShowPopup(std::string_view titleKey, std::string_view messageKey, std::string_view okKey,
                      std::optional<std::string_view> cancelKey, Action okAction);
  // The store's oldest notice, if there is one, even over an open popup: one that shows a find shows with it
  // the notice that says why that find may not be on the disk.
  static void ShowStoreNotice();
  // Until the last one has finished leaving.
  static bool isShowingPopup() { return sInstance && sInstance->popupIsVisible(); }
  // The newest one that is still open.
  static void dismissPopup();

  static void RadialMenuEnable(bool enable) { sInstance->radialMenuEnable(enable); }
  static bool isRadialMenuEnabled() { return bool(sInstance->mRadialMenuController); }

  Ref<Transform> cameraUIPanelTransform;
  Ref<Transform> popOverParentTransform;
  Ref<TabBar> _tabBar;
  Template popUpPrefab;
  Template tutorialPanelPrefab;

 protected:
  virtual void buildUIForState(StateTypes /*state*/, StateTypes /*previousState*/) {}
  virtual void removeUIInDirection(int /*direction*/) {}
  virtual void updateFromAtom(Atom&) {}
  virtual Ref<TutorialPanelController> createTutorialPanel() { return nullptr; }
  virtual void elementDescriptionDismissed() {}
  virtual void radialMenuEnable(bool /*enable*/) {}
  // From 0 without a popup to 1 behind an open one.
  virtual void shadeBehindPopups(float /*amount*/) {}

  bool popupIsVisible() const { return !maPopups.empty(); }

  static inline Ref<UIManagerBase> sInstance;
  Ref<RadialMenuController> mRadialMenuController;

 private:
  struct Popup {
    int id;
    Ref<ViewController> view;
    bool isLeaving = false;
    float weight = 0;  // How far it has stopped the clock and shaded the scene.
    RoutineId fading{};
  };

  Routine showPopup(int id);
  Routine dismissPopupCoRoutine(int id);
  void dismiss(int id);
  Popup* findPopup(int id);
  void applyPopupWeights();

  std::vector<Popup> maPopups;
  int miLastPopupId = 0;
};

}  // namespace Zorvane
