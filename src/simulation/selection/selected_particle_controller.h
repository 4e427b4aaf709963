// Shows the particle that the headset player holds, and moves it through the physics so that it can touch the
// nucleus.
#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "simulation/particles/subatomic_particle.h"

namespace Zorvane {

class SelectedParticleController : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

  // Gives the particle the look, size and mass of this kind.
  void SetParticleActive(SubatomicParticle::Types kind);
  // Where it is to go. The first position after a reset shows it there.
  void SetPosition(Vec3 position);
  // Hides it.
  void Reset();

  Vec3 localPosition() const;
  Vec3 particlePosition() const;
  // How far it moved in the last frame.
  Vec3 velocity() const { return mvVelocity; }

  // At the scene's root, with a mesh of four vertices, a sphere collider and a rigid body.
  Ref<SceneObject> selectedParticle;
  MaterialPtr hadronMaterial;
  MaterialPtr electronMaterial;

 private:
  Ref<MeshRenderer> mParticleMeshRenderer;
  MeshPtr mMesh;
  Ref<SphereCollider> mCollider;
  Ref<RigidBody> mRigidBody;
  Vec3 mvPositionCache;
  Vec3 mvVelocity;
  Vec3 mvPosition;
  bool mbPositionSet = false;
  std::vector<Vec4>
      maTexCoord1;  // Tells the shader where this controller stands, to light the particle from.
};

}  // namespace Zorvane
