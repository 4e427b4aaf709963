// A title, a message, OK and perhaps Cancel: with buttons for the touch edition, ray buttons for the headset.
#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/button.h"
#include "toolkit/ui/ray_button.h"
#include "toolkit/ui/view_controller.h"

namespace Common::inline UI {

class PopupBase : public ViewController {
 public:
  // The strings are localisation keys. Either button runs `dismissAction`, which should remove the popup; OK
  // then runs `okAction`, if any. Only the first press counts.
  virtual void SetProperties(std::string_view titleKey, std::string_view messageKey, std::string_view okKey,
                             std::optional<std::string_view> cancelKey, Action dismissAction,
                             Action okAction);

  Ref<Text> _message;

 protected:
  // It must have been made from a template, for Cancel is another of the same.
  virtual SceneObject& okButtonObject() const = 0;
  virtual Event<>& pressEventOf(SceneObject& button) const = 0;

  Ref<SceneObject> mCancelButton;

 private:
  static void setTextForButton(SceneObject& button, std::string_view key);
  void answer(bool ok);

  Action mDismissAction, mOkAction;
  bool mbAnswered = false;
};

class PopupController : public PopupBase {
 public:
  Ref<Button> _okButton;

 protected:
  SceneObject& okButtonObject() const override { return _okButton->sceneObject(); }
  Event<>& pressEventOf(SceneObject& button) const override;
};

// Modal through the ray filter. Of several that are open the newest answers, since it hides the others.
class PopupVRController : public PopupBase {
 public:
  void SetProperties(std::string_view titleKey, std::string_view messageKey, std::string_view okKey,
                     std::optional<std::string_view> cancelKey, Action dismissAction,
                     Action okAction) override;
  void Remove(Action hasRemovedAction = {}, bool immediately = false) override;
  void OnDestroy() override { close(); }

  Ref<RayButton> _okButton;

 protected:
  SceneObject& okButtonObject() const override { return _okButton->sceneObject(); }
  Event<>& pressEventOf(SceneObject& button) const override;

 private:
  void setModal(bool modal) const;
  void close();

  static inline std::vector<const PopupVRController*> saOpen;
};

}  // namespace Common::inline UI
