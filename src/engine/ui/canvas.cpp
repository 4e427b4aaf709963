/*
 * Draws a tree of graphics and finds the one under the pointer. Enabled canvases stand in
 * saCanvases, which RefitAll and GraphicAt go through. Refit gives a canvas its size, place and
 * scale. OnDraw walks down from it, parents before children, and carries the group alpha and the
 * Pass along; hitIn walks the same tree backwards, so that it meets the topmost graphic first.
 * Both walks stop at a nested canvas, which has its own turn.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/core/scene_object.h"
#include "engine/host/screen.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

constexpr float kfBeforeTheScreen = -1e4f;

// In the order of enabling; GraphicAt lets the later one win a tie.
std::vector<Canvas*> saCanvases;

const CanvasGroup* groupOn(const Transform& transform) {
  const RectTransform* rect = transform.rectTransform();
  const CanvasGroup* group = rect ? rect->parts.group.get() : nullptr;
  return group && group->enabled() ? group : nullptr;
}

// What the groups on an object and above it add up to.
struct Inherited {
  // Goes up to the root, past canvases too: alphas of 0.5 and 0.5 give 0.25, and one locked group
  // locks all below it. Null leaves the defaults.
  explicit Inherited(const Transform* transform) {
    for (; transform; transform = transform->parent()) {
      if (const CanvasGroup* group = groupOn(*transform)) {
        alpha *= Clamp01(group->alpha);
        interactable &= group->interactable;
        blocksPointer &= group->blocksPointer;
      }
    }
  }

  float alpha = 1;
  bool interactable = true, blocksPointer = true;
};

// A canvas inside another looks after itself.
bool belongsToParentsCanvas(const Transform& child) {
  const RectTransform* rect = child.rectTransform();
  return child.sceneObject().activeSelf() && !(rect && rect->parts.isCanvas);
}

Graphic* graphicOn(const Transform& transform) {
  const RectTransform* rect = transform.rectTransform();
  Graphic* graphic = rect ? rect->parts.graphic.get() : nullptr;
  return graphic && graphic->isActiveAndEnabled() ? graphic : nullptr;
}

bool isMask(const Transform& transform) {
  return transform.rectTransform() && transform.rectTransform()->parts.isMask;
}

bool isHit(const RectTransform& rect, const Ray& ray) {
  const std::optional<Vec2> point = rect.Intersect(ray);
  return point && rect.rect().Contains(*point);
}

// What the masks on a graphic and above it leave to be seen of its mesh. Valid until the next call.
const UiMesh& masked(const UiMesh& mesh, const Transform& graphic) {
  Rect window{Vec2{std::numeric_limits<float>::lowest()}, Vec2{std::numeric_limits<float>::max()}};
  for (const Transform* above = &graphic; above; above = above->parent()) {
    if (!isMask(*above)) continue;
    const auto corners = above->rectTransform()->worldCorners();
    // Opposite corners of the mask, in the graphic's own space. Sorting them again with min and
    // max allows for quarter turns. Windows of 0 to 100 and 50 to 200 leave 50 to 100.
    const Vec2 a = graphic.InverseTransformPoint(corners[0]), b = graphic.InverseTransformPoint(corners[2]);
    window = {glm::max(window.min, glm::min(a, b)), glm::min(window.max, glm::max(a, b))};
  }
  static UiMesh sVisible;
  sVisible.SetToPartOf(mesh, window);
  return sVisible;
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const Transform& transform) { return Inherited{&transform}.interactable; }

bool CanvasGroup::AllowsHits(const Transform& transform) { return Inherited{&transform}.blocksPointer; }

void CanvasGroup::OnAttached() {
  RectComponent::OnAttached();
  rectTransform().parts.group = this;
}

// The state of one OnDraw walk. `open` is the material of the last BeginQuads, null at first so
// that the first graphic drawn starts a batch.
struct Canvas::Pass {
  DrawList& list;
  DrawOrder order;
  const Material* shared;
  const Material* open = nullptr;
  bool isMasked = false;
};

void Canvas::RefitAll() {
  for (Canvas* canvas : saCanvases) canvas->Refit();
}

void Canvas::OnAttached() {
  RectComponent::OnAttached();
  // OnDisable leaves this set, so the parent's canvas does not draw the branch of a disabled
  // nested canvas either.
  rectTransform().parts.isCanvas = true;
}

void Canvas::OnEnable() {
  saCanvases.push_back(this);
  Refit();
}

void Canvas::OnDisable() { std::erase(saCanvases, this); }

float Canvas::pixelsPerUnit() const {
  const Vec2 screen = Screen::size();
  float scale = scaleFactor * (countsInPoints ? Screen::pixelsPerPoint() : 1);
  // Can only lower the scale: on 1920 by 1080 pixels, a least shorter side of 1200 units allows at
  // most 0.9. Zero sets no limit.
  if (leastSides.x > 0) scale = std::min(scale, std::min(screen.x, screen.y) / leastSides.x);
  if (leastSides.y > 0) scale = std::min(scale, std::max(screen.x, screen.y) / leastSides.y);
  return scale;
}

void Canvas::Refit() {
  if (mode == Mode::World) return;
  float scale = pixelsPerUnit();
  rectTransform().SetSize(Screen::size() / scale);
  if (mode == Mode::Overlay) {
    transform().setPosition({Screen::size() / 2.0f, 0});
  } else if (const Ref<Camera> eye = camera()) {
    transform().setPosition(eye->transform().position() + eye->transform().forward() * planeDistance);
    transform().setRotation(eye->transform().rotation());
    // Turns pixels into world units at that depth: a distance of 100 over a focal length of 1000
    // gives 0.1.
    scale *= planeDistance / eye->focalLength();
  }
  const Transform* parent = transform().parent();
  // The parent's scale is divided out, so that the canvas ends up at `scale` in the world.
  transform().setLocalScale(scale / (parent ? parent->worldScale() : Vec3{1}));
}

Vec2 Canvas::WorldToScreenPoint(Vec3 point) const {
  return mode == Mode::Overlay ? point : camera()->WorldToScreenPoint(point);
}

std::optional<Ray> Canvas::ScreenPointToRay(Vec2 point) const {
  if (mode == Mode::Overlay) return Ray{{point, kfBeforeTheScreen}, kvForward};
  if (const Ref<Camera> eye = camera()) return eye->ScreenPointToRay(point);
  return std::nullopt;
}

DrawOrder Canvas::drawOrder() const {
  return {queue + sortingOrder, transform().position(),
          mode == Mode::Overlay ? DrawSpace::Screen : DrawSpace::World};
}

void Canvas::OnDraw(DrawList& list) {
  Pass pass{list, drawOrder(), UiMesh::SharedMaterial(depthTested && mode != Mode::Overlay).get()};
  // Starts from the parent's groups, since drawBranch multiplies in the canvas's own; starting
  // here would count that one twice.
  drawBranch(transform(), Inherited{transform().parent()}.alpha, pass);
}

void Canvas::drawBranch(const Transform& branch, float alpha, Pass& pass) const {
  if (const CanvasGroup* group = groupOn(branch)) alpha *= Clamp01(group->alpha);
  // Skips the whole branch. hitIn does not look at alpha, so a faded branch can still be hit.
  if (alpha <= 0) return;
  const bool wasMasked = std::exchange(pass.isMasked, pass.isMasked || isMask(branch));
  if (Graphic* graphic = graphicOn(branch)) drawGraphic(*graphic, alpha, pass);
  for (const Transform* child : branch.children()) {
    if (belongsToParentsCanvas(*child)) drawBranch(*child, alpha, pass);
  }
  // Put back for the siblings, which the mask does not cover.
  pass.isMasked = wasMasked;
}

void Canvas::drawGraphic(Graphic& graphic, float alpha, Pass& pass) const {
  const UiMesh& mesh = pass.isMasked ? masked(graphic.mesh(), graphic.transform()) : graphic.mesh();
  // Leaves before BeginQuads, so an empty mesh does not break up a batch.
  if (mesh.patches.empty()) return;
  const Material* material = pass.shared;
  if (graphic.mMaterial) {
    // A graphic's own material follows the canvas's choice of depth testing.
    graphic.mMaterial->state.depth = pass.shared->state.depth;
    material = graphic.mMaterial.get();
  }
  // A batch starts only when the material changes: shared, own, shared takes three.
  if (std::exchange(pass.open, material) != material) pass.list.BeginQuads(*material, pass.order);
  // The tint's alpha is left out here because the next line puts it into `alpha`.
  const Color color = graphic.color() * graphic.tint().WithAlpha(1);
  alpha *= Clamp01(graphic.tint().a);
  mesh.Emit(pass.list, graphic.transform().localToWorld(), color, alpha);
  if (pass.list.recordsTexts && color.a * alpha >= UiMesh::kfFaintestReadable) {
    graphic.noteText(pass.list, pass.order.space);
  }
}

Graphic* Canvas::GraphicAt(Vec2 screenPoint) {
  Graphic* topmost = nullptr;
  std::tuple<DrawSpace, int, float> topRank;
  for (const Canvas* canvas : saCanvases) {
    const std::optional<Ray> ray = canvas->ScreenPointToRay(screenPoint);
    // hitIn starts at the canvas, so the groups above it must be asked here.
    if (!ray || !CanvasGroup::AllowsHits(canvas->transform())) continue;
    const DrawOrder order = canvas->drawOrder();
    const float distance = order.space == DrawSpace::World ? Distance(order.position, ray->origin) : 0;
    // Compared from left to right. The minus makes the nearer canvas rank higher: -3 beats -10.
    const std::tuple rank{order.space, order.queue, -distance};
    if (topmost && rank < topRank) continue;
    if (Graphic* hit = canvas->hitIn(canvas->transform(), *ray)) {
      // The rank moves only on a hit, so a canvas that the ray misses hides nothing behind it.
      topmost = hit;
      topRank = rank;
    }
  }
  return topmost;
}

Graphic* Canvas::hitIn(const Transform& branch, const Ray& ray) const {
  // Ends the whole branch, even where a group further down blocks the pointer.
  if (const CanvasGroup* group = groupOn(branch); group && !group->blocksPointer) return nullptr;
  if (isMask(branch) && !isHit(*branch.rectTransform(), ray)) return nullptr;
  const auto children = branch.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!belongsToParentsCanvas(**child)) continue;
    if (Graphic* hit = hitIn(**child, ray)) return hit;
  }
  Graphic* graphic = graphicOn(branch);
  // Null lets the search go on with the earlier siblings and then the parent.
  return graphic && graphic->raycastTarget && isHit(graphic->rectTransform(), ray) ? graphic : nullptr;
}

}  // namespace Engine
