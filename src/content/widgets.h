// The pieces that every screen of both editions is assembled from. Each Add… makes a child object that fills
// its parent, unless it says otherwise; Place it, or leave that to the row or column that it is in.
#pragma once

#include <string>
#include <string_view>

#include "content/theme.h"
#include "engine/core/scene_object.h"
#include "engine/ui.h"
#include "toolkit/ui/ray_button.h"
#include "toolkit/ui/transition_controller.h"

namespace Zorvane::Content {

// An object, named by itself or by any of its components.
class Node {
 public:
  Node(SceneObject& object) : mObject(object) {}
  Node(const Component& component) : mObject(component.sceneObject()) {}
  Node(const Transform& transform) : mObject(transform.sceneObject()) {}
  template <class T>
  Node(const Ref<T>& thing) : Node(*thing) {}

  SceneObject& operator*() const { return mObject; }
  SceneObject* operator->() const { return &mObject; }
  RectTransform& rect() const { return mObject.GetOrAdd<RectTransform>(); }

 private:
  SceneObject& mObject;
};

// Placing.

using Anchor = TextAnchor;
enum class Side { Left, Right, Top, Bottom };

// Holds that point of the rectangle at an offset (y up) from the same point of its parent.
RectTransform& Place(Node node, Anchor anchor, Vec2 offset, Vec2 size);
RectTransform& Stretch(Node node, Padding margins = {});
// Over a part of the parent, given as fractions from its bottom left.
RectTransform& Stretch(Node node, Vec2 from, Vec2 to, Padding margins = {});
// Along the whole of one side, with a margin towards the parent's edges.
RectTransform& Dock(Node node, Side side, float thickness, float margin = 0);

// In a row or column: a fixed size (-1 leaves a length to the content), or a share of the spare room.
LayoutElement& Sized(Node node, float width, float height);
LayoutElement& Flexible(Node node, float widthShare, float heightShare = 0);
// Keeps a child out of its parent's row or column.
void Unlisted(Node node);
// The height follows the content.
ContentSizeFitter& FitHeight(Node node);

// Things to see.

RectTransform& AddRect(Node parent, std::string name);
// The pointer passes through an image and an icon, but not through a panel or a touch area.
Image& AddImage(Node parent, std::string name, Color color, float cornerRadius = 0);
Image& AddIcon(Node parent, Icon icon, float size, Color color = Theme::kInk);  // Centred.
Image& AddPanel(Node parent, std::string name);
Image& MakePanel(Node node);
Image& MakeTouchArea(Node node);
// Reaches beyond its parent. It has a material of its own, whose "_Value" is its strength.
Image& AddGlow(Node parent, Color color, float reach = Theme::kfMargin);
// It wraps, and shrinks a little before it would be clipped. The text is shown as given.
Text& AddLabel(Node parent, const Theme::Type& type, std::string_view text = {},
               Anchor alignment = Anchor::MiddleCenter);

// Rows and columns. Make… turns an existing object, such as a panel, into one.

HorizontalLayoutGroup& MakeRow(Node node, float spacing = Theme::kfGap, float padding = 0);
VerticalLayoutGroup& MakeColumn(Node node, float spacing = Theme::kfGap, float padding = 0);
HorizontalLayoutGroup& AddRow(Node parent, float spacing = Theme::kfGap, float padding = 0);
VerticalLayoutGroup& AddColumn(Node parent, float spacing = Theme::kfGap, float padding = 0);
// Takes up the spare room of a row or column.
void AddSpacer(Node parent);

// Buttons. They are one touch target high, centred, and share a row equally. The label is the object's
// first Text. The action may be empty.

Button& AddButton(Node parent, std::string name, std::string_view label, Action action = {});
// It answers the headset's ray in that edition and the touch pointer in the other.
RayButton& AddRayButton(Node parent, std::string name, std::string_view label, Action action = {});
// Marks the button that the player most likely wants.
void MakePrimary(Node button);
// Lets the object's RaySelectable be pressed in this edition: by a collider of the rectangle's present size,
// or by touch on its graphic.
void MakePressable(Node selectable);

// An action that calls a method for as long as the component lives.
template <class T, class Base>
Action Calling(T& component, void (Base::*method)()) {
  return [target = Ref<T>{component}, method] {
    if (target) (*target.*method)();
  };
}

// Views and canvases.

// The same transitions in and out.
TransitionController& AddTransitions(Node view, Transitions::Types types);

// Makes the object a touch canvas that counts in points. Answers with its child that stays upright and
// screen-sized however the device is turned: the parent for everything on it.
RectTransform& MakeTouchCanvas(Node node, Canvas::Mode mode = Canvas::Mode::Overlay, int sortingOrder = 0);
// Makes the object a world canvas at a local position, facing an eye at its parent's origin and scaled so
// that the theme's type sizes read well from there. 600 units span about 53 degrees.
Canvas& MakeWorldCanvas(Node node, Vec3 position, Vec2 size);

}  // namespace Zorvane::Content
