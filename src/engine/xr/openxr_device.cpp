/*
 * Runs an OpenXR session behind the engine's Device interface. Construction connects to the
 * runtime, opens the mirror window, binds a session to its OpenGL context and idles until the
 * controllers have had time to appear. BeginFrame() then drains the window's and the runtime's
 * events, opens an XR frame and fills DeviceState, and Present() has to end that same frame. The
 * runtime's state events decide through mbRunning and mbEnding whether frames are run at all.
 * Destruction asks the runtime to stop and keeps idling until it has, or until time runs out.
 */
#include "engine/xr/openxr_device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/errors.h"
#include "engine/host/desktop.h"
#include "engine/host/gl_window.h"
#include "engine/xr/headset.h"
#include "engine/xr/openxr_controllers.h"
#include "engine/xr/openxr_eyes.h"

namespace Engine {
namespace {

using namespace Xr;

constexpr glm::ivec2 kvMirrorSize{960, 540};
constexpr uint32_t kiIdleMilliseconds = 20;
// A runtime names the controllers only after the session has been focused for a moment.
constexpr int kiFocusedFramesToFindControllers = 10;
constexpr uint64_t kiMillisecondsToFindControllers = 3000;
constexpr uint64_t kiMillisecondsToLeave = 2000;

// The connection to the runtime, and its headset.
struct System {
  // The instance comes first, since the headset and its blend modes are asked of it. It is handed
  // to its owner at once, so a later step that throws still destroys it. The 0 given to setenv
  // lets a value already in the environment win.
  System() {
    // The loader would otherwise tell every desktop player, at length, that there is no runtime.
    setenv("XR_LOADER_DEBUG", "none", 0);
    const auto offered =
        Enumerate("find a runtime", Blank<XrExtensionProperties>(XR_TYPE_EXTENSION_PROPERTIES),
                  [](uint32_t capacity, uint32_t* count, XrExtensionProperties* items) {
                    return xrEnumerateInstanceExtensionProperties(nullptr, capacity, count, items);
                  });
    hasRefreshRates = std::ranges::any_of(offered, [](const XrExtensionProperties& extension) {
      return std::string_view(extension.extensionName) == XR_FB_DISPLAY_REFRESH_RATE_EXTENSION_NAME;
    });
    const std::array extensions{ksOpenGlExtension, XR_FB_DISPLAY_REFRESH_RATE_EXTENSION_NAME};
    auto info = Blank<XrInstanceCreateInfo>(XR_TYPE_INSTANCE_CREATE_INFO);
    info.applicationInfo = {"Zorvane", 1, "", 0, XR_MAKE_VERSION(1, 0, 0)};
    // The optional extension stands last in the array, so a count of 1 leaves it out. Asking for
    // an extension the runtime does not offer would make xrCreateInstance fail.
    info.enabledExtensionCount = hasRefreshRates ? 2 : 1;
    info.enabledExtensionNames = extensions.data();
    XrInstance created = XR_NULL_HANDLE;
    Check(xrCreateInstance(&info, &created), "find a runtime that draws with OpenGL");
    instance.reset(created);

    const XrSystemGetInfo wanted{XR_TYPE_SYSTEM_GET_INFO, nullptr, XR_FORM_FACTOR_HEAD_MOUNTED_DISPLAY};
    Check(xrGetSystem(created, &wanted, &id), "find a headset");
    // Runtimes list their blend modes with the preferred one first, so that is the one taken;
    // endXrFrame() passes it on with each frame.
    blendMode = Enumerate("describe the display", XrEnvironmentBlendMode{},
                          [&](uint32_t capacity, uint32_t* count, XrEnvironmentBlendMode* items) {
                            return xrEnumerateEnvironmentBlendModes(created, id, keViewConfiguration,
                                                                    capacity, count, items);
                          })
                    .at(0);
  }

  // The cast is unchecked: the caller must give the PFN type that belongs to the name, and may
  // only ask for functions of an extension enabled above.
  template <class Function>
  Function Find(const char* name) const {
    PFN_xrVoidFunction function = nullptr;
    Check(xrGetInstanceProcAddr(instance.get(), name, &function), "use an extension");
    return reinterpret_cast<Function>(function);
  }

