// A screen, panel or popup: the component on the root of its template. It is presented once and removed once.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/text.h"
#include "foundation/prelude.h"

namespace Common::inline UI {

class TransitionController;

class ViewController : public Component {
 public:
  virtual std::string ToString() const;
  // An override calls the base. The actions may be empty.
  virtual void Present(Action hasPresentedAction = {});
  // Destroys the object, after its transition unless `immediately`. From now on it takes no presses, and a
  // further call can only hurry it. The action runs once.
  virtual void Remove(Action hasRemovedAction = {}, bool immediately = false);
  // For a Remove that is given no action.
  void SetHasRemovedAction(Action hasRemovedAction) { mHasRemovedAction = std::move(hasRemovedAction); }
  bool isLeaving() const { return mbIsLeaving; }

  Ref<Text> titleText;  // May be absent.

 private:
  Ref<TransitionController> mTransitionController;
  Action mHasRemovedAction;
  bool mbIsLeaving = false;
};

}  // namespace Common::inline UI
