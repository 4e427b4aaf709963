/*
 * Ties the engine's services to one run and fixes the order of work within a frame. Each frame
 * keeps the old device state, lets the device fill in the new one, advances the world, then draws
 * into one reused list and presents it. Services are reached through static state, so the
 * constructor resets what an earlier run left and the destructor closes it again. The device is
 * only referred to and must outlive the run.
 */
#include "engine/host/runtime.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routines.h"
#include "engine/core/run_statics.h"
#include "engine/core/scene_object.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/editor/editor.h"
#include "engine/host/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/storage/achievements.h"
#include "engine/storage/store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace Engine {
namespace {
Runtime* sCurrent = nullptr;
}  // namespace

Runtime::Runtime(Device& device, const RunOptions& options) : mDevice(device) {
  // Nothing of an earlier run in this process carries over.
  RunStatics::ResetAll();
  Errors::BeginRun();
  Time::BeginRun();
  // Both states are cleared before the device describes itself, because a device may fill in only
  // some of the fields. The store comes later, as its edition depends on whether a headset was
  // found.
  DeviceState::sCurrent = {};
  DeviceState::sPrevious = {};
  mDevice.Describe(DeviceState::sCurrent);
  Store::Open(options.dataFolder,
              DeviceState::sCurrent.headset.present ? Store::Edition::Headset : Store::Edition::Touch,
              options.whyNoDataFolder);
  Random::Seed(options.seed);
  Audio::Open(options.sound);

  sCurrent = this;
}

Runtime::~Runtime() {
  // Objects go first, while the store, the audio and Runtime::current() are still there for
  // anything their destruction sets off.
  World::DestroyEverything();
  Scenes::EndRun();
  Editor::EndRun();
  Achievements::Close();
  Store::Close();
  Audio::Close();
  RenderSettings::sky.reset();

  sCurrent = nullptr;
}

Runtime& Runtime::current() {
  if (!sCurrent) throw InvalidOperationError("the engine is not running");
  return *sCurrent;
}

bool Runtime::RunFrame() {
  // Input finds presses and releases by comparing the two states, so the copy must be made before
  // BeginFrame overwrites the current one.
  DeviceState::sPrevious = DeviceState::sCurrent;
  const std::optional<float> seconds = mDevice.BeginFrame(DeviceState::sCurrent);
  // An ending run leaves here, before any game step, drawing or commit. The dialog is not updated
  // once the device has ended.
  if (!seconds || mQuitDialog.Update(DeviceState::sCurrent)) return false;

  // Clearing the sky after LoadRequested would wipe one set during the load.
  if (Scenes::isLoading()) RenderSettings::sky.reset();
  Scenes::LoadRequested();
  Time::BeginFrame(*seconds);
  Editor::BeginFrame();
  Resources::ServeNextRequest();
  // The camera takes the head's pose before canvases are refitted and the pointer is dispatched,
  // so neither works with last frame's view.
  followHead();
  Canvas::RefitAll();
  Pointer::Dispatch();

  Physics::RunSteps();
  World::RunStartSteps();
  World::RunFrameSteps();
  Routines::ResumeWaiting();
  World::RunLateSteps();
  Audio::Update();

  draw();
  mDevice.Present(mDrawList);

  // These routines resume after the picture has been presented, so what they change shows in the
  // next frame. Destruction follows them, and the commit comes last to take in what both have
  // stored.
  Routines::ResumeAtEndOfFrame();
  World::RunDestruction();
  Store::Commit();
  return true;
}

// Overwrites the list that drawList() returns, so a reference held from before shows the new
// content. The flag has to be up before draw() fills the list.
const DrawList& Runtime::Redraw(bool recordTexts) {
  mDrawList.recordsTexts = recordTexts;
  draw();
  mDrawList.recordsTexts = false;
  return mDrawList;
}

void Runtime::followHead() {
  const HeadsetState& headset = DeviceState::sCurrent.headset;
  const Ref<Camera> camera = Camera::main();
  if (!headset.active || !camera) return;
  // Only the local pose is set, so a parent of the camera can still carry the player about.
  camera->transform().setLocalPosition(headset.head.position);
  camera->transform().setLocalRotation(headset.head.rotation);
  camera->fieldOfView = headset.fieldOfView;
}

void Runtime::draw() {
  LayoutController::LayOutEverything();
  mDrawList.Clear();
  World::Draw(mDrawList);
  Editor::Draw(mDrawList);
  const Ref<Camera> camera = Camera::main();
  // Without a main camera the list is finished as seen from the origin.
  mDrawList.Finish(camera ? camera->transform().position() : Vec3{});
}

bool Application::isDebugBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

void Application::OpenUrl(std::string_view url) { Runtime::current().device().OpenUrl(url); }

void Application::RequestPause() {
  if (isEditor()) Time::setTimeScale(0);
}

}  // namespace Engine