  Owned<XrInstance> instance{nullptr, &xrDestroyInstance};
  XrSystemId id = XR_NULL_SYSTEM_ID;
  XrEnvironmentBlendMode blendMode{};
  bool hasRefreshRates = false;
};

// Seated: the origin is where the head was when the runtime was last centred.
Owned<XrSpace> createRoom(XrSession session) {
  const XrReferenceSpaceCreateInfo info{XR_TYPE_REFERENCE_SPACE_CREATE_INFO, nullptr,
                                        XR_REFERENCE_SPACE_TYPE_LOCAL, kIdentityPose};
  XrSpace space = XR_NULL_HANDLE;
  Check(xrCreateReferenceSpace(session, &info, &space), "set up the seated space");
  return {space, &xrDestroySpace};
}

class OpenXrDevice : public Device {
 public:
  OpenXrDevice()
      : mSession(CreateOpenGlSession(mSystem.instance.get(), mSystem.id)),
        mRoom(createRoom(mSession.get())),
        mEyes(mSystem.instance.get(), mSystem.id, mSession.get()),
        mControllers(mSystem.instance.get(), mSession.get()) {
    // The headset sets the pace, not the desktop's display.
    RestoreOpenGlContext();
    // The swap interval belongs to the current context, so this has to follow the restore.
    SDL_GL_SetSwapInterval(0);
    waitForControllers();
  }

  // Runs while all members still exist, as idle() needs the eyes and the controllers. An exception
  // that escaped from here would end the program.
  ~OpenXrDevice() override {
    try {
      leaveSession();
    } catch (const FatalError&) {
      // A runtime that is gone needs no farewell.
    }
    RestoreOpenGlContext();
  }

  // The game knows its headsets by name, and each name by the controllers that come with it.
  void Describe(DeviceState& state) override {
    const Controller left = mControllers.kind(Hand::Left), right = mControllers.kind(Hand::Right);
    // One matching hand is enough. Touch controllers show in the model and a remote only in the
    // product name; if both are there, touch wins.
    const bool hasTouch = left == Controller::LeftTouch || right == Controller::RightTouch;
    const bool hasRemote = left == Controller::LeftRemote || right == Controller::RightRemote;
    state.facts.model = hasTouch ? "Oculus Quest" : "Desktop";
    state.facts.language = Desktop::Language();
    state.facts.screenSize = mEyes.pictureSize(0);
    state.headset.productName = !hasTouch && hasRemote ? "Oculus Go" : "OpenXR";
    state.headset.present = state.headset.active = true;
    state.headset.hands[size_t(Hand::Left)].kind = left;
    state.headset.hands[size_t(Hand::Right)].kind = right;
  }

  // Blocks while the session is not running, because xrWaitFrame is only allowed in a running one.
  // An empty result means the game should end; no XR frame is open then, so Present() must not
  // follow.
  std::optional<float> BeginFrame(DeviceState& state) override {
    while (pollEvents() && !mbRunning) SDL_Delay(kiIdleMilliseconds);
    if (mbEnding) return std::nullopt;

    applyDisplayFrequency();
    // Has to be read before beginXrFrame() overwrites mFrame. It is 0 if no frame has gone before,
    // and the runtime's own period then serves as the length.
    const XrTime previous = mFrame.predictedDisplayTime;
    beginXrFrame();
    read(state);
    const XrDuration length =
        previous ? mFrame.predictedDisplayTime - previous : mFrame.predictedDisplayPeriod;
    return float(double(std::max<XrDuration>(length, 0)) * 1e-9);
  }

  void Present(const DrawList& list) override {
    // A frame that was begun must be ended even with nothing to show, so it goes out without a
    // layer.
    if (!mFrame.shouldRender || !mbTracked) return endXrFrame(nullptr);
    RestoreOpenGlContext();
    mRenderer.Upload(list);
    // The views live in mEyes, so the pointer to them in the layer holds until xrEndFrame has read
    // it.
    const auto& views = mEyes.Draw(mRenderer, list);
    const XrCompositionLayerProjection layer{
        XR_TYPE_COMPOSITION_LAYER_PROJECTION, nullptr, 0, mRoom.get(), uint32_t(views.size()), views.data()};
    endXrFrame(reinterpret_cast<const XrCompositionLayerBaseHeader*>(&layer));

    if (mWindow.isMinimised()) return;
    RestoreOpenGlContext();
    // Mirrors what was drawn offscreen last, the right eye, so no third drawing is needed. It
    // comes after endXrFrame() so that the headset does not wait for the window.
    mRenderer.MirrorOffscreenToWindow(mWindow.sizeInPixels());
    SDL_GL_SwapWindow(mWindow.handle());
  }

  void OpenUrl(std::string_view url) override { Desktop::OpenUrl(url); }

