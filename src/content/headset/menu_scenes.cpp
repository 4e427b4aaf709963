#include "content/headset/menu_scenes.h"

#include "content/element_card.h"
#include "content/headset/campus.h"
#include "content/headset/kit.h"
#include "content/headset/scenery.h"
#include "content/headset/tasks_menu.h"
#include "content/headset/wall.h"
#include "content/services.h"
#include "content/widgets.h"
#include "game/headset/launch_room_flow.h"
#include "game/headset/periodic_table_screen.h"
#include "game/headset/vr_input_manager_launch_room.h"
#include "game/headset/vr_input_manager_tasks_scene.h"
#include "game/ui/localised_label.h"

namespace Zorvane::Content {
namespace {

constexpr float kfWallRadius = 44;
constexpr float kfWallSpan = 60;
constexpr float kfWallMiddle = 11.3f;
constexpr float kfWallBottom = -0.75f;
// In the gap of the table's top rows.
constexpr Vec3 kvTitlePlace{-5.4f, 20.7f, 43.7f};
// So near that the card, which keeps its size, is as large as a cell when it arrives.
constexpr Vec3 kvCardPlace{0, 1.3f, 11};

// Neither menu sets the ray's length while no popup shows, so it starts at its full reach: across the room
// to the wall.
template <class Pointer>
Pointer& addViewer() {
  SceneObject::Create("Camera Rig").AddChild("Main Camera").Add<Camera>();
  auto& pointer = SceneObject::Create("Pointer").Add<Pointer>();
  EquipPointer(pointer);
  pointer.selectionRayPrefab.assemble = [assemble = pointer.selectionRayPrefab.assemble](SceneObject& ray) {
    assemble(ray);
    ray.transform().setLocalScale({1, 1, HeadsetPointer::SELECTION_RAY_LENGTH_DEFAULT});
  };
  AddSceneFader();
  return pointer;
}

void addTitle() {
  Canvas& canvas = MakeWorldCanvas(SceneObject::Create("Title"), kvTitlePlace, {320, 92});
  canvas.transform().setLocalRotation({});
  Text& name = AddLabel(canvas, Theme::kDisplay);
  Dock(name, Side::Top, 68).sceneObject().Add<LocalisedLabel>("Zorvane");
  Text& hint = AddLabel(canvas, {Theme::kBody.size, FontStyle::Regular, Theme::kSoftInk});
  Dock(hint, Side::Bottom, 24).sceneObject().Add<LocalisedLabel>("LaunchRoom_Hint");
}

// It passes before the wall, so it is opaque and has a halo.
void assembleFlyingCard(SceneObject& card) {
  StillElementCard().assemble(card);
  card.transform().Child(0).sceneObject().Require<Image>().setAlpha(1);
  AddGlow(card, Theme::kInk.WithAlpha(0.75f)).transform().SetSiblingIndex(0);
}

void addDiscoveries(PeriodicTableScreen& screen) {
  Canvas& canvas = MakeWorldCanvas(SceneObject::Create("DiscoveryCanvas"), kvCardPlace, kvCardSize);
  canvas.depthTested = false;
  canvas.sortingOrder = 5;
  screen.elementButtonPrefab = {StillElementCard().name, assembleFlyingCard};
  screen.audioSource = canvas.sceneObject().Add<AudioSource>();
  screen.discoverClip = AudioClip::Load("Audio/UI/discovery");
}

void addIntroduction(const Campus& campus) {
  SceneObject& object = SceneObject::Create("Introduction");
  auto& flow = object.Add<LaunchRoomFlow>();
  flow.introAudio = object.Add<AudioSource>();
  flow.welcomeAudioClip = AudioClip::Load("Audio/Facility/welcome");
  flow.introAudioClip = AudioClip::Load("Audio/Facility/intro");
  flow.mapAndFacilityStartUpAnimation = campus.map;
  flow.particlesMoving = campus.particles;
}

}  // namespace

void BuildLaunchRoom() {
  AddServices();
  // A popup shortens the ray to the button it points at, and the ray keeps that length once the popup has
  // gone; at the ray's own reach it looks no different, and the ray still reaches the wall afterwards.
  AddHeadsetInterface({}, HeadsetPointer::SELECTION_RAY_LENGTH_DEFAULT);
  addDiscoveries(addViewer<VRInputManagerLaunchRoom>().sceneObject().Add<PeriodicTableScreen>());
  AddObservationDeck(kfWallRadius, kfWallSpan, kfWallBottom);
  AddWall(kvUp * kfWallMiddle, kfWallRadius, kfWallSpan);
  addTitle();
  addIntroduction(AddCampus(kfFloorHeight));
}

void BuildTasksScene() {
  AddServices();
  addViewer<VRInputManagerTasksScene>();
  AddLaboratoryHall();
  AddTasksMenu(HeadsetPointer::SELECTION_RAY_LENGTH_DEFAULT);
}

}  // namespace Zorvane::Content
