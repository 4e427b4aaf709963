// A bucket of one kind of particle: a tap adds one to the atom, a drag carries one there.
#pragma once

#include "engine/core.h"
#include "engine/ui.h"
#include "simulation/particles/subatomic_particle.h"

namespace Zorvane {

class ParticleBucketController;

class ParticleBucketButton : public Button {
 public:
  static constexpr float INACTIVE_SCALE = 1;
  static constexpr float ACTIVE_SCALE = 1.2f;
  static constexpr float SCALE_DURATION = 0.1f;
  static constexpr float CLICK_DURATION_MIN = 0.2f;  // A longer press is a drag.

  void OnFrame() override;
  void OnDisable() override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  bool pointerIsOver() const { return isHovered() && interactable(); }
  bool isTapTimerValid() const;

 private:
  ParticleBucketController& bucket() const;

  float mfScaleTimeStart = -SCALE_DURATION;
  float mfTouchDownTimeStart = 0;
  bool mbTouchIsDown = false;
};

// Beside a ParticleBucketButton, on a camera canvas.
class ParticleBucketController : public Component {
 public:
  void OnCreate() override;
  // Late, once the camera has zoomed, so that the particle stays in its bucket.
  void OnLateFrame() override;

  // Whether the pointer is over any bucket.
  static bool aParticleBucketIsSelected();

  size_t index() const { return size_t(particleType); }
  void setInteractable(bool interactable) { mButton->setInteractable(interactable); }
  void setHighlighted(bool highlighted);

  void PickUpParticle();
  void DropParticle();
  void AddParticle() const;

  SubatomicParticle::Types particleType = SubatomicParticle::Types::Proton;
  Ref<RectTransform> particleContainerRectTransform;  // The particle circles its middle.
  Ref<Image> glowImage;

 private:
  Ref<ParticleBucketButton> mButton;
  bool mbIsHoldingParticle = false;
  bool mbHighlighted = false;
};

}  // namespace Zorvane
