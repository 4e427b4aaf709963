// Animates the view on its object in and out. A view that is hidden meanwhile jumps to the end, so that it
// neither comes back half faded nor outlives its removal.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "toolkit/ui/transitions.h"

namespace Common::inline UI {

class TransitionController : public Component {
 public:
  void OnStart() override { initOnDemand(); }
  void OnDisable() override;

  // These replace a slide, starting from where the view is now; they never add one.
  void SetTransitionInSlideDirection(Transitions::SlideDirection direction);
  void SetTransitionOutSlideDirection(Transitions::SlideDirection direction);

  // The action, which may be empty, runs one frame after the end.
  void TransitionIn(Action action) { begin(Way::In, std::move(action)); }
  void TransitionOutAndDestroy(Action action) { begin(Way::Out, std::move(action)); }

  Transitions::Types inTransitionTypes{}, outTransitionTypes{};
  Transitions::SlideDirection slideInDirectionFrom{}, slideOutDirectionTo{};
  bool scaleInChildren = false, scaleOutChildren = false;

 private:
  enum class Way { In, Out };
  using List = std::vector<std::unique_ptr<Transitions::Transition>>;

  void initOnDemand();
  List build(Transitions::Types types, Transitions::SlideDirection direction, bool scaleChildren);
  void replaceSlide(Way way, Transitions::SlideDirection direction);
  List& listFor(Way way) { return way == Way::In ? maInTransitions : maOutTransitions; }
  void begin(Way way, Action action);
  Routine run(Way way);
  void finish(Way way);

  List maInTransitions, maOutTransitions;
  std::array<std::optional<Action>, 2> maRunning;  // By way: what to do at its end.
  bool mbBuilt = false;
};

}  // namespace Common::inline UI
