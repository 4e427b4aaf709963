// A small OpenXR runtime for the tests, loaded through the real loader. It plays the file "script" in the
// folder named by ZORVANE_XR_FOLDER and writes what it sees there: the file "report", and pictures.
//
// A script line is "FRAME COMMAND ARGUMENTS"; frame 0 is before the instance is made.
//   headset 0|1      format srgb|linear      profile NAME|none     (what both hands hold)
//   aim YAW PITCH    look YAW PITCH          trigger VALUE         back 0|1
//   focus 0|1        tracking 0|1            shot NAME             lose | exit

#define XR_USE_PLATFORM_XLIB
#define XR_USE_GRAPHICS_API_OPENGL
#include <epoxy/glx.h>
#include <openxr/openxr.h>
#include <openxr/openxr_platform.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// In nanoseconds, so 20 frames a second. Nothing sleeps for it: it only spaces the display times
// that waitFrame gives and endFrame checks.
constexpr XrDuration kiFramePeriod = 50'000'000;
// In pixels. listViews offers both for width and height, and createSwapchain refuses anything
// wider than the largest.
constexpr uint32_t kiRecommendedSize = 200, kiLargestSize = 256;
// Far wider than a head, so that parallax shows in such small pictures.
constexpr float kfHalfEyeDistance = 0.3f;
// The eyes sit 0.3 to either side of this point and the hand is placed relative to it, whatever
// space the application asks about.
constexpr XrVector3f kvHead{0.5f, 0.05f, -0.5f};

// A ring of three textures, as a compositor would hand out. isLinear is set for every format but
// GL_SRGB8_ALPHA8 and tells savePicture to encode the values itself.
struct Swapchain {
  uint32_t width, height;
  bool isLinear;
  std::array<GLuint, 3> textures;
  // Index of the image handed out last, which is the one savePicture reads. The first acquire
  // moves it on, so images come in the order 1, 2, 0.
  uint32_t acquired = 0;
};

// Everything the runtime knows, in one global, because OpenXR entry points are plain functions.
// The script changes it at frame boundaries and the entry points answer from it, so a value set by
// a script line holds until another line replaces it.
struct State {
  std::string folder;
  std::ofstream report;
  // Keyed by frame. A multimap keeps equal keys in the order of insertion, so the commands of one
  // frame run in the order of the file.
  std::multimap<int, std::string> script;
  int frame = 0;

  bool hasHeadset = true, linearOnly = false, tracking = true, back = false, lost = false;
  // The profile is the part of the path after "/interaction_profiles/". shot is the name of a
  // picture still to be taken, and empty when there is none.
  std::string profile = "khr/simple_controller", shot;
  // Stored as x, y, z, w, so these are turns by nothing.
  XrQuaternionf aim{0, 0, 0, 1}, look{0, 0, 0, 1};
  float trigger = 0;

  XrSessionState session = XR_SESSION_STATE_UNKNOWN;
  // waitFrame sets frameWaited and beginFrame uses it up; beginFrame sets frameBegun and endFrame
  // uses it up. That is how calls out of order are noticed.
  bool running = false, exiting = false, frameWaited = false, frameBegun = false, profileAnnounced = false;
  std::deque<XrEventDataBuffer> events;
  // An XrPath is an index into this list. Entry 0 is taken from the start because 0 is
  // XR_NULL_PATH, so the first real path gets 1.
  std::vector<std::string> paths{""};
  // The actions that answer, each with the right-hand path it was bound to. Only the presence of
  // the key is looked up.
  std::map<XrAction, std::string> actions;
  std::map<XrSwapchain, Swapchain> swapchains;
  uintptr_t lastHandle = 0;
  XrSession sessionHandle = XR_NULL_HANDLE;
} s;

// A handle is just the next number, shared by all kinds of handle, so no two are equal. Counting
// starts at 1 because zero is the null handle.
template <class Handle>
XrResult create(Handle* handle) {
  *handle = reinterpret_cast<Handle>(++s.lastHandle);
  return XR_SUCCESS;
}

// Serves several kinds of handle: the cast in getFunction's table picks the type. It leaves State
// as it is.
template <class Handle>
XrResult destroy(Handle) {
  return XR_SUCCESS;
}

// Puts a misuse by the application in the report and gives back the error to return. std::endl
// flushes, so the line is in the file even if the process ends abruptly afterwards.
XrResult fault(const char* what, XrResult result = XR_ERROR_CALL_ORDER_INVALID) {
  s.report << "fault: " << what << std::endl;
  return result;
}

