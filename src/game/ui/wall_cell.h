// One element's place on a periodic-table wall: the wall's child Z - 1, whose first child is its label.
#pragma once

#include <optional>

#include "engine/core.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/prelude.h"

namespace Zorvane {

struct WallCell {
  // Nothing if there is no wall, or it lacks the cell or its label.
  static std::optional<WallCell> Of(const Ref<Transform>& wall, int atomicNumber) {
    if (!wall || atomicNumber > wall->childCount()) return std::nullopt;
    Transform& cell = wall->Child(atomicNumber - 1);
    if (cell.childCount() == 0) return std::nullopt;
    Transform& label = cell.Child(0);
    return WallCell{cell, label, *cell.sceneObject().Require<Renderer>().material(),
                    *label.sceneObject().Require<Renderer>().material()};
  }

  static void Light(Material& material, Color colour) {
    material.SetColor("_EmissionColor", colour);
    material.SetColor("_Color", colour);
  }

  // Swings between 0 and 1, in game time.
  static float pulse() { return std::sin(6 * Time::time()) * 0.5f + 0.5f; }

  Transform& transform;
  Transform& label;
  Material& material;
  Material& labelMaterial;
};

}  // namespace Zorvane
