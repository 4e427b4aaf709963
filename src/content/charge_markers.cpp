#include "content/charge_markers.h"

#include "content/particle_looks.h"

namespace Zorvane::Content {
namespace {

MaterialPtr badge(Color color, bool plus) {
  MaterialPtr material = Material::Create("ChargeMarker");
  material->setColor(color);
  material->SetFloat("_Plus", plus ? 1 : 0);
  return material;
}

}  // namespace

void GiveChargeMarkers(TutorialManagerBase& tutorial) {
  // The particles' own hues, dark enough to carry a white sign.
  tutorial.chargePositiveMaterial = badge(Color::FromHex(0xD93418), true);
  tutorial.chargeNegativeMaterial = badge(Color::FromHex(0x0B6FC4), false);
  tutorial.particleChargesPrefab = WorldEmitter("Charge Markers", tutorial.chargePositiveMaterial);
}

}  // namespace Zorvane::Content
