/*
 * Reads unlike controllers through four common actions: aim, trigger, back and second button. The
 * constructor creates the actions, suggests a binding for each known profile and only then
 * attaches the set, an order OpenXR insists on. Identify works out what each hand holds and stores
 * it in maKinds; Update copies that into the states and reads the inputs, so a change of
 * controller shows only after another Identify. The profile table serves both the bindings and the
 * recognition of remotes.
 */
#include "engine/xr/openxr_controllers.h"

#include <algorithm>
#include <cstdio>

namespace Engine::Xr {
namespace {

// The index is the hand's number throughout: for paths, spaces, kinds and the inputs in a profile,
// and Identify casts it to Hand.
constexpr std::array<const char*, 2> kaHands{"/user/hand/left", "/user/hand/right"};

// The inputs are given for the left hand, then the right; null where a controller has no such button.
struct Profile {
  // Without the common prefix, which pathOf adds.
  const char* name;
  bool isRemote;
  const char* trigger;
  std::array<const char*, 2> back;
  std::array<const char*, 2> second;
};

// Each row is suggested by itself, so their order does not matter. An empty pair leaves both
// pointers null. The trigger action is a float, so an input that only clicks reads as 0 or 1.
constexpr Profile kaProfiles[]{
    {"khr/simple_controller", false, "select/click", {"menu/click", "menu/click"}, {}},
    {"oculus/touch_controller", false, "trigger/value", {"menu/click", nullptr}, {"y/click", "b/click"}},
    {"valve/index_controller", false, "trigger/value", {}, {"b/click", "b/click"}},
    {"htc/vive_controller", false, "trigger/value", {"menu/click", "menu/click"}, {}},
    {"microsoft/motion_controller", false, "trigger/value", {"menu/click", "menu/click"}, {}},
    {"oculus/go_controller", true, "trigger/click", {"back/click", "back/click"}, {}},
    {"google/daydream_controller", true, "select/click", {}, {}},
};

std::string pathOf(const Profile& profile) { return std::string("/interaction_profiles/") + profile.name; }

}  // namespace

// The path() calls in the initialisers read mInstance, so that member must be declared before
// maHandPaths.
Controllers::Controllers(XrInstance instance, XrSession session)
    : mInstance(instance), mSession(session), maHandPaths{path(kaHands[0]), path(kaHands[1])} {
  const XrActionSetCreateInfo setInfo{XR_TYPE_ACTION_SET_CREATE_INFO, nullptr, "play", "Play", 0};
  XrActionSet set = XR_NULL_HANDLE;
  Check(xrCreateActionSet(instance, &setInfo, &set), "set up the controllers");
  // Must be stored before the first createAction, which takes the set from this member.
  mActionSet.reset(set);

  mAim = createAction("aim", "Point", XR_ACTION_TYPE_POSE_INPUT);
  mTrigger = createAction("trigger", "Select and pull", XR_ACTION_TYPE_FLOAT_INPUT);
  mBack = createAction("back", "Back", XR_ACTION_TYPE_BOOLEAN_INPUT);
  mSecond = createAction("second", "Back (second button)", XR_ACTION_TYPE_BOOLEAN_INPUT);
  // Bindings have to be suggested before the set is attached; afterwards the runtime refuses them.
  suggestBindings();

  // Both hands share one aim action, and the hand's path makes a separate space of it for each.
  // The identity pose adds no offset to the aim.
  for (const XrPath hand : maHandPaths) {
    const XrActionSpaceCreateInfo info{XR_TYPE_ACTION_SPACE_CREATE_INFO, nullptr, mAim, hand, kIdentityPose};
    XrSpace space = XR_NULL_HANDLE;
    Check(xrCreateActionSpace(session, &info, &space), "follow the hands");
    maAimSpaces.emplace_back(space, &xrDestroySpace);
  }
  // A session accepts this call just once, and the attached set can take no more actions, so a new
  // action must be created above.
  const XrSessionActionSetsAttachInfo attach{XR_TYPE_SESSION_ACTION_SETS_ATTACH_INFO, nullptr, 1, &set};
  Check(xrAttachSessionActionSets(session, &attach), "set up the controllers");
}

XrPath Controllers::path(const std::string& text) const {
  XrPath path = XR_NULL_PATH;
  Check(xrStringToPath(mInstance, text.c_str(), &path), "name an input");
  return path;
}

// The name is an identifier for the runtime: lower case and unique within the set. The title is
// what a person may see in its binding settings. The returned handle needs no destroying, as it
// goes with the action set.
XrAction Controllers::createAction(const char* name, const char* title, XrActionType type) const {
  auto info = Blank<XrActionCreateInfo>(XR_TYPE_ACTION_CREATE_INFO);
  // The names are arrays of fixed size inside the structure; snprintf cuts a longer text and still
  // ends it with a zero.
  std::snprintf(info.actionName, sizeof info.actionName, "%s", name);
  std::snprintf(info.localizedActionName, sizeof info.localizedActionName, "%s", title);
  info.actionType = type;
  // Declares that the action can be asked for each hand separately; query() relies on this.
  info.countSubactionPaths = uint32_t(maHandPaths.size());
  info.subactionPaths = maHandPaths.data();
  XrAction action = XR_NULL_HANDLE;
  Check(xrCreateAction(mActionSet.get(), &info, &action), "set up the controllers");
  return action;
}

void Controllers::suggestBindings() const {
  for (const Profile& profile : kaProfiles) {
    std::vector<XrActionSuggestedBinding> bindings;
    for (size_t hand = 0; hand < kaHands.size(); ++hand) {
      const auto bind = [&](XrAction action, const char* input) {
        // For the left hand and "trigger/value" this makes "/user/hand/left/input/trigger/value".
        // A null input adds nothing, so the touch controller gets seven bindings: two each for
        // aim, trigger and second button, and one for back.
        if (input) bindings.push_back({action, path(std::string(kaHands[hand]) + "/input/" + input)});
      };
      bind(mAim, "aim/pose");
      bind(mTrigger, profile.trigger);
      bind(mBack, profile.back[hand]);
      bind(mSecond, profile.second[hand]);
    }
    const XrInteractionProfileSuggestedBinding suggestion{XR_TYPE_INTERACTION_PROFILE_SUGGESTED_BINDING,
                                                          nullptr, path(pathOf(profile)),
                                                          uint32_t(bindings.size()), bindings.data()};
    const XrResult result = xrSuggestInteractionProfileBindings(mInstance, &suggestion);
    // A runtime that does not know one controller still serves the others.
    if (result != XR_ERROR_PATH_UNSUPPORTED) Check(result, "bind the controllers");
  }
}

// Needs the attached action set, which the constructor sees to. No profile means that no
// controller is there; a profile marked as a remote gives a remote, and any other counts as a
// touch controller, even one that is not in the table.
void Controllers::Identify() {
  for (size_t hand = 0; hand < maHandPaths.size(); ++hand) {
    auto current = Blank<XrInteractionProfileState>(XR_TYPE_INTERACTION_PROFILE_STATE);
    Check(xrGetCurrentInteractionProfile(mSession, maHandPaths[hand], &current), "identify a controller");
    const bool isRemote = std::ranges::any_of(kaProfiles, [&](const Profile& profile) {
      return profile.isRemote && path(pathOf(profile)) == current.interactionProfile;
    });
    const Controller remote = Hand(hand) == Hand::Left ? Controller::LeftRemote : Controller::RightRemote;
    const Controller touch = Hand(hand) == Hand::Left ? Controller::LeftTouch : Controller::RightTouch;
    maKinds[hand] = current.interactionProfile == XR_NULL_PATH ? Controller::None : isRemote ? remote : touch;
  }
}

void Controllers::Update(XrSpace room, XrTime time, Vec3 headPosition,
                         std::array<ControllerState, 2>& hands) {
  const XrActiveActionSet active{mActionSet.get(), XR_NULL_PATH};
  const XrActionsSyncInfo sync{XR_TYPE_ACTIONS_SYNC_INFO, nullptr, 1, &active};
  const XrResult synced = xrSyncActions(mSession, &sync);
  // XR_SESSION_NOT_FOCUSED is a success code, so it passes here and has to be tested for in the
  // loop.
  Check(synced, "read the controllers");

  for (size_t hand = 0; hand < hands.size(); ++hand) {
    ControllerState& state = hands[hand];
    // Keeps the pose of the last frame but sets buttons and trigger back to their initial values,
    // so that leaving the loop body early does not carry old presses along.
    state = {maKinds[hand], state.pose};
    if (synced == XR_SESSION_NOT_FOCUSED || state.kind == Controller::None) continue;

    auto location = Blank<XrSpaceLocation>(XR_TYPE_SPACE_LOCATION);
    Check(xrLocateSpace(maAimSpaces[hand].get(), room, time, &location), "find a hand");
    state.back = isPressed(mBack, hand);
    state.two = isPressed(mSecond, hand);
    // The buttons above count even while the hand is not tracked. The trigger is read further
    // down, so without a valid orientation it keeps its initial value.
    if (!(location.locationFlags & XR_SPACE_LOCATION_ORIENTATION_VALID_BIT)) continue;

    const Pose pose = ToEngine(location.pose);
    state.pose.rotation = pose.rotation;
    // A controller may know its orientation and not its position; the last position then stays.
    if (location.locationFlags & XR_SPACE_LOCATION_POSITION_VALID_BIT) {
      // Both positions are in the engine's axes by now, so headPosition must be too. A hand at
      // (0.2, 1.2, 0.4) with the head at (0, 1.6, 0) gives (0.2, -0.4, 0.4); the turn of the head
      // is not taken out.
      state.pose.position = pose.position - headPosition;
    }
    state.trigger = trigger(hand);
  }
}

XrActionStateGetInfo Controllers::query(XrAction action, size_t hand) const {
  return {XR_TYPE_ACTION_STATE_GET_INFO, nullptr, action, maHandPaths[hand]};
}

bool Controllers::isPressed(XrAction action, size_t hand) const {
  const XrActionStateGetInfo info = query(action, hand);
  auto state = Blank<XrActionStateBoolean>(XR_TYPE_ACTION_STATE_BOOLEAN);
  Check(xrGetActionStateBoolean(mSession, &info, &state), "read a button");
  // An action with nothing bound for this hand, such as back on the right touch controller, is
  // inactive and reads as not pressed.
  return state.isActive && state.currentState;
}

float Controllers::trigger(size_t hand) const {
  const XrActionStateGetInfo info = query(mTrigger, hand);
  auto state = Blank<XrActionStateFloat>(XR_TYPE_ACTION_STATE_FLOAT);
  Check(xrGetActionStateFloat(mSession, &info, &state), "read a trigger");
  // An inactive trigger counts as released.
  return state.isActive ? state.currentState : 0;
}

}  // namespace Engine::Xr