// OpenXR's two-call pattern: with capacity 0 the caller learns the count, then calls again with
// room for the items. With 3 available and room for 2, count becomes 3, the items stay untouched
// and the call fails.
template <class Item, class Fill>
XrResult enumerate(size_t available, uint32_t capacity, uint32_t* count, Item* items, Fill fill) {
  *count = uint32_t(available);
  if (capacity == 0) return XR_SUCCESS;
  if (capacity < available) return XR_ERROR_SIZE_INSUFFICIENT;
  for (size_t i = 0; i < available; ++i) fill(items[i], i);
  return XR_SUCCESS;
}

template <class Event>
void post(const Event& event) {
  // The event is copied to the start of a zeroed buffer. Every event begins with type and next, as
  // the buffer does, so the application can tell from type what it got. An event must not be
  // larger than XrEventDataBuffer.
  std::memcpy(&s.events.emplace_back(), &event, sizeof event);
}

// The state changes at once, while the application learns of it when it polls the event. Checks on
// s.session can therefore be ahead of what the application has seen.
void enter(XrSessionState state) {
  s.session = state;
  post(XrEventDataSessionStateChanged{XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED, nullptr, s.sessionHandle,
                                      state, 1});
}

// Also called by the script, with a null handle, which works because the handle is not read. The
// exiting flag makes endSession go on to EXITING.
XrResult requestExit(XrSession) {
  s.exiting = true;
  enter(XR_SESSION_STATE_SYNCHRONIZED);
  enter(XR_SESSION_STATE_STOPPING);
  return XR_SUCCESS;
}

// Yaw to the right and pitch upwards, in OpenXR's right-handed space.
XrQuaternionf readTurn(std::istream& words) {
  float yaw = 0, pitch = 0;
  words >> yaw >> pitch;
  // A quaternion takes half angles, hence 360 and not 180. Yaw is negated because a positive turn
  // about y goes left in this space: yaw 90 gives about (0, -0.707, 0, 0.707), which turns
  // forward, -z, to +x. The product below applies pitch first and then yaw.
  const float y = -yaw * float(M_PI) / 360, x = pitch * float(M_PI) / 360;
  return {std::cos(y) * std::sin(x), std::sin(y) * std::cos(x), -std::sin(y) * std::sin(x),
          std::cos(y) * std::cos(x)};
}

// Applies the lines of the current frame. It runs once for frame 0 in createInstance and then once
// in each waitFrame that finds the session running. An unknown command does nothing.
void playScript() {
  const auto [first, last] = s.script.equal_range(s.frame);
  for (auto line = first; line != last; ++line) {
    std::istringstream words(line->second);
    std::string command, word;
    words >> command;
    if (command == "headset") words >> s.hasHeadset;
    // Any word other than "linear" brings the sRGB format back.
    if (command == "format") s.linearOnly = words >> word && word == "linear";
    if (command == "profile") words >> s.profile;
    if (command == "aim") s.aim = readTurn(words);
    if (command == "look") s.look = readTurn(words);
    if (command == "trigger") words >> s.trigger;
    if (command == "back") words >> s.back;
    if (command == "tracking") words >> s.tracking;
    if (command == "shot") words >> s.shot;
    // Without focus the session stays visible: frames go on, but syncActions stops at its first
    // check.
    if (command == "focus")
      enter(words >> word && word == "1" ? XR_SESSION_STATE_FOCUSED : XR_SESSION_STATE_VISIBLE);
    if (command == "lose") s.lost = true;
    if (command == "exit") requestExit({});
  }
}

XrResult createInstance(const XrInstanceCreateInfo*, XrInstance* instance) {
  // The variable must be set before the instance is made. The report is opened ahead of the
  // script, so whatever the script or later calls cause can be written down.
  s.folder = std::getenv("ZORVANE_XR_FOLDER");
  s.report.open(s.folder + "/report");
  std::ifstream script(s.folder + "/script");
  int frame = 0;
  // The number is read first and the rest of the line becomes the command, with its leading space,
  // which playScript skips. Blank lines are passed over, but the first line that does not start
  // with a number ends the script.
  for (std::string line; script >> frame && std::getline(script, line);) s.script.emplace(frame, line);
  // Frame 0 takes effect here, before the application can ask for a system, formats or a session.
  playScript();
  return create(instance);
}

