#include "toolkit/ui/navigation_bar.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Common {

void NavigationBar::BackButtonPressed() {
  Log::Info("Back button pressed");
  OnClicked.Invoke();
}

void NavigationBar::OnStart() {
  // Several screens may have been pushed before the first frame.
  if (!mbHasIcon) SetBackButtonToClose();
}

void NavigationBar::show(Icon icon) {
  if (!backButton) return;
  const Ref<Graphic> target = backButton->targetGraphic;
  (target ? target->sceneObject() : backButton->sceneObject()).Require<Image>().icon = icon;
  mbHasIcon = true;
}

}  // namespace Common
