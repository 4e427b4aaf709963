/*
 * Builds the periodic table as a curved wall with one cell for each element, and a separate glow
 * to mark a cell. All cells share one mesh, one face material and one lettering material, and
 * differ in place and labels. The mesh and labels are laid out in cell pitches, and AddWall scales
 * each cell by the pitch in world units.
 */
#include "content/headset/wall.h"

#include <glm/trigonometric.hpp>

#include "engine/render/primitives.h"
#include "engine/ui/atlas.h"
#include "engine/ui/text_mesh.h"
#include "game/ui/table_shape.h"
#include "simulation/elements/element_manager.h"

namespace Zorvane::Content {
namespace {

// In cell pitches.
constexpr float kfHalfCell = 0.465f;
constexpr float kfCornerRadius = 0.1f;
constexpr float kfRimWidth = 0.035f;
constexpr float kfLabelLift = 0.03f;
constexpr float kfSeriesGap = 0.4f;  // Between the periods and the two rows below them.

constexpr int kiPointsPerCorner = 3;
constexpr int kiOutlinePoints = 4 * kiPointsPerCorner;

// A rounded square seen from -z: a face, then a rim, told apart by uv.x.
MeshPtr cellMesh() {
  MeshData data;
  const auto addOutline = [&](float radius, float rim) {
    for (int i = 0; i < kiOutlinePoints; ++i) {
      const int corner = i / kiPointsPerCorner;
      // Each corner is the first one turned by a quarter, and `turn` steps through 0, -45 and -90
      // degrees within it. Corner 0 runs from (0.365, 0.465) to (0.465, 0.365) on the outer
      // outline.
      const Quat quarter = AngleAxis(-90 * float(corner), kvForward);
      const Quat turn = AngleAxis(-90 * float(i % kiPointsPerCorner) / (kiPointsPerCorner - 1), kvForward);
      data.vertices.push_back(quarter *
                              (Vec3{1, 1, 0} * (kfHalfCell - kfCornerRadius) + turn * kvUp * radius));
      data.uv.emplace_back(rim, 0);
    }
  };
  // Points 0 to 11 are the face, 12 to 23 the rim's inner edge and 24 to 35 its outer edge. The
  // first two outlines coincide but differ in uv.x, so the change from face to rim is sharp.
  addOutline(kfCornerRadius - kfRimWidth, 0);
  addOutline(kfCornerRadius - kfRimWidth, 1);
  addOutline(kfCornerRadius, 1);
  for (int i = 0; i < kiOutlinePoints; ++i) {
    const int next = (i + 1) % kiOutlinePoints, inner = kiOutlinePoints, outer = 2 * kiOutlinePoints;
    // The face is a fan from point 0. Steps that touch point 0 would give triangles without area,
    // so ten remain.
    if (i > 0 && next > 0) data.triangles.insert(data.triangles.end(), {0, i, next});
    data.triangles.insert(data.triangles.end(),
                          {inner + i, outer + i, outer + next, inner + i, outer + next, inner + next});
  }
  return Mesh::Create(std::move(data));
}

TextMesh& addLabel(SceneObject& cell, std::string name, std::string_view text, float size, Vec2 place) {
  auto& label = cell.AddChild(std::move(name)).Add<TextMesh>(text);
  label.characterSize = size;
  label.transform().setLocalPosition({place, -kfLabelLift});
  return label;
}

void addLabels(SceneObject& cell, const Element& element, const MaterialPtr& lettering) {
  TextMesh& symbol = addLabel(cell, "Symbol", element.symbol(), 0.45f, {0, -0.07f});
  symbol.fontStyle = FontStyle::SemiBold;
  TextMesh& number = addLabel(cell, "Number", std::to_string(element.atomicNumber()), 0.21f, {0, 0.28f});
  // The game colours the symbol's own material, and the number follows.
  number.setSharedMaterial(symbol.material());
  symbol.glyphMaterial = number.glyphMaterial = lettering;
}

}  // namespace

SceneObject& AddWall(Vec3 centre, float radius, float spanDegrees) {
  using namespace TableShape;
  const MeshPtr mesh = cellMesh();
  const MaterialPtr material = Material::Create("WallCell");
  const MaterialPtr lettering = Material::Create("WallLabel");
  lettering->SetTexture("_Atlas", Atlas::texture());
  const float degreesPerColumn = spanDegrees / COLUMNS;
  // A column's arc length, also used as the row height, so cells are square at any radius and
  // span.
  const float pitch = radius * glm::radians(degreesPerColumn);
  const float lowestRow = ROWS - 2 + kfSeriesGap;

  SceneObject& wall = SceneObject::Create("PToE");
  wall.transform().setLocalPosition(centre);
  for (const Element& element : ElementManager::elements()) {
    const auto [column, row] = PlaceOf(element.atomicNumber());
    // The last two rows move up by 0.6. Row ROWS - 1 then lands on ROWS - 2 + 0.4, which is
    // lowestRow, so the first and last rows lie equally far from the centre.
    const float rowsDown = row < ROWS - 2 ? float(row) : float(row - 1) + kfSeriesGap;
    // Subtracting half of COLUMNS - 1 puts the middle of the table straight ahead.
    const Quat facing = AngleAxis((float(column) - (COLUMNS - 1) / 2.0f) * degreesPerColumn, kvUp);
    SceneObject& cell = wall.AddChild(std::string(ToString(element.name())));
    cell.transform().setLocalPosition(facing * Vec3{0, (lowestRow / 2 - rowsDown) * pitch, radius});
    cell.transform().setLocalRotation(facing);
    cell.transform().setLocalScale(pitch);
    AddMesh(cell, mesh, material);
    addLabels(cell, element, lettering);
  }
  return wall;
}

SceneObject& AddWallGlow() {
  SceneObject& glow = SceneObject::Create("PToEglow");
  glow.transform().setLocalPosition({0, -1e5f, 0});
  // A symbol sits a little below the middle of its cell.
  SceneObject& frame = glow.AddChild("Frame");
  // This undoes the -0.07 at which addLabels puts the symbol.
  frame.transform().setLocalPosition({0, 0.07f, 0});
  frame.transform().setLocalScale(2);
  AddMesh(frame, Primitives::Square(), Material::Create("WallGlow"));
  return glow;
}

}  // namespace Zorvane::Content