 private:
  void read(DeviceState& state) {
    HeadsetState& headset = state.headset;
    mbTracked = mEyes.Locate(mRoom.get(), mFrame.predictedDisplayTime);
    headset.head = mEyes.head();
    headset.fieldOfView = mEyes.verticalFieldOfView();
    mControllers.Update(mRoom.get(), mFrame.predictedDisplayTime, headset.head.position, headset.hands);

    // The mouse and the keyboard stand in for the touch surface and the Back button of a gaze headset.
    const bool listening = mbTracked && meState == XR_SESSION_STATE_FOCUSED;
    // Take() stands first so that it empties the latch even when nobody is listening. Behind the
    // && it would be skipped, and an old click would fire once focus came back.
    state.input.pointerHeld = mMouseButton.Take() && listening;
    headset.back = mEscapeKey.Take() && listening;
    if (listening) return;
    // Update() is not told whether the head is tracked, so the triggers are released here for that
    // case too.
    for (ControllerState& hand : headset.hands) hand.trigger = 0;
  }

  // False once the game should end.
  bool pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    pollRuntime();
    mbEnding |= Desktop::endWasSignalled();
    return !mbEnding;
  }

  void handle(const SDL_Event& event) {
    // SDL_Event is a union: its button and key parts may only be read once the type has been
    // checked.
    const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    const bool isKey = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
    if (event.type == SDL_QUIT) mbEnding = true;
    if (isButton && event.button.button == SDL_BUTTON_LEFT)
      mMouseButton.Set(event.button.state == SDL_PRESSED);
    if (isKey && event.key.keysym.sym == SDLK_ESCAPE) mEscapeKey.Set(event.key.state == SDL_PRESSED);
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) mWindow.ToggleFullScreen();
  }

  void pollRuntime() {
    for (;;) {
      // Blank for each call, since xrPollEvent wants the generic type on entry and writes the type
      // of the event over it.
      auto event = Blank<XrEventDataBuffer>(XR_TYPE_EVENT_DATA_BUFFER);
      const XrResult result = xrPollEvent(mSystem.instance.get(), &event);
      Check(result, "hear from the runtime");
      // This is a success code, so Check() lets it through. It marks the empty queue and is the
      // loop's only way out besides an exception.
      if (result == XR_EVENT_UNAVAILABLE) return;
      if (event.type == XR_TYPE_EVENT_DATA_INSTANCE_LOSS_PENDING) lose();
      if (event.type == XR_TYPE_EVENT_DATA_INTERACTION_PROFILE_CHANGED) mControllers.Identify();
      if (event.type == XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED) {
        enter(reinterpret_cast<const XrEventDataSessionStateChanged&>(event).state);
      }
    }
  }

  // Follows the runtime's state machine: a session may begin only when ready and end only when
  // stopping. Stopping does not end the game, as the runtime may make the session ready again;
  // BeginFrame() idles until then. Only the exiting state sets mbEnding.
  void enter(XrSessionState state) {
    meState = state;
    if (state == XR_SESSION_STATE_READY) {
      const XrSessionBeginInfo info{XR_TYPE_SESSION_BEGIN_INFO, nullptr, keViewConfiguration};
      Check(xrBeginSession(mSession.get(), &info), "begin the session");
      mbRunning = true;
    } else if (state == XR_SESSION_STATE_STOPPING) {
      mbRunning = false;
      Check(xrEndSession(mSession.get()), "end the session");
    } else if (state == XR_SESSION_STATE_EXITING) {
      mbEnding = true;
    } else if (state == XR_SESSION_STATE_LOSS_PENDING) {
      lose();
    }
  }

  // The error is handed to Check() on purpose, to throw. mbRunning falls first, so that
  // leaveSession() returns at once instead of talking to a lost session.
  void lose() {
    mbRunning = false;
    Check(XR_ERROR_SESSION_LOST, "go on");
  }

  void beginXrFrame() {
    const auto wait = Blank<XrFrameWaitInfo>(XR_TYPE_FRAME_WAIT_INFO);
    const auto begin = Blank<XrFrameBeginInfo>(XR_TYPE_FRAME_BEGIN_INFO);
    // Blocks until the runtime wants the next frame, then gives the time it will be seen. Poses
    // are located for that time, and xrEndFrame must be given the same one.
    Check(xrWaitFrame(mSession.get(), &wait, &mFrame), "wait for a frame");
    Check(xrBeginFrame(mSession.get(), &begin), "begin a frame");
  }

