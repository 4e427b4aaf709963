/*
 * Implements the building blocks that the screens are assembled from. The placing functions set a
 * rectangle's anchors, pivot and offsets, while Sized, Flexible and Unlisted speak to the row or
 * column around it. The Add functions create a child that fills its parent and then dress it,
 * mostly by way of AddRect, and the Make functions turn an existing object into a panel, row or
 * canvas. Buttons are instantiated from templates instead.
 */
#include "content/widgets.h"

#include "foundation/platform/platform.h"
#include "toolkit/ui/screen_rotation_manager.h"
#include "toolkit/ui/touch_selector.h"

namespace Zorvane::Content {
namespace {

constexpr float kfLeastShrink = 0.7f;
constexpr float kfButtonWidth = 160;

// Unlike AddImage, this leaves raycastTarget as it is, so that panels and buttons catch the
// pointer.
Image& roundedFace(Node node, Color color, float cornerRadius) {
  Image& face = node->Add<Image>(color);
  face.cornerRadius = cornerRadius;
  face.borderWidth = Theme::kfHairline;
  face.borderColor = Theme::kHairline;
  return face;
}

// What both kinds of button look like. Answers with the label.
Text& dressButton(SceneObject& button, std::string_view label) {
  roundedFace(button, Theme::kButton, Theme::kfButtonRadius);
  Place(button, Anchor::MiddleCenter, {}, {kfButtonWidth, Theme::kfTouchTarget});
  // Place serves a button that stands alone; these values serve one in a row or column.
  Flexible(button, 1).preferredHeight = Theme::kfTouchTarget;
  Text& text = AddLabel(button, Theme::kStrong, label);
  Stretch(text, {Theme::kfGap, Theme::kfGap, 0, 0});
  return text;
}

template <class Group>
Group& makeGroup(Node node, float spacing, float padding) {
  Group& group = node->Add<Group>();
  group.spacing = spacing;
  group.padding = Padding::All(padding);
  return group;
}

}  // namespace

// Anchor and pivot are the same fraction, so the offset is the distance between like points:
// UpperRight with {-10, -10} leaves 10 units to both edges.
RectTransform& Place(Node node, Anchor anchor, Vec2 offset, Vec2 size) {
  RectTransform& rect = node.rect();
  rect.setAnchors(FractionOf(anchor));
  rect.setPivot(FractionOf(anchor));
  rect.setSizeDelta(size);
  rect.setAnchoredPosition(offset);
  return rect;
}

RectTransform& Stretch(Node node, Padding margins) { return Stretch(node, {0, 0}, {1, 1}, margins); }

// Margins point inwards, so the far ones are negated. Negative margins, or fractions outside 0 to
// 1, reach beyond the parent.
RectTransform& Stretch(Node node, Vec2 from, Vec2 to, Padding margins) {
  RectTransform& rect = node.rect();
  rect.setAnchors(from, to);
  rect.SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
  return rect;
}

// The axis across the side gets the thickness, the other one spans the parent less both margins.
// Side::Top with thickness 18 and margin 4 gives anchors {0, 1} to {1, 1}, size {-8, 18} and
// offset {0, -4}.
RectTransform& Dock(Node node, Side side, float thickness, float margin) {
  const int across = side == Side::Left || side == Side::Right ? 0 : 1;
  const bool isFar = side == Side::Right || side == Side::Top;
  Vec2 from{0}, to{1}, pivot{0.5f}, size{-2 * margin}, offset{0};
  from[across] = to[across] = pivot[across] = isFar ? 1 : 0;
  size[across] = thickness;
  offset[across] = isFar ? -margin : margin;
  RectTransform& rect = node.rect();
  rect.setAnchors(from, to);
  rect.setPivot(pivot);
  rect.setSizeDelta(size);
  rect.setAnchoredPosition(offset);
  return rect;
}

// A fixed length also gives up its share of the spare room, so a later call to Sized undoes that
// part of Flexible; a length of -1 leaves the share alone.
LayoutElement& Sized(Node node, float width, float height) {
  auto& element = node->GetOrAdd<LayoutElement>();
  element.preferredWidth = width;
  element.preferredHeight = height;
  if (width >= 0) element.flexibleWidth = 0;
  if (height >= 0) element.flexibleHeight = 0;
  return element;
}

LayoutElement& Flexible(Node node, float widthShare, float heightShare) {
  auto& element = node->GetOrAdd<LayoutElement>();
  element.flexibleWidth = widthShare;
  element.flexibleHeight = heightShare;
  return element;
}

void Unlisted(Node node) { node->GetOrAdd<LayoutElement>().ignoreLayout = true; }

ContentSizeFitter& FitHeight(Node node) { return node->GetOrAdd<ContentSizeFitter>(); }

RectTransform& AddRect(Node parent, std::string name) { return Stretch(parent->AddChild(std::move(name))); }

Image& AddImage(Node parent, std::string name, Color color, float cornerRadius) {
  Image& image = AddRect(parent, std::move(name)).sceneObject().Add<Image>(color);
  image.cornerRadius = cornerRadius;
  image.raycastTarget = false;
  return image;
}

Image& AddIcon(Node parent, Icon icon, float size, Color color) {
  Image& image = AddImage(parent, "Icon", color);
  image.icon = icon;
  Place(image, Anchor::MiddleCenter, {}, Vec2{size});
  // The size is given twice, because a row or column goes by the layout element and not by the
  // placed rectangle.
  Sized(image, size, size);
  return image;
}

Image& AddPanel(Node parent, std::string name) { return MakePanel(AddRect(parent, std::move(name))); }

Image& MakePanel(Node node) {
  Image& panel = roundedFace(node, Theme::kGlass, Theme::kfPanelRadius);
  panel.bottomTint = Theme::kGlassShade;
  return panel;
}

// Clear but still an image, so it gives the pointer something to hit without being seen.
Image& MakeTouchArea(Node node) { return node->Add<Image>(Colors::Clear); }

Image& AddGlow(Node parent, Color color, float reach) {
  Image& glow = AddImage(parent, "Glow", color, Theme::kfPanelRadius + reach / 2);
  glow.softness = 2 * reach;
  // Called for its effect: the glow gets a material of its own, so its strength can change without
  // altering other images.
  glow.material();
  Unlisted(glow);
  return glow;
}

Text& AddLabel(Node parent, const Theme::Type& type, std::string_view text, Anchor alignment) {
  Text& label = AddRect(parent, "Label").sceneObject().Add<Text>(text);
  label.fontSize = type.size;
  // A label of size 20 may shrink to 14.
  label.minFontSize = type.size * kfLeastShrink;
  label.fontStyle = type.style;
  label.alignment = alignment;
  label.setColor(type.color);
  return label;
}

HorizontalLayoutGroup& MakeRow(Node node, float spacing, float padding) {
  auto& row = makeGroup<HorizontalLayoutGroup>(node, spacing, padding);
  row.childAlignment = Anchor::MiddleCenter;
  return row;
}

VerticalLayoutGroup& MakeColumn(Node node, float spacing, float padding) {
  auto& column = makeGroup<VerticalLayoutGroup>(node, spacing, padding);
  column.childAlignment = Anchor::UpperCenter;
  return column;
}

HorizontalLayoutGroup& AddRow(Node parent, float spacing, float padding) {
  return MakeRow(AddRect(parent, "Row"), spacing, padding);
}

VerticalLayoutGroup& AddColumn(Node parent, float spacing, float padding) {
  return MakeColumn(AddRect(parent, "Column"), spacing, padding);
}

void AddSpacer(Node parent) { Flexible(AddRect(parent, "Spacer"), 1, 1); }

// Buttons come from templates, so that a popup can make its OK button again for Cancel.
Button& AddButton(Node parent, std::string name, std::string_view label, Action action) {
  // The label is copied into a string, because the template may be used again after the caller's
  // view has ended.
  const auto assemble = [text = std::string(label)](SceneObject& object) {
    Text& shown = dressButton(object, text);
    object.Add<Button>().label = shown;
  };
  auto& button = Instantiate<Button>({std::move(name), assemble}, &parent->transform());
  // The action is added to this instance and not to the template, so another button made from the
  // template starts without it.
  button.onClick.Add(std::move(action));
  return button;
}

RayButton& AddRayButton(Node parent, std::string name, std::string_view label, Action action) {
  const auto assemble = [text = std::string(label)](SceneObject& object) {
    dressButton(object, text);
    object.Add<RayButton>().setHighlightedColor(Theme::kPointedAtButton);
    // This must follow dressButton, which sizes the rectangle that the headset's collider is
    // measured from.
    MakePressable(object);
    // The button has a highlight of its own.
    if (auto* touch = object.Get<TouchSelector>()) touch->colors.highlightedColor = Colors::White;
  };
  auto& button = Instantiate<RayButton>({std::move(name), assemble}, &parent->transform());
  button.onClick().Add(std::move(action));
  return button;
}

void MakePrimary(Node button) {
  button->Require<Image>().setColor(Theme::kPrimaryButton);
  // A ray button keeps a default colour of its own, so it has to be told as well as the image.
  if (auto* rayButton = button->Get<RayButton>()) rayButton->setDefaultColor(Theme::kPrimaryButton);
}

void MakePressable(Node selectable) {
  if (Platform::isVR()) {
    const Rect& rect = selectable.rect().rect();
    selectable->Add<BoxCollider>(Vec3{rect.size(), 1}, Vec3{rect.center(), 0});
  } else {
    selectable->Add<TouchSelector>();
  }
}

TransitionController& AddTransitions(Node view, Transitions::Types types) {
  // A view may already have a canvas group, which is then kept. The controller is added anew on
  // each call, so call this once for a view.
  view->GetOrAdd<CanvasGroup>();
  auto& transitions = view->Add<TransitionController>();
  transitions.inTransitionTypes = transitions.outTransitionTypes = types;
  return transitions;
}

RectTransform& MakeTouchCanvas(Node node, Canvas::Mode mode, int sortingOrder) {
  Canvas& canvas = node->Add<Canvas>(mode);
  canvas.sortingOrder = sortingOrder;
  canvas.countsInPoints = true;
  canvas.leastSides = Theme::kvLeastScreen;
  // Refit comes after the settings it depends on and before the canvas's size is read for the
  // upright child.
  canvas.Refit();
  RectTransform& upright = Place(node->AddChild("Upright"), Anchor::MiddleCenter, {}, node.rect().size());
  upright.sceneObject().Add<RectTransformOrientorComponent>();
  return upright;
}

Canvas& MakeWorldCanvas(Node node, Vec3 position, Vec2 size) {
  Canvas& canvas = node->Add<Canvas>(Canvas::Mode::World);
  canvas.rectTransform().SetSize(size);
  canvas.rectTransform().setAnchoredPosition3D(position);
  node->transform().setLocalRotation(LookRotation(position));
  // The scale grows with the distance, so the canvas looks equally large from the origin wherever
  // it is put: twice as far means twice the scale. The position must not be the origin itself,
  // where the scale would be zero and there is no direction to face.
  node->transform().setLocalScale(Length(position) * Theme::kfUnitPerMetre);
  return canvas;
}

}  // namespace Zorvane::Content