XrResult destroyInstance(XrInstance) {
  s.report << "instance destroyed" << std::endl;
  return XR_SUCCESS;
}

XrResult listExtensions(const char*, uint32_t capacity, uint32_t* count, XrExtensionProperties* items) {
  constexpr std::array kaNames{XR_KHR_OPENGL_ENABLE_EXTENSION_NAME,
                               XR_FB_DISPLAY_REFRESH_RATE_EXTENSION_NAME};
  return enumerate(kaNames.size(), capacity, count, items, [&](XrExtensionProperties& item, size_t i) {
    // Only the name and version are written, since type and next belong to the caller.
    std::strcpy(item.extensionName, kaNames[i]);
    item.extensionVersion = 1;
  });
}

XrResult getSystem(XrInstance, const XrSystemGetInfo*, XrSystemId* id) {
  *id = 1;
  // This error means that the headset is not available now, so an application may ask again later
  // and succeed once the script has plugged it in.
  return s.hasHeadset ? XR_SUCCESS : XR_ERROR_FORM_FACTOR_UNAVAILABLE;
}

XrResult getRequirements(XrInstance, XrSystemId, XrGraphicsRequirementsOpenGLKHR* needed) {
  needed->minApiVersionSupported = XR_MAKE_VERSION(3, 3, 0);
  needed->maxApiVersionSupported = XR_MAKE_VERSION(4, 6, 0);
  return XR_SUCCESS;
}

XrResult listBlendModes(XrInstance, XrSystemId, XrViewConfigurationType, uint32_t capacity, uint32_t* count,
                        XrEnvironmentBlendMode* items) {
  return enumerate(1, capacity, count, items,
                   [](auto& item, size_t) { item = XR_ENVIRONMENT_BLEND_MODE_OPAQUE; });
}

XrResult listViews(XrInstance, XrSystemId, XrViewConfigurationType, uint32_t capacity, uint32_t* count,
                   XrViewConfigurationView* items) {
  // One view for each eye. type and next are carried over because the whole struct is assigned.
  return enumerate(2, capacity, count, items, [](XrViewConfigurationView& item, size_t) {
    item = {item.type, item.next, kiRecommendedSize, kiLargestSize, kiRecommendedSize, kiLargestSize, 1, 1};
  });
}

XrResult createSession(XrInstance, const XrSessionCreateInfo* info, XrSession* session) {
  const auto* binding = static_cast<const XrGraphicsBindingOpenGLXlibKHR*>(info->next);
  // The binding is taken to be the first struct in the next chain, and a field left at zero counts
  // as missing.
  if (!binding || !binding->xDisplay || !binding->visualid || !binding->glxFBConfig ||
      !binding->glxDrawable || !binding->glxContext) {
    return fault("the graphics binding is not filled in", XR_ERROR_GRAPHICS_DEVICE_INVALID);
  }
  create(session);
  // Must be stored before the first enter, because the events carry this handle.
  s.sessionHandle = *session;
  enter(XR_SESSION_STATE_IDLE);
  enter(XR_SESSION_STATE_READY);
  return XR_SUCCESS;
}

// Takes the session all the way to focused in one call, so three events wait for the application
// and actions can be read straight away.
XrResult beginSession(XrSession, const XrSessionBeginInfo*) {
  if (s.session != XR_SESSION_STATE_READY) return fault("session begun before it was ready");
  s.running = true;
  for (auto state : {XR_SESSION_STATE_SYNCHRONIZED, XR_SESSION_STATE_VISIBLE, XR_SESSION_STATE_FOCUSED})
    enter(state);
  return XR_SUCCESS;
}

// STOPPING is entered only by requestExit, so a session has to be asked to exit, by the
// application or the script, before it can be ended.
XrResult endSession(XrSession) {
  if (s.session != XR_SESSION_STATE_STOPPING) return fault("session ended before it was stopping");
  s.running = false;
  s.report << "session ended" << std::endl;
  enter(XR_SESSION_STATE_IDLE);
  if (s.exiting) enter(XR_SESSION_STATE_EXITING);
  return XR_SUCCESS;
}

XrResult pollEvent(XrInstance, XrEventDataBuffer* event) {
  // This is a success code, so the application must compare the result and not just check for
  // failure. Events come out oldest first.
  if (s.events.empty()) return XR_EVENT_UNAVAILABLE;
  *event = s.events.front();
  s.events.pop_front();
  return XR_SUCCESS;
}

