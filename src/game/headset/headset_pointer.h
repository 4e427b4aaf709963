// The pointer that all three headset scenes share: a controller model with a ray, or the player's gaze,
// and a spot where it hits.
#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "simulation/game_flow.h"
#include "toolkit/ui/selection_manager.h"

namespace Zorvane {

class ExperimentTextScale;

class HeadsetPointer : public Selection::Manager {
 public:
  static constexpr float SELECTION_RAY_LENGTH_DEFAULT = 30;

  // Without a headset it destroys itself.
  void OnStart() final;

  Template oculusGoControllerPrefab;
  Template oculusGearVRControllerPrefab;  // Also for the headset with two controllers.
  Template selectionRayPrefab;            // One unit long, along +z.
  Ref<SceneObject> selectionRayHitSpot;   // Its +z is turned along the normal of what is hit.

 protected:
  struct PointerInput {
    Pose pose;
    bool held = false;    // The trigger, or what stands for it.
    bool select = false;  // It has just been let go.
    bool back = false;

    Ray ray() const { return {pose.position, pose.rotation * kvForward}; }
  };

  virtual void startScene() = 0;

  PointerInput readInput() const;
  void placeController(const Pose& pose);
  void lightRay(bool lit);
  void showHitSpot(Vec3 point, Quat rotation);
  // Both set the ray's length too.
  void endRayAt(Vec3 point, Quat spotRotation);
  void endRayAtInterface();
  void extendRay();  // To its default length.
  void leaveFor(std::string_view scene);
  AudioSource& narration() const { return *mNarration; }

  Ref<SceneObject> mControllerGameObject;
  Ref<SceneObject> mSelectionRayGameObject;
  bool mbHasController = true;
  bool mbIsFading = false;

 private:
  Ref<AudioSource> mNarration;
  MaterialPtr mSelectionRayMaterial;
  Color mSelectionRayInactiveColor;
};

// The pointer of the two scenes in which things are chosen by letting the trigger go over them.
class MenuPointer : public HeadsetPointer {
 public:
  // Shrinks every caption but this one, which may be null.
  void DeselectFacilityText(const ExperimentTextScale* ets) const;
  // Has the animator fade the image in, and ends when it is opaque.
  Routine Fading() const;

  Ref<Image> mFadeImage;
  Ref<Animator> mFadeAnim;

 protected:
  void startScene() override;
  // The nearest thing on the ray; layers 28 to 31 are passed through.
  static std::optional<RayHit> castRay(const Ray& ray);
  void markHit(const RayHit& hit);

 private:
  // A menu has no state machine, but the preferences' shortcuts still ask which challenges there are.
  struct Door : GameFlow {
    int allTasksMask() const override;
  };

  Door mDoor;
  std::vector<Ref<ExperimentTextScale>> experimentTexts;
};

}  // namespace Zorvane
