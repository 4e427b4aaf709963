/*
 * Builds the menu of task tiles on a world canvas: a heading, a description panel and one tile for
 * each task. AddTasksMenu turns a task into a column and row, addTile turns those into a place
 * measured along a curve, and placeOnCurve bends that into position and rotation. Each tile
 * receives its task number, its looks and its labels here, and TaskTile works with them from then
 * on. The marks are distance functions, negative inside the shape.
 */
#include "content/headset/tasks_menu.h"

#include <algorithm>

#include "content/widgets.h"
#include "engine/physics/collider.h"
#include "game/headset/running_task.h"
#include "game/headset/task_tile.h"
#include "game/ui/localised_label.h"

namespace Zorvane::Content {
namespace {

// Tiles stand in groups of three, as they are opened: two groups to a row.
constexpr Vec2 kvTileSize{140, 54};
constexpr Vec2 kvPitch = kvTileSize + 6.0f;
constexpr float kfAisle = 14;
constexpr float kfTopRow = 76;
constexpr float kfMarkColumn = 30;
constexpr Vec2 kvPanelSize{600, 104};
constexpr float kfPanelHeight = 184;
constexpr float kfHeadingHeight = 270;

// In the menu's units.
constexpr float kfEyeDistance = 1 / Theme::kfUnitPerMetre;
// A larger radius than the eye's distance makes the curve shallower than a circle about the eye.
constexpr float kfCurveRadius = 1.6f * kfEyeDistance;

float tick(Vec2 p) {
  return std::min(Icons::Line(p, {-0.75f, -0.05f}, {-0.25f, -0.55f}, 0.36f),
                  Icons::Line(p, {-0.25f, -0.55f}, {0.75f, 0.6f}, 0.36f));
}

// The overlap of three half planes: a back edge at x = -0.55 and two slopes that meet at x = 0.84.
// The factors 0.5 and 0.866 form a unit vector, so the value is a true distance to each edge line.
float arrowhead(Vec2 p) { return std::max(-0.55f - p.x, 0.5f * p.x + 0.866f * std::abs(p.y) - 0.42f); }

float padlock(Vec2 p) {
  const float shackle = Icons::Outline(Icons::Box(p, {0, 0.2f}, {0.42f, 0.62f}, 0.42f), 0.22f);
  return std::min(shackle, Icons::Box(p, {0, -0.38f}, {0.72f, 0.55f}, 0.16f));
}

// The tints keep every colour that the controller paints dark enough for the title.
constexpr std::array kaLooks{
    TaskTile::Look{
        tick, Theme::kSuccess, Theme::kSuccess.WithAlpha(0.55f), Theme::kInk, {0.6f, 0.44f, 0.32f}},
    TaskTile::Look{arrowhead, Theme::kWarning, Theme::kAccent, Theme::kInk, {0.16f, 0.4f, 0.6f}},
    TaskTile::Look{padlock,
                   Theme::kSoftInk.WithAlpha(0.7f),
                   Theme::kHairline.WithAlpha(0.14f),
                   Theme::kSoftInk,
                   {0.17f, 0.68f, 0.24f}},
};

// `place.x` is measured along the curve.
void placeOnCurve(Node node, Vec2 place, Vec2 size) {
  // Arc length over radius is the angle, so tiles keep their spacing however far round they stand.
  const Quat facing = AngleAxis(place.x / kfCurveRadius * kfRadToDeg, kvUp);
  // The circle's centre lies one radius behind the canvas, so a tile at x = 0 stays in its plane
  // and those at the sides come forward.
  Place(node, Anchor::MiddleCenter, {}, size)
      .setAnchoredPosition3D(facing * Vec3{0, place.y, kfCurveRadius} - kvForward * kfCurveRadius);
  node->transform().setLocalRotation(facing);
}

// `column` is that of its middle, from 0 to 5.
void addTile(Node menu, int task, float column, int row, float columnsWide) {
  SceneObject& object = menu->AddChild(fmt::format("Task{}", task + 1));
  // A width of 1.5 columns gives 140 + 0.5 * 146 = 213. Two such tiles at columns 0.25 and 1.75
  // run from -442 to -10, exactly as three single ones do.
  const Vec2 size = kvTileSize + Vec2{(columnsWide - 1) * kvPitch.x, 0};
  const float x = (column - 2.5f) * kvPitch.x;
  // The aisle is split between the halves: columns 2 and 3 land at -80 and 80, which leaves 20
  // between tiles instead of 6.
  placeOnCurve(object, {x + Sign(x) * kfAisle / 2, kfTopRow - float(row) * kvPitch.y}, size);
  // It reaches its neighbours, so that the description does not blink between tiles.
  object.Add<BoxCollider>(Vec3{size + kvPitch - kvTileSize, 1});
  auto& face = object.Add<Image>();
  face.cornerRadius = Theme::kfButtonRadius;
  face.borderWidth = 1.5f;
  face.bottomTint = Theme::kGlassShade;

  auto& tile = object.Add<TaskTile>();
  tile.task = task;
  tile.looks = kaLooks;
  const bool isChallenge = task < RunningTask::kiChallengeCount;
  tile.title =
      AddLabel(object, isChallenge ? Theme::Type{15, FontStyle::SemiBold, Theme::kInk} : Theme::kHeading, {},
               isChallenge ? Anchor::MiddleLeft : Anchor::MiddleCenter);
  Stretch(tile.title, {kfMarkColumn, 6, 0, 0});
  tile.mark = AddIcon(object, arrowhead, 14);
  Place(tile.mark, Anchor::MiddleLeft, {isChallenge ? 9 : 20, isChallenge ? -10 : 0}, {14, 14});
  // Only challenges show a number, counted from 1 though tasks count from 0.
  if (!isChallenge) return;
  Place(AddLabel(object, Theme::kCaption, std::to_string(task + 1)), Anchor::MiddleLeft, {3, 9}, {26, 20});
}

void addDescription(Node menu) {
  Image& panel = AddPanel(menu, "TaskDescription");
  panel.setColor(Theme::kSolidGlass);
  Place(panel, Anchor::MiddleCenter, {0, kfPanelHeight}, kvPanelSize);
  const Padding margins{2 * Theme::kfMargin, 2 * Theme::kfMargin, Theme::kfGap, Theme::kfGap};
  Text& description = AddLabel(panel, {18, FontStyle::Regular, Theme::kInk});
  Stretch(description, margins);
  // The hint has the same margins as the description, so it appears in the same place.
  SceneObject& hint =
      Stretch(AddLabel(panel, {18, FontStyle::Regular, Theme::kSoftInk}), margins).sceneObject();
  hint.Add<LocalisedLabel>("Tasks_Hint");
  hint.Add<Placeholder>().standsInFor = description;
}

}  // namespace

void AddTasksMenu(float distance) {
  Canvas& menu = MakeWorldCanvas(SceneObject::Create("TasksMenu"), kvForward * distance, {});
  Place(AddLabel(menu, Theme::kTitle), Anchor::MiddleCenter, {0, kfHeadingHeight}, {kvPanelSize.x, 44})
      .sceneObject()
      .Add<LocalisedLabel>("Tasks_Heading");
  addDescription(menu);
  // These two take the place of the first group.
  addTile(menu, RunningTask::kiTutorial, 0.25f, 0, 1.5f);
  addTile(menu, RunningTask::kiFreePlay, 1.75f, 0, 1.5f);
  for (int task = 0; task < RunningTask::kiChallengeCount; ++task) {
    // Three slots are skipped for the two wide tiles. Task 0 takes slot 3, in the top row at
    // column 3, and task 3 takes slot 6, which starts the second row.
    const int slot = task + 3;
    addTile(menu, task, float(slot % 6), slot / 6, 1);
  }
}

}  // namespace Zorvane::Content