XrResult createRoom(XrSession, const XrReferenceSpaceCreateInfo* info, XrSpace* space) {
  // Lets a test see which kind of space was chosen. The choice is not kept, and the poses are the
  // same in every space.
  if (info->referenceSpaceType == XR_REFERENCE_SPACE_TYPE_LOCAL) s.report << "seated space" << std::endl;
  return create(space);
}

XrResult createHandSpace(XrSession, const XrActionSpaceCreateInfo*, XrSpace* space) { return create(space); }

// Gives the current aim, whatever the spaces and time. With the default head the hand is at about
// (0.6, -0.05, -0.6). When tracking is off the pose is still filled in and only the flags say not
// to use it.
XrResult locateHand(XrSpace, XrSpace, XrTime, XrSpaceLocation* location) {
  constexpr auto kiValid = XR_SPACE_LOCATION_ORIENTATION_VALID_BIT | XR_SPACE_LOCATION_POSITION_VALID_BIT;
  location->locationFlags = s.tracking ? kiValid : 0;
  location->pose = {s.aim, {kvHead.x + 0.1f, kvHead.y - 0.1f, kvHead.z - 0.1f}};
  return XR_SUCCESS;
}

XrResult locateViews(XrSession, const XrViewLocateInfo*, XrViewState* state, uint32_t capacity,
                     uint32_t* count, XrView* views) {
  state->viewStateFlags = XR_VIEW_STATE_ORIENTATION_VALID_BIT | XR_VIEW_STATE_POSITION_VALID_BIT;
  return enumerate(2, capacity, count, views, [](XrView& view, size_t eye) {
    // Eye 0 is the left one, at x = 0.2, and eye 1 is at x = 0.8. The script's tracking command
    // does not affect the views.
    view.pose = {s.look, {kvHead.x + (eye == 0 ? -1.0f : 1.0f) * kfHalfEyeDistance, kvHead.y, kvHead.z}};
    // Angles in radians: left, right, up, down. Each eye sees further outwards than towards the
    // nose, and further down than up, so the projection is off centre and the two eyes mirror each
    // other.
    view.fov = eye == 0 ? XrFovf{-0.8f, 0.7f, 0.7f, -0.8f} : XrFovf{-0.7f, 0.8f, 0.7f, -0.8f};
  });
}

XrResult listFormats(XrSession, uint32_t capacity, uint32_t* count, int64_t* formats) {
  // The order matters. The depth format comes first, so an application cannot simply take the
  // first entry for colour, and sRGB comes last, so that a count of 2 leaves it out.
  constexpr std::array<int64_t, 3> kaFormats{GL_DEPTH_COMPONENT16, GL_RGBA16F, GL_SRGB8_ALPHA8};
  return enumerate(s.linearOnly ? 2 : 3, capacity, count, formats,
                   [&](auto& item, size_t i) { item = kaFormats[i]; });
}

