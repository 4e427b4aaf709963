/*
 * Assembles the tutorial panel: a title above, a body text in the middle and a row with Skip and
 * Next below. The controller is given the texts and buttons to work with, and a composition puts
 * the panel beside the atom on a wide screen and above it on a tall one.
 */
#include "content/touch/screens.h"
#include "game/tutorial/tutorial_panel_controller.h"

namespace Zorvane::Content {
namespace {

using namespace Theme;

void assembleTutorialPanel(SceneObject& root) {
  constexpr float kfTitleHeight = 28;
  MakePanel(root).borderColor = kAccent.WithAlpha(0.6f);
  AddTransitions(root, Transitions::Types::Fade);
  auto& panel = root.Add<TutorialPanelController>();

  panel.titleText = AddLabel(root, {kHeading.size, kHeading.style, kAccent}, {}, Anchor::MiddleLeft);
  Dock(panel.titleText, Side::Top, kfTitleHeight, kfMargin);
  panel.bodyText = AddLabel(root, kBody, {}, Anchor::UpperLeft);
  panel.bodyText->lineSpacing = 1.08f;
  // The top and bottom margins repeat the sizes docked for the title and the buttons, so they must
  // change together.
  Stretch(panel.bodyText,
          {kfMargin, kfMargin, kfMargin + kfTitleHeight + kfGap, kfMargin + kfTouchTarget + kfGap});

  HorizontalLayoutGroup& buttons = AddRow(root);
  Dock(buttons, Side::Bottom, kfTouchTarget, kfMargin);
  Button& skip = AddButton(buttons, "SkipButton", {}, TutorialPanelController::SkipButtonPressed);
  panel.skipButton = skip.sceneObject();
  panel.skipText = skip.sceneObject().GetInChildren<Text>();
  panel.nextButton = AddButton(buttons, "NextButton", {}, TutorialPanelController::NextButtonPressed);
  panel.nextText = panel.nextButton->sceneObject().GetInChildren<Text>();
  MakePrimary(panel.nextButton);

  // One size for all the texts, so that Next stays under the finger. It bounces about its middle.
  root.Add<Composition>([rect = Ref{Node(root).rect()}](const Shape& shape) {
    const Vec2 size =
        shape.isWide ? TutorialPlace::kvBeside : glm::min(TutorialPlace::kvAbove, shape.size - 2 * kfMargin);
    const Vec2 reach = size / 2.0f + kfMargin;
    // Place centres both pivot and anchors; the anchors then move to the screen's left or top edge
    // while the pivot stays in the middle. As reach is half the size plus kfMargin, the panel's
    // near edge ends up kfMargin inside the screen.
    Place(rect, Anchor::MiddleCenter, shape.isWide ? Vec2{reach.x, 0} : Vec2{0, -reach.y}, size)
        .setAnchors(FractionOf(shape.isWide ? Anchor::MiddleLeft : Anchor::UpperCenter));
    return TutorialPlace::taken(shape);
  });
}

}  // namespace

Template TutorialPanel() { return {"TutorialPanel", assembleTutorialPanel}; }

}  // namespace Zorvane::Content
