/*
 * Holds the life of a tutorial that both versions share: begin() resets the atom and creates the
 * panel, and finish() drops the panel and markers and disables the manager. Next() and Skip() pass
 * requests to the instance registered in OnStart(), and do nothing while it has no panel. Progress
 * is judged by counting one kind of particle, and charges of either sign are marked by the same
 * particle system.
 */
#include "game/tutorial/tutorial_manager_base.h"

#include "engine/particles/particle_system.h"
#include "game/tutorial/tutorial_panel_controller.h"
#include "game/ui/ui_manager_base.h"
#include "simulation/atom/atom.h"
#include "simulation/elements/element_manager.h"
#include "simulation/rendering/particle_renderable.h"

namespace Zorvane {
namespace {
constexpr float kfMarkerSize = 1;
}  // namespace

// Defined here because the header only forward-declares ParticleRenderable, which the unique_ptr
// must see whole to delete.
TutorialManagerBase::TutorialManagerBase() = default;
TutorialManagerBase::~TutorialManagerBase() = default;

void TutorialManagerBase::OnEnable() {
  mbStartTutorial = true;
  meExpectedParticle = SubatomicParticle::Types::None;
}

void TutorialManagerBase::Next(bool complete) {
  if (isActive()) sInstance->next(complete);
}

void TutorialManagerBase::Skip() {
  if (isActive()) sInstance->endTutorial();
}

void TutorialManagerBase::begin(Atom& atom) {
  // Without this, OnFrame() would start the tutorial again.
  mbStartTutorial = false;
  mAtom = atom;
  atom.Initialise(ElementManager::GetElementFromName(Names::Hydrogen));
  mTutorialPanelController = UIManagerBase::CreateTutorialPanel();
  mTutorialPanelController->Present();
}

void TutorialManagerBase::finish() {
  setCharges(DrawParticleCharges::None, 0);
  const Ref<TutorialPanelController> panel = std::exchange(mTutorialPanelController, nullptr);
  // A hidden panel cannot run its transition.
  panel->Remove({}, !panel->sceneObject().activeInHierarchy());
  mStage = nullptr;
  setEnabled(false);
}

void TutorialManagerBase::expect(SubatomicParticle::Types type) {
  meExpectedParticle = type;
  miExpectedParticleCountCache = mAtom ? mAtom->GetParticleCount(type) : 0;
}

// The count must exceed the one taken by expect(): from 1, falling to 0 and returning to 1 is not
// enough, but 2 is.
bool TutorialManagerBase::expectedParticleWasAdded() const {
  return mAtom && mAtom->GetParticleCount(meExpectedParticle) > miExpectedParticleCountCache;
}

void TutorialManagerBase::setCharges(DrawParticleCharges charges, int markerCount) {
  if (std::exchange(meDrawParticleCharge, charges) == charges) return;
  if (!drawsCharges()) return destroyChargeParticles();
  // A change from positive to negative keeps the markers and swaps the material, so markerCount
  // matters only when they are created.
  if (!mChargeParticleRenderable) createChargeParticles(markerCount);
  mChargeParticleRenderable->SetMaterial(marksPositive() ? chargePositiveMaterial : chargeNegativeMaterial);
}

void TutorialManagerBase::placeMarkers(std::span<const Vec3> positions) {
  mChargeParticleRenderable->SetProperties(positions, int(positions.size()));
}

void TutorialManagerBase::createChargeParticles(int markerCount) {
  auto& system = Instantiate<ParticleSystem>(particleChargesPrefab);
  mParticleChargesGameObject = system.sceneObject();
  mChargeParticleRenderable = std::make_unique<ParticleRenderable>(system, markerCount, kfMarkerSize);
  mChargeParticleRenderable->SetParticles(markerCount);
}

void TutorialManagerBase::destroyChargeParticles() {
  mChargeParticleRenderable.reset();
  Destroy(mParticleChargesGameObject);
}

}  // namespace Zorvane