XrResult createSwapchain(XrSession, const XrSwapchainCreateInfo* info, XrSwapchain* handle) {
  // A width of 256 still passes and 257 is refused.
  if (info->width > kiLargestSize) return fault("swapchain too large", XR_ERROR_SIZE_INSUFFICIENT);
  Swapchain swapchain{info->width, info->height, info->format != GL_SRGB8_ALPHA8, {}};
  // Needs the application's OpenGL context to be current. The last texture made stays bound.
  glGenTextures(GLsizei(swapchain.textures.size()), swapchain.textures.data());
  for (const GLuint texture : swapchain.textures) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(info->format), GLsizei(info->width), GLsizei(info->height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  create(handle);
  s.swapchains[*handle] = swapchain;
  s.report << "swapchain " << info->width << "x" << info->height << std::endl;
  return XR_SUCCESS;
}

XrResult listImages(XrSwapchain handle, uint32_t capacity, uint32_t* count,
                    XrSwapchainImageBaseHeader* images) {
  const auto& textures = s.swapchains.at(handle).textures;
  // The caller passes an array of the OpenGL struct under its base type. It is cast back before
  // indexing, because the elements have the size of the OpenGL struct.
  return enumerate(textures.size(), capacity, count, reinterpret_cast<XrSwapchainImageOpenGLKHR*>(images),
                   [&](auto& item, size_t i) { item.image = textures[i]; });
}

// Goes round the ring, so the application must draw to the image it is given and not keep to one.
// Waiting and releasing do nothing more, as an image is ready at once.
XrResult acquireImage(XrSwapchain handle, const XrSwapchainImageAcquireInfo*, uint32_t* index) {
  Swapchain& swapchain = s.swapchains.at(handle);
  *index = swapchain.acquired = (swapchain.acquired + 1) % uint32_t(swapchain.textures.size());
  return XR_SUCCESS;
}

XrResult waitImage(XrSwapchain, const XrSwapchainImageWaitInfo*) { return XR_SUCCESS; }
XrResult releaseImage(XrSwapchain, const XrSwapchainImageReleaseInfo*) { return XR_SUCCESS; }

// Starts a new frame. The number goes up first and the script plays next, so the lines for frame 3
// are in force before the application hears of frame 3, whose display time is 150,000,000.
XrResult waitFrame(XrSession, const XrFrameWaitInfo*, XrFrameState* frame) {
  if (!s.running) return fault("frame outside the session", XR_ERROR_SESSION_NOT_RUNNING);
  ++s.frame;
  playScript();
  // Leaves before frameWaited is set. Nothing resets lost, so each later wait in a running session
  // fails too.
  if (s.lost) return XR_ERROR_INSTANCE_LOST;
  s.frameWaited = true;
  frame->predictedDisplayTime = s.frame * kiFramePeriod;
  frame->predictedDisplayPeriod = kiFramePeriod;
  frame->shouldRender = XR_TRUE;
  return XR_SUCCESS;
}

XrResult beginFrame(XrSession, const XrFrameBeginInfo*) {
  // One wait allows one begin, so a second begin without a new wait is reported.
  if (!s.frameWaited) return fault("frame begun without waiting");
  s.frameWaited = false;
  s.frameBegun = true;
  return XR_SUCCESS;
}

// As the display would show it: a grey PGM, rows from the top.
void savePicture(const Swapchain& swapchain, const std::string& name) {
  // Only green is read, and it stands for the grey of the picture.
  std::vector<float> green(size_t{swapchain.width} * swapchain.height);
  glBindTexture(GL_TEXTURE_2D, swapchain.textures[swapchain.acquired]);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_GREEN, GL_FLOAT, green.data());
  std::ofstream file(s.folder + "/" + name + ".pgm", std::ios::binary);
  file << "P5 " << swapchain.width << " " << swapchain.height << " 255\n";
  // OpenGL returns the bottom row first, so rows are written from the last to row 0. The test
  // comes before the decrement because y is unsigned: with a height of 200 it runs from 199 to 0.
  for (size_t y = swapchain.height; y-- > 0;) {
    for (size_t x = 0; x < swapchain.width; ++x) {
      float value = green[y * swapchain.width + x];
      // An sRGB texture already holds encoded values, so only the others are encoded here. A
      // linear 0.5 becomes about 0.735 and is written as 188.
      if (swapchain.isLinear)
        value = value < 0.0031308f ? 12.92f * value : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
      file.put(char(std::lround(value * 255)));
    }
  }
}

XrResult endFrame(XrSession, const XrFrameEndInfo* info) {
  if (!s.frameBegun) return fault("frame ended without beginning");
  // The application must hand back the time that waitFrame gave it for this very frame.
  if (info->displayTime != s.frame * kiFramePeriod) return fault("wrong display time", XR_ERROR_TIME_INVALID);
  // Reported without ending the call, so the frame is still finished and any picture still taken.
  if (info->layerCount > 0 && glGetError() != GL_NO_ERROR) fault("OpenGL error");
  s.frameBegun = false;
  // A shot stays pending until a frame with a layer arrives, and is then taken once. It has to be
  // read before the context is released below, since reading a texture needs a current context.
  if (!s.shot.empty() && info->layerCount > 0) {
    // The first layer is taken to be a projection with two views, left and then right. Each eye's
    // whole texture is saved, not just the rectangle named in subImage.
    const auto* layer = reinterpret_cast<const XrCompositionLayerProjection*>(info->layers[0]);
    savePicture(s.swapchains.at(layer->views[0].subImage.swapchain), s.shot + "-left");
    savePicture(s.swapchains.at(layer->views[1].subImage.swapchain), s.shot + "-right");
    s.shot.clear();
  }
  // A habit of some real runtimes.
  if (Display* display = glXGetCurrentDisplay()) glXMakeCurrent(display, 0, nullptr);
  return XR_SUCCESS;
}

