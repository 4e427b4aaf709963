// The root of a piece of interface: it draws the graphics below it, parents first, in one draw call.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

// Fades or locks everything on its object and below.
class CanvasGroup : public RectComponent {
 public:
  // Whether every group on the object and above it is interactable, or blocks the pointer.
  static bool AllowsInteraction(const Transform& transform);
  static bool AllowsHits(const Transform& transform);

  void OnAttached() override;

  float alpha = 1;
  bool interactable = true;
  bool blocksPointer = true;  // If not, the pointer passes through.
};

// Hides what lies outside its rectangle, from the eye and from the pointer, on its object and below. What it
// clips must not be turned against it, other than by quarter turns.
class RectMask : public RectComponent {
 public:
  void OnEnable() override { rectTransform().parts.isMask = true; }
  void OnDisable() override { rectTransform().parts.isMask = false; }
};

class Canvas : public RectComponent {
 public:
  enum class Mode {
    Overlay,  // Covers the screen, over the world. Its world units are screen pixels.
    Camera,   // Fills the camera's view at planeDistance.
    World,    // Stays where it is put.
  };

  explicit Canvas(Mode initialMode = Mode::Overlay) : mode(initialMode) {}

  static void RefitAll();
  // The topmost graphic of any canvas under a screen point, or null.
  static Graphic* GraphicAt(Vec2 screenPoint);

  void OnAttached() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDraw(DrawList& list) override;

  // Fits an overlay or camera canvas to the view now. The engine does so before the frame steps and after
  // the late steps.
  void Refit();
  // Screen pixels per unit of an overlay or camera canvas.
  float pixelsPerUnit() const;
  // Where a point of this canvas, given in world space, is on the screen.
  Vec2 WorldToScreenPoint(Vec3 point) const;
  // The ray through a screen point, in this canvas's world space; none without a camera that it needs.
  std::optional<Ray> ScreenPointToRay(Vec2 point) const;

  Mode mode;
  int sortingOrder = 0;  // Higher is drawn later; it is added to the queue.
  float scaleFactor = 1;
  bool countsInPoints = false;  // Multiplies the scale by the screen's pixels per point.
  // The least shorter and longer side, in units: on a smaller screen the scale goes down.
  Vec2 leastSides;
  Ref<Camera> worldCamera;  // The main camera unless set.
  float planeDistance = 100;
  int queue = Queue::Blended;
  bool depthTested = true;

 private:
  struct Pass;

  Ref<Camera> camera() const { return worldCamera ? worldCamera : Camera::main(); }
  DrawOrder drawOrder() const;
  void drawBranch(const Transform& branch, float alpha, Pass& pass) const;
  void drawGraphic(Graphic& graphic, float alpha, Pass& pass) const;
  Graphic* hitIn(const Transform& branch, const Ray& ray) const;
};

}  // namespace Engine
