/*
 * Two templates in the same ghostly material, whose geometry comes from a shape component, so the
 * renderer is given no mesh.
 */
#include "content/headset/guide_shapes.h"

#include "toolkit/meshes/sphere.h"
#include "toolkit/meshes/torus.h"

namespace Zorvane::Content {

Template NucleusHalfGuide() {
  return {"Nucleus Guide", [](SceneObject& object) {
            AddMesh(object, nullptr, Material::Create("Ghost"));
            auto& dome = object.Add<Meshes::Sphere>();
            dome.axis = Meshes::MeshAxis::PositiveX;
            dome.radius = 1.5f;
            dome.sweepAngles = {90, 180};
          }};
}

Template ShellGuide() {
  return {"Shell Guide", [](SceneObject& object) {
            AddMesh(object, nullptr, Material::Create("Ghost"));
            auto& torus = object.Add<Meshes::Torus>();
            torus.axis = Meshes::MeshAxis::NegativeZ;
            // Only the axis and the smoothness are chosen here; the radii stay the component's own
            // until a user of the template sets them.
            torus.majorSegments = 48;
          }};
}

}  // namespace Zorvane::Content