XrResult stringToPath(XrInstance, const char* text, XrPath* path) {
  *path = XrPath(std::ranges::find(s.paths, text) - s.paths.begin());
  // A text not found gives the index one past the end, which is where it is now added. The same
  // text therefore gets the same number each time, and paths can be compared as numbers.
  if (*path == s.paths.size()) s.paths.emplace_back(text);
  return XR_SUCCESS;
}

XrResult createActionSet(XrInstance, const XrActionSetCreateInfo*, XrActionSet* set) { return create(set); }
XrResult createAction(XrActionSet, const XrActionCreateInfo*, XrAction* action) { return create(action); }
XrResult attachActionSets(XrSession, const XrSessionActionSetsAttachInfo*) { return XR_SUCCESS; }

// Only the right hand is played. An action answers only if it is bound for the controller in use.
XrResult suggestBindings(XrInstance, const XrInteractionProfileSuggestedBinding* suggestion) {
  // Suggestions for other controllers are accepted but not kept. The comparison uses the profile
  // at the time of the call, so a later profile line in the script does not change which actions
  // answer.
  if (s.paths[suggestion->interactionProfile] != "/interaction_profiles/" + s.profile) return XR_SUCCESS;
  for (uint32_t i = 0; i < suggestion->countSuggestedBindings; ++i) {
    const auto& [action, binding] = suggestion->suggestedBindings[i];
    if (s.paths[binding].starts_with("/user/hand/right")) s.actions[action] = s.paths[binding];
  }
  return XR_SUCCESS;
}

XrResult syncActions(XrSession session, const XrActionsSyncInfo*) {
  // Also a success code. The actions are not marked inactive here, and the profile is not
  // announced until a sync with focus.
  if (s.session != XR_SESSION_STATE_FOCUSED) return XR_SESSION_NOT_FOCUSED;
  // The event is sent once, at the first sync with focus. Until then getProfile answers with no
  // profile, as if no controller had been picked up.
  if (!s.profileAnnounced) {
    post(XrEventDataInteractionProfileChanged{XR_TYPE_EVENT_DATA_INTERACTION_PROFILE_CHANGED, nullptr,
                                              session});
  }
  s.profileAnnounced = true;
  return XR_SUCCESS;
}

XrResult getProfile(XrSession, XrPath hand, XrInteractionProfileState* state) {
  // This controller is a single remote held in the right hand, so the left hand reports no
  // profile.
  const bool isRemote = s.profile.find("go_controller") != std::string::npos;
  state->interactionProfile = XR_NULL_PATH;
  if (!s.profileAnnounced || s.profile == "none" || (isRemote && s.paths[hand].ends_with("left")))
    return XR_SUCCESS;
  // Gives the same number the application got for this text, or adds it if it was never asked for.
  // The instance is not read, so a null one will do.
  return stringToPath({}, ("/interaction_profiles/" + s.profile).c_str(), &state->interactionProfile);
}

// The rule shared by buttons and triggers: the question must name the right hand, and the action
// must have been kept by suggestBindings.
bool isPlayed(const XrActionStateGetInfo* info) {
  return s.paths[info->subactionPath].ends_with("right") && s.actions.contains(info->action);
}

// Each bound boolean action gives the same value, that of the script's back command. An inactive
// one reads as not pressed.
XrResult getButton(XrSession, const XrActionStateGetInfo* info, XrActionStateBoolean* state) {
  state->isActive = isPlayed(info);
  state->currentState = state->isActive && s.back;
  return XR_SUCCESS;
}

XrResult getTrigger(XrSession, const XrActionStateGetInfo* info, XrActionStateFloat* state) {
  // The value comes straight from the script's current state, so a change shows from the waitFrame
  // that played it, without another sync.
  state->isActive = isPlayed(info);
  state->currentState = state->isActive ? s.trigger : 0;
  return XR_SUCCESS;
}

XrResult listRates(XrSession, uint32_t capacity, uint32_t* count, float* rates) {
  // Gives 90, 75 and 60, the highest first.
  return enumerate(3, capacity, count, rates, [](float& rate, size_t i) { rate = 90 - 15 * float(i); });
}

XrResult requestRate(XrSession, float rate) {
  // Only written down for the test to read. The frame period stays as it is.
  s.report << "rate " << rate << std::endl;
  return XR_SUCCESS;
}

