/*
 * Builds the three particle buckets in a strip, which lies along the right edge of a wide screen
 * and along the bottom of an upright one. The Composition docks the strip, scales it and spaces
 * the buckets, then returns the padding that the strip takes. That padding comes from BucketStrip,
 * so the strip's own thickness and the space reported for it agree.
 */
#include "content/touch/screens.h"
#include "game/ui/localised.h"
#include "game/ui/particle_bucket.h"

namespace Zorvane::Content {
namespace {

using namespace Theme;
using Kind = SubatomicParticle::Types;

constexpr Vec2 kvBucketSize{100, 96};
constexpr float kfWellSize = 54;

RectTransform& addBucket(Node parent, Kind kind, Color color) {
  // The particle's name serves twice, in the name of the object and as the key for its localised
  // label.
  const std::string name{ToString(kind)};
  SceneObject& object =
      Place(parent->AddChild(name + "Bucket"), Anchor::MiddleCenter, {}, kvBucketSize).sceneObject();
  MakeTouchArea(object);
  auto& button = object.Add<ParticleBucketButton>();
  auto& bucket = object.Add<ParticleBucketController>();
  bucket.particleType = kind;
  bucket.glowImage = AddGlow(object, color.WithAlpha(0.6f));

  Image& face = AddPanel(object, "Face");
  face.setColor(Lerp(kSolidGlass, color, 0.1f));
  face.borderColor = color.WithAlpha(0.55f);
  button.targetGraphic = face;

  Image& well = AddImage(object, "Well", kGround.WithAlpha(0.85f), Image::kfFullyRound);
  well.borderWidth = kfHairline;
  well.borderColor = color.WithAlpha(0.25f);
  bucket.particleContainerRectTransform = Place(well, Anchor::UpperCenter, {0, -10}, Vec2{kfWellSize});

  button.label = AddLabel(object, kStrong, Localised(name));
  Dock(button.label, Side::Bottom, 22, 6);
  return button.rectTransform();
}

void assembleBuckets(SceneObject& root) {
  Stretch(root);
  RectTransform& strip = AddRect(root, "Strip");
  const std::array<Ref<RectTransform>, 3> buckets{addBucket(strip, Kind::Proton, kProton),
                                                  addBucket(strip, Kind::Neutron, kNeutron),
                                                  addBucket(strip, Kind::Electron, kElectron)};
  // The function outlives this call, so it captures the strip and the array of buckets by value.
  root.Add<Composition>([strip = Ref{strip}, buckets](const Shape& shape) {
    const Padding taken = BucketStrip(shape);
    // The gaps leave room for a bucket to swell under the pointer.
    const Vec2 step =
        shape.isWide ? Vec2{0, -kvBucketSize.y - kfMargin} : Vec2{kvBucketSize.x + 3 * kfGap, 0};
    shape.isWide ? Dock(strip, Side::Right, taken.right) : Dock(strip, Side::Bottom, taken.bottom);
    // The full length is two steps, one bucket and the margins. Upright that is 248 + 100 + 32 =
    // 380, more than the least screen's 360, so the strip has to shrink there. The step is
    // negative on a wide screen, hence the absolute value.
    strip->transform().setLocalScale(
        ScaleToFit(2.0f * glm::abs(step) + kvBucketSize + 2 * kfMargin, shape.size));
    // The factors are -1, 0 and 1, so the neutrons sit in the middle. On a wide screen the step
    // points down, which puts the protons at the top.
    for (size_t i = 0; i < buckets.size(); ++i) buckets[i]->setAnchoredPosition(step * (float(i) - 1));
    return taken;
  });
}

}  // namespace

Padding BucketStrip(const Shape& shape) {
  // The thickness is 132 across or 128 high, before any scaling, so the space kept free does not
  // shrink with the buckets.
  const Vec2 thickness = kvBucketSize + 2 * kfMargin;
  return shape.isWide ? Padding{.right = thickness.x} : Padding{.bottom = thickness.y};
}

Template Buckets() { return {"Buckets", assembleBuckets}; }

}  // namespace Zorvane::Content
