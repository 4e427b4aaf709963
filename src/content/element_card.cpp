/*
 * Assembles the element card in code and hands its texts, groups and sign to the ElementButton,
 * whose fields must be filled before it has anything to show. Two faces lie over each other: the
 * values, and the captions that explain them, each under a CanvasGroup of its own so that it fades
 * as a whole. The pressable card, the still card and the pane all rest on assembleCard.
 */
#include "content/element_card.h"

#include "content/symbols.h"
#include "content/widgets.h"
#include "game/ui/discovery_pane.h"

namespace Zorvane::Content {
namespace {

constexpr float kfInset = 11;
constexpr float kfFoot = 8;
constexpr float kfLine = 24;
constexpr float kfWidth = kvCardSize.x - 2 * kfInset;

// The sign for radioactivity: a hub and three blades.
float trefoil(Vec2 point) {
  // Works as a distance that is negative inside the sign. The angle is counted from straight down
  // and folded into thirds, so offBlade is 0 in the middle of a blade and 60 midway between two. A
  // blade spans 30 degrees to either side, between radii 0.3 and 0.9. At {0, -0.5} the blade gives
  // max(-0.4, -0.2, -0.25) = -0.2, which is inside.
  const float radius = Length(point);
  const float offBlade = std::abs(Repeat(std::atan2(point.x, -point.y) * kfRadToDeg + 60, 120) - 60);
  const float blade =
      std::max({radius - 0.9f, 0.3f - radius, radius * std::sin((offBlade - 30) * kfDegToRad)});
  return std::min(radius - 0.17f, blade);
}

Text& addText(Node face, const Theme::Type& type, Anchor anchor, Vec2 offset, Vec2 size) {
  Text& text = AddLabel(face, type, {}, anchor);
  text.wraps = false;
  Place(text, anchor, offset, size);
  return text;
}

void addValues(ElementButton& card) {
  RectTransform& face = AddRect(card, "Values");
  card.valuesGroup = face.sceneObject().Add<CanvasGroup>();
  card.atomicNumberText = addText(face, Theme::kStrong, Anchor::UpperLeft, {kfInset, -kfInset}, {44, kfLine});
  card.chargeText = addText(face, Theme::kStrong, Anchor::UpperRight, {-kfInset, -kfInset}, {44, kfLine});
  card.symbolText = addText(face, Theme::kDisplay, Anchor::MiddleCenter, {0, 12}, {kfWidth, 68});
  card.nameText = addText(face, Theme::kStrong, Anchor::LowerCenter, {0, 30}, {kfWidth, kfLine});
  card.massNumberText = addText(face, Theme::kBody, Anchor::LowerCenter, {0, kfFoot}, {kfWidth, kfLine});
}

// Each caption stands where its value does.
void addCaptions(ElementButton& card) {
  RectTransform& face = AddRect(card, "Captions");
  card.tipsGroup = face.sceneObject().Add<CanvasGroup>();
  // The captions start hidden, since they occupy the same places as the values.
  card.tipsGroup->alpha = 0;
  card.atomicNumberTip = addText(face, Theme::kCaption, Anchor::UpperLeft, {kfInset, -kfInset}, {62, 40});
  // Undoes the single line that addText sets, as this caption has a box of 40 in height to break
  // into.
  card.atomicNumberTip->wraps = true;
  card.chargeTip = addText(face, Theme::kCaption, Anchor::UpperRight, {-kfInset, -kfInset}, {54, kfLine});
  card.massNumberTip = addText(face, Theme::kCaption, Anchor::LowerCenter, {0, kfFoot}, {kfWidth, kfLine});
  AddIcon(face, Symbols::Atom, 48, Theme::kSoftInk.WithAlpha(0.5f))
      .rectTransform()
      .setAnchoredPosition({0, -6});
}

void assembleCard(SceneObject& root) {
  Place(root, Anchor::MiddleCenter, {}, kvCardSize);
  // The button colours the root's image; the ground leaves only its edge showing.
  auto& frame = root.Add<Image>();
  frame.cornerRadius = Theme::kfPanelRadius;
  auto& card = root.Add<ElementButton>();
  root.Add<RayButton>().pressEvent.Add([&card] { card.ButtonPressed(); });
  constexpr float kfEdge = 2;
  // The corner radius shrinks by the same 2 as the inset, so the edge keeps its width round the
  // corners.
  Image& ground = AddImage(root, "Ground", Theme::kGround.WithAlpha(0.72f), Theme::kfPanelRadius - kfEdge);
  ground.bottomTint = {1, 1, 1, 1.33f};  // The element's colour shines through at the top.
  Stretch(ground, Padding::All(kfEdge));

  addValues(card);
  addCaptions(card);
  card.radioactiveImage = AddIcon(root, trefoil, 19, Colors::White);
  card.radioactiveImage->setTint(Theme::kWarning);
  // The offset counts from the card's middle: {68 - 20, -74 + 18} = {48, -56}, near the lower
  // right corner.
  Place(card.radioactiveImage, Anchor::MiddleCenter, kvCardSize * Vec2{0.5f, -0.5f} + Vec2{-20, 18},
        {19, 19});
}

}  // namespace

Template ElementCard() {
  return {"ElementCard", [](SceneObject& root) {
            assembleCard(root);
            MakePressable(root);
          }};
}

// Leaves out only MakePressable, and keeps the name, so a lookup by name finds either card.
Template StillElementCard() { return {"ElementCard", assembleCard}; }

Template DiscoveryPaneTemplate() {
  return {"DiscoveryPane", [](SceneObject& root) {
            Place(root, Anchor::MiddleCenter, {}, {});
            // The inverse scale cancels kfCardScale, so a card enlarged by that factor under this
            // root comes out at kvCardSize.
            root.transform().setLocalScale(1 / DiscoveryPane::kfCardScale);
            root.Add<DiscoveryPane>().elementButtonPrefab = ElementCard();
          }};
}

}  // namespace Zorvane::Content
