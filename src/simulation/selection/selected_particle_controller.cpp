/*
 * Drives one reusable scene object that stands for the held particle. SetParticleActive dresses
 * it, and SetPosition only stores a target, except on first appearance; OnFrame then moves the
 * rigid body there. The flag mbPositionSet links them: SetPosition raises it, Reset lowers it, and
 * OnFrame shows or hides the object to match.
 */
#include "simulation/selection/selected_particle_controller.h"

#include <algorithm>

#include "engine/core.h"

namespace Zorvane {
namespace {
// Texture coordinates and colours need one entry for each vertex of the mesh.
constexpr size_t kiVertexCount = 4;
constexpr float kfElectronCore = 0.25f;  // The solid part of an electron's glow.
}  // namespace

void SelectedParticleController::OnStart() {
  selectedParticle->SetActive(false);
  mParticleMeshRenderer = selectedParticle->Require<MeshRenderer>();
  mMesh = selectedParticle->Require<MeshFilter>().mesh();
  mCollider = selectedParticle->Require<SphereCollider>();
  mRigidBody = selectedParticle->Require<RigidBody>();
  maTexCoord1.resize(kiVertexCount);
}

void SelectedParticleController::OnFrame() {
  // Measured before this frame's move is requested, so it is the distance covered since the last
  // call, not a speed per second.
  mvVelocity = localPosition() - std::exchange(mvPositionCache, localPosition());
  selectedParticle->SetActive(mbPositionSet);
  if (mbPositionSet) mRigidBody->MovePosition(mvPosition);

  std::ranges::fill(maTexCoord1, Vec4{transform().position(), 0});
  // Comparing first spares the mesh an edit while the controller stands still.
  if (mMesh->data().uv1 != maTexCoord1) mMesh->Edit().uv1 = maTexCoord1;
}

void SelectedParticleController::SetParticleActive(SubatomicParticle::Types kind) {
  if (kind == SubatomicParticle::Types::None) return;
  const SubatomicParticle& prototype = SubatomicParticles::GetFromType(kind);
  const bool isElectron = kind == SubatomicParticle::Types::Electron;
  mParticleMeshRenderer->setSharedMaterial(isElectron ? electronMaterial : hadronMaterial);
  mCollider->radius = prototype.radius() * (isElectron ? kfElectronCore : 1);
  mRigidBody->mass = prototype.mass();
  selectedParticle->transform().setLocalScale(2 * prototype.radius());

  const std::vector<Color>& colors = mMesh->data().colors;
  // The first colour can speak for the rest, since all four are assigned together; the empty test
  // must come before front().
  if (colors.empty() || colors.front() != prototype.color()) {
    mMesh->Edit().colors.assign(kiVertexCount, prototype.color());
  }
}

void SelectedParticleController::SetPosition(Vec3 position) {
  mvPosition = position;
  // An object already shown gets only the new target. A first position is applied directly, and to
  // the cache too, or the next velocity would include the leap from the old place.
  if (std::exchange(mbPositionSet, true)) return;
  // Appearing is not a swing.
  selectedParticle->transform().setLocalPosition(position);
  mvPositionCache = position;
}

void SelectedParticleController::Reset() {
  Log::Info("Reset");
  // The object itself is hidden on the next OnFrame.
  mbPositionSet = false;
}

Vec3 SelectedParticleController::localPosition() const {
  return selectedParticle->transform().localPosition();
}

Vec3 SelectedParticleController::particlePosition() const { return selectedParticle->transform().position(); }

}  // namespace Zorvane