// The one door into this runtime: the loader gets this function from the negotiation and asks it
// for the others by name. A new entry point can be reached only once it is in this table.
XrResult getFunction(XrInstance, const char* name, PFN_xrVoidFunction* function) {
// The first cast checks the signature.
#define ENTRY(xrName, ours) \
  { #xrName, reinterpret_cast < PFN_xrVoidFunction>(static_cast <PFN_##xrName>(ours)) }
  // Built at the first call and kept. The key is a std::string, so names are compared by their
  // text and not by address.
  static const std::map<std::string, PFN_xrVoidFunction> kaFunctions{
      ENTRY(xrGetInstanceProcAddr, getFunction),
      ENTRY(xrEnumerateInstanceExtensionProperties, listExtensions),
      ENTRY(xrCreateInstance, createInstance),
      ENTRY(xrDestroyInstance, destroyInstance),
      ENTRY(xrGetSystem, getSystem),
      ENTRY(xrGetOpenGLGraphicsRequirementsKHR, getRequirements),
      ENTRY(xrEnumerateEnvironmentBlendModes, listBlendModes),
      ENTRY(xrEnumerateViewConfigurationViews, listViews),
      ENTRY(xrCreateSession, createSession),
      ENTRY(xrDestroySession, destroy),
      ENTRY(xrBeginSession, beginSession),
      ENTRY(xrEndSession, endSession),
      ENTRY(xrRequestExitSession, requestExit),
      ENTRY(xrPollEvent, pollEvent),
      ENTRY(xrCreateReferenceSpace, createRoom),
      ENTRY(xrCreateActionSpace, createHandSpace),
      ENTRY(xrDestroySpace, destroy),
      ENTRY(xrLocateSpace, locateHand),
      ENTRY(xrLocateViews, locateViews),
      ENTRY(xrEnumerateSwapchainFormats, listFormats),
      ENTRY(xrCreateSwapchain, createSwapchain),
      ENTRY(xrDestroySwapchain, destroy),
      ENTRY(xrEnumerateSwapchainImages, listImages),
      ENTRY(xrAcquireSwapchainImage, acquireImage),
      ENTRY(xrWaitSwapchainImage, waitImage),
      ENTRY(xrReleaseSwapchainImage, releaseImage),
      ENTRY(xrWaitFrame, waitFrame),
      ENTRY(xrBeginFrame, beginFrame),
      ENTRY(xrEndFrame, endFrame),
      ENTRY(xrStringToPath, stringToPath),
      ENTRY(xrCreateActionSet, createActionSet),
      ENTRY(xrDestroyActionSet, destroy),
      ENTRY(xrCreateAction, createAction),
      ENTRY(xrSuggestInteractionProfileBindings, suggestBindings),
      ENTRY(xrAttachSessionActionSets, attachActionSets),
      ENTRY(xrSyncActions, syncActions),
      ENTRY(xrGetCurrentInteractionProfile, getProfile),
      ENTRY(xrGetActionStateBoolean, getButton),
      ENTRY(xrGetActionStateFloat, getTrigger),
      ENTRY(xrEnumerateDisplayRefreshRatesFB, listRates),
      ENTRY(xrRequestDisplayRefreshRateFB, requestRate),
  };
#undef ENTRY
  // A name that is not in the table gives null and an error, which is how the loader learns that a
  // function is not supported.
  const auto found = kaFunctions.find(name);
  *function = found == kaFunctions.end() ? nullptr : found->second;
  return *function ? XR_SUCCESS : XR_ERROR_FUNCTION_UNSUPPORTED;
}

// What the loader asks a runtime to fill in; Debian installs no header for it.
struct RuntimeRequest {
  // The loader owns this memory and lays it out itself, so the order and types of the fields must
  // match its own. The first three are left as the loader set them.
  uint32_t structType, structVersion;
  size_t structSize;
  uint32_t interfaceVersion;
  XrVersion apiVersion;
  PFN_xrGetInstanceProcAddr getInstanceProcAddr;
};

}  // namespace

// The loader finds this function by its name in the shared library, so it needs C linkage and must
// stay outside the unnamed namespace.
extern "C" XrResult xrNegotiateLoaderRuntimeInterface(const void* /*loaderInfo*/, RuntimeRequest* request) {
  request->interfaceVersion = 1;
  request->apiVersion = XR_CURRENT_API_VERSION;
  request->getInstanceProcAddr = getFunction;
  return XR_SUCCESS;
}
