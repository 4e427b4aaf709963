// What both tutorials share, and what the rest of the game asks about them. A tutorial is active for as
// long as it has its panel.
#pragma once

#include <deque>
#include <memory>
#include <span>

#include "engine/core.h"
#include "engine/render/material.h"
#include "game/tutorial/stage.h"

namespace Zorvane {

class Atom;
class ParticleRenderable;
class TutorialPanelController;

class TutorialManagerBase : public Component {
 public:
  TutorialManagerBase();
  ~TutorialManagerBase() override;

  void OnEnable() override;
  void OnStart() override { sInstance = this; }

  static bool isActive() { return sInstance && sInstance->getIsActive(); }
  // Null in the touch tutorial until its first Next.
  static const Stage* stage() { return sInstance ? sInstance->mStage : nullptr; }
  static void Play() { sInstance->setEnabled(true); }
  static void Next(bool complete);
  static void Skip();

  MaterialPtr chargePositiveMaterial, chargeNegativeMaterial;
  Template particleChargesPrefab;  // With a particle system that works in world space.

 protected:
  virtual bool getIsActive() const { return bool(mTutorialPanelController); }
  virtual void next(bool complete) = 0;
  virtual void endTutorial() = 0;

  // Turns the atom into hydrogen and shows the panel.
  void begin(Atom& atom);
  // Takes the panel and the markers away and disables the manager.
  void finish();

  void expect(SubatomicParticle::Types type);
  bool expectedParticleWasAdded() const;

  // Creates, changes or destroys the markers as need be.
  void setCharges(DrawParticleCharges charges, int markerCount);
  bool drawsCharges() const { return meDrawParticleCharge != DrawParticleCharges::None; }
  bool marksPositive() const { return meDrawParticleCharge == DrawParticleCharges::Positive; }
  void placeMarkers(std::span<const Vec3> positions);

  Ref<TutorialPanelController> mTutorialPanelController;
  Ref<Atom> mAtom;
  std::deque<Stage> maStages;
  const Stage* mStage = nullptr;
  bool mbStartTutorial = false;

 private:
  void createChargeParticles(int markerCount);
  void destroyChargeParticles();

  static inline Ref<TutorialManagerBase> sInstance;
  Ref<SceneObject> mParticleChargesGameObject;
  std::unique_ptr<ParticleRenderable> mChargeParticleRenderable;
  DrawParticleCharges meDrawParticleCharge = DrawParticleCharges::None;
  SubatomicParticle::Types meExpectedParticle = SubatomicParticle::Types::None;
  int miExpectedParticleCountCache = 0;
};

}  // namespace Zorvane
