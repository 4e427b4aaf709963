/*
 * Picks one selectable along the ray in an Update, highlights it, and turns a press and its
 * release into events on it. pick fills the hit buffer and the hit information, and mSelected
 * carries a press from one Update to the next.
 */
#include "toolkit/ui/selection_manager.h"

#include "engine/core/scene_object.h"
#include "engine/physics/physics.h"

namespace Common::inline UI::Selection {
namespace {

// It is compared with squared lengths, so the reach is about 316 units; a selectable at that
// distance or beyond is not picked.
constexpr float kfFarthestSquared = 100000;

RaySelectable* selectableOf(const SceneObject& object) {
  if (auto* own = object.Get<RaySelectable>()) return own;
  return object.parent() ? object.parent()->Get<RaySelectable>() : nullptr;
}

}  // namespace

void Manager::Update(const Ray& ray, bool shouldSelect, bool allowHighlight) {
  RaySelectable* chosen = allowHighlight && !mSelected ? pick(ray) : nullptr;
  mbRayHasHit = chosen != nullptr;
  if (chosen) {
    chosen->setIsHighlighted(true);
    if (shouldSelect) {
      mSelected = chosen;
      Guarded([&] { chosen->OnClickEvent(); });
    }
  } else if (allowHighlight && mSelected && !shouldSelect) {
    // The release waits for a call with allowHighlight set, and mSelected is cleared before the
    // event runs.
    std::exchange(mSelected, nullptr)->OnClickReleaseEvent();
  }
  if (mHighlightedCache && mHighlightedCache.get() != chosen) mHighlightedCache->setIsHighlighted(false);
  mHighlightedCache = chosen;
}

// The selectable whose own position is nearest wins, wherever it was hit.
RaySelectable* Manager::pick(const Ray& ray) {
  RaySelectable* best = nullptr;
  float bestScore = kfFarthestSquared;
  // Only the entries that this cast filled are read; the others may be left from an earlier one.
  for (const RayHit& hit : std::span{maRayHits}.first(size_t(Physics::RaycastAll(ray, maRayHits)))) {
    RaySelectable* selectable = selectableOf(hit.collider->sceneObject());
    if (!selectable || !selectable->takesPresses()) continue;
    const float score = LengthSquared(selectable->transform().position() - ray.origin);
    if (score >= bestScore) continue;
    best = selectable;
    bestScore = score;
    mRayHitInfo = hit;
  }
  return best;
}

}  // namespace Common::inline UI::Selection
