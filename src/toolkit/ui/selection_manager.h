// Turns a pointer's ray into highlights and clicks. Each headset scene's controller derives from it.
#pragma once

#include <array>

#include "engine/physics/collider.h"
#include "toolkit/ui/ray_selectable.h"

namespace Common::inline UI::Selection {

class Manager : public Component {
 public:
  static constexpr int MAX_RAYCAST_HITS = 10;

  // An override calls this first.
  void OnStart() override { maRayHits = {}; }

  // Once a frame. A click happens on the first frame in which `shouldSelect` meets a selectable, and holds,
  // with nothing highlighted, until `shouldSelect` is false.
  void Update(const Ray& ray, bool shouldSelect, bool allowHighlight);
  // Whether the last Update highlighted something, and where it was hit.
  bool rayHasHit() const { return mbRayHasHit; }
  const RayHit& rayHitInfo() const { return mRayHitInfo; }

 protected:
  Manager() = default;

 private:
  RaySelectable* pick(const Ray& ray);

  std::array<RayHit, MAX_RAYCAST_HITS> maRayHits;
  RayHit mRayHitInfo;
  bool mbRayHasHit = false;
  Ref<RaySelectable> mSelected, mHighlightedCache;
};

}  // namespace Common::inline UI::Selection