  void endXrFrame(const XrCompositionLayerBaseHeader* layer) {
    const XrFrameEndInfo info{XR_TYPE_FRAME_END_INFO, nullptr,         mFrame.predictedDisplayTime,
                              mSystem.blendMode,      layer ? 1U : 0U, layer ? &layer : nullptr};
    Check(xrEndFrame(mSession.get(), &info), "show a frame");
  }

  // Keeps the session alive while the game is not drawing.
  void idle() {
    if (!mbRunning) return SDL_Delay(kiIdleMilliseconds);
    beginXrFrame();
    // Reading into a state nobody keeps also empties the latches, so a quick click made during an
    // idle frame does not reach the game.
    DeviceState ignored;
    read(ignored);
    endXrFrame(nullptr);
  }

  // The game asks only once, when it starts, which headset this is.
  void waitForControllers() {
    const uint64_t deadline = SDL_GetTicks64() + kiMillisecondsToFindControllers;
    int focusedFrames = 0;
    while (pollEvents() && focusedFrames < kiFocusedFramesToFindControllers) {
      // The deadline counts only while the session runs. Before that the loop goes on past it,
      // until the runtime is ready or the game should end.
      if (mbRunning && SDL_GetTicks64() > deadline) break;
      idle();
      if (meState == XR_SESSION_STATE_FOCUSED) ++focusedFrames;
    }
    mControllers.Identify();
  }

  void leaveSession() {
    if (!mbRunning) return;
    Check(xrRequestExitSession(mSession.get()), "leave the session");
    const uint64_t deadline = SDL_GetTicks64() + kiMillisecondsToLeave;
    // Frames go on because the runtime stops the session in its own time, through an event that
    // enter() answers by clearing mbRunning. pollEvents() would not do here: it stays false once
    // mbEnding is set.
    for (pollRuntime(); mbRunning && SDL_GetTicks64() < deadline; pollRuntime()) idle();
  }

  void applyDisplayFrequency() {
    const std::optional<float> wanted = Headset::sfDisplayFrequency;
    // The exchange notes the wish while comparing it, so a rate is requested once per change and
    // not every frame. Dropping the wish is noted too, but requests nothing.
    if (!mSystem.hasRefreshRates || std::exchange(mfRequestedFrequency, wanted) == wanted || !wanted) return;
    const auto list = mSystem.Find<PFN_xrEnumerateDisplayRefreshRatesFB>("xrEnumerateDisplayRefreshRatesFB");
    const auto request = mSystem.Find<PFN_xrRequestDisplayRefreshRateFB>("xrRequestDisplayRefreshRateFB");
    const auto rates =
        Enumerate("list the display rates", 0.0f, [&](uint32_t capacity, uint32_t* count, float* items) {
          return list(mSession.get(), capacity, count, items);
        });
    // Of two equally near rates the first listed wins: a wish for 85 among 72, 80 and 90 gives 80.
    // An empty list gives end(), which is tested before use.
    const auto nearest =
        std::ranges::min_element(rates, {}, [&](float rate) { return std::abs(rate - *wanted); });
    // It is only a wish: a runtime that refuses it keeps its own rate.
    if (nearest != rates.end()) request(mSession.get(), *nearest);
  }

  // Reads as held for at least one frame, however quick the click.
  struct Latch {
    void Set(bool down) {
      held = down;
      tapped |= down;
    }
    // The exchange must come first. With held in front, || would skip it during a press, and the
    // button would read as held for one more frame after its release.
    bool Take() { return std::exchange(tapped, false) || held; }
    bool held = false, tapped = false;
  };

  // The system comes first, so that no window opens where there is no headset.
  System mSystem;
  // Members are built in this order and destroyed in reverse: the session needs the window's
  // context, and the room, eyes and controllers need the session.
  GlWindow mWindow{GlWindow::Kind::OnScreen, kvMirrorSize};
  GlRenderer mRenderer;
  Owned<XrSession> mSession;
  Owned<XrSpace> mRoom;
  Eyes mEyes;
  Controllers mControllers;

  XrSessionState meState = XR_SESSION_STATE_UNKNOWN;
  XrFrameState mFrame = Blank<XrFrameState>(XR_TYPE_FRAME_STATE);
  std::optional<float> mfRequestedFrequency;
  Latch mMouseButton, mEscapeKey;
  bool mbRunning = false;
  bool mbTracked = false;
  // Once set it is never cleared, so each later pollEvents() returns false.
  bool mbEnding = false;
};

}  // namespace

std::unique_ptr<Device> OpenHeadset() { return std::make_unique<OpenXrDevice>(); }

}  // namespace Engine
