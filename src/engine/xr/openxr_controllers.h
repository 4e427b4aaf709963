// The hand controllers of an OpenXR session: aim pose, trigger, Back and the second button.
#pragma once

#include <array>

#include "engine/host/device_state.h"
#include "engine/xr/openxr_basics.h"

namespace Engine::Xr {

class Controllers {
 public:
  Controllers(XrInstance instance, XrSession session);

  // Asks the runtime what each hand holds.
  void Identify();
  // Without focus or tracking every button reads as released, and a hand stays where it was last seen.
  void Update(XrSpace room, XrTime time, Vec3 headPosition, std::array<ControllerState, 2>& hands);
  Controller kind(Hand hand) const { return maKinds[size_t(hand)]; }

 private:
  XrPath path(const std::string& text) const;
  XrAction createAction(const char* name, const char* title, XrActionType type) const;
  void suggestBindings() const;
  XrActionStateGetInfo query(XrAction action, size_t hand) const;
  bool isPressed(XrAction action, size_t hand) const;
  float trigger(size_t hand) const;

  XrInstance mInstance;
  XrSession mSession;
  std::array<XrPath, 2> maHandPaths;
  Owned<XrActionSet> mActionSet{nullptr, &xrDestroyActionSet};
  XrAction mAim, mTrigger, mBack, mSecond;  // They go with their set.
  std::vector<Owned<XrSpace>> maAimSpaces;
  std::array<Controller, 2> maKinds{};
};

}  // namespace Engine::Xr
