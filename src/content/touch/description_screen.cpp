/*
 * Assembles the element description screen: a title, an element card, a panel of facts, a story
 * and a button, all on one sheet above the tab bar. The assembly hands the texts to the controller
 * and the rectangles to Pieces, the composition that lays them out for a wide or a tall shape.
 * Pieces works in the sheet's own units at a scale chosen to fit, then reports the edges it
 * covers, so that the atom can be shown in what is left.
 */
#include "content/element_card.h"
#include "content/touch/screens.h"
#include "game/ui/element_description_controller.h"

namespace Zorvane::Content {
namespace {

using namespace Theme;
using Description = ElementDescriptionController;

constexpr float kfInset = 1.5f * kfGap;
constexpr float kfFactHeight = 39;
// Four rows, with a gap and 2 units both above and below them; addFact starts its first row at the
// same distance.
constexpr Vec2 kvFactsSize{220, 4 * kfFactHeight + 2 * kfGap + 4};
// The least room that each composition needs; it is scaled to what there is.
constexpr Vec2 kvLeastWide{800, 358}, kvLeastTall{414, 744};
constexpr float kfLargestScale = 1.2f;

// In a row of the panel, between two fractions of its width.
void addFact(Node panel, int row, Vec2 span, Ref<Text>& heading, Ref<Text>& value) {
  RectTransform& fact = AddRect(panel, "Fact");
  const float top = kfGap + 2 + kfFactHeight * float(row);
  // Both vertical anchors are at the panel's top, so the negative bottom margin sets the height:
  // row 1 runs from kfGap + 41 to kfGap + 80 below the top. The inset is left only at the panel's
  // own edges, not where two facts meet at 0.53.
  Stretch(fact, {span.x, 1}, {span.y, 1},
          {span.x > 0 ? 0 : kfInset, span.y < 1 ? 0 : kfInset, top, -top - kfFactHeight});
  heading = AddLabel(fact, kCaption, {}, Anchor::MiddleLeft);
  Dock(heading, Side::Top, 18);
  value = AddLabel(fact, kStrong, {}, Anchor::MiddleLeft);
  Stretch(value, {.top = 17});
  heading->wraps = value->wraps = false;
}

RectTransform& addFacts(Node sheet, Description& view) {
  Image& panel = AddPanel(sheet, "Facts");
  addFact(panel, 0, {0, 1}, view.categoryHeadingText, view.categoryDataText);
  addFact(panel, 1, {0, 1}, view.electronShellsHeadingText, view.electronShellsDataText);
  addFact(panel, 2, {0, 0.53f}, view.meltingPointHeadingText, view.meltingPointDataText);
  addFact(panel, 2, {0.53f, 1}, view.boilingPointHeadingText, view.boilingPointDataText);
  addFact(panel, 3, {0, 1}, view.roomTemperatureStateHeadingText, view.roomTemperatureStateDataText);
  return panel.rectTransform();
}

RectTransform& addStory(Node sheet, Description& view) {
  Image& panel = AddPanel(sheet, "Story");
  view.descriptionText = AddLabel(panel, kBody, {}, Anchor::MiddleLeft);
  view.descriptionText->lineSpacing = 1.08f;
  Stretch(view.descriptionText, {kfMargin, kfMargin, kfInset, kfInset});
  return panel.rectTransform();
}

struct Pieces {
  Ref<RectTransform> aboveTabs, sheet, title, card, facts, story, button;

  Padding operator()(const Shape& shape) const {
    const Vec2 least = shape.isWide ? kvLeastWide : kvLeastTall;
    const float scale = ScaleToFit(least, aboveTabs->size(), kfLargestScale);
    const Vec2 size = FillAtScale(sheet, scale);
    const Padding taken = shape.isWide ? composeWide(size) : composeTall(size);
    // Back from the sheet's units to those around it: 300 at a scale of 1.2 is reported as 360.
    // The tab bar is left out, because ViewFitting adds its height.
    return {taken.left * scale, taken.right * scale, taken.top * scale, taken.bottom * scale};
  }

  // Card and facts on the left, the story on the right, the title over the atom.
  Padding composeWide(Vec2 size) const {
    constexpr float kfStoryWidth = 280, kfTitleHeight = 56, kfWidestMiddle = 420;
    const float height = kvCardSize.y + kfGap + kvFactsSize.y;
    // The middle column gets what the sides leave, up to 420. Below that cap edge.x comes out as
    // kfMargin; above it the spare width goes into the edges.
    const float middle = std::min(kfWidestMiddle, size.x - kvFactsSize.x - kfStoryWidth - 2 * kfMargin);
    const Vec2 edge = (size - Vec2{kvFactsSize.x + middle + kfStoryWidth, height}) / 2.0f;

    placeCard({edge.x + (kvFactsSize.x - kvCardSize.x) / 2, -edge.y}, 1);
    Place(facts, Anchor::LowerLeft, edge, kvFactsSize);
    Place(story, Anchor::UpperRight, -edge, {kfStoryWidth, height - kfTouchTarget - kfGap});
    Place(button, Anchor::LowerRight, {-edge.x, edge.y}, {kfStoryWidth, kfTouchTarget});
    // It wraps between the columns unless there is room above them.
    const float top = std::max(kfGap, (edge.y - kfTitleHeight) / 2);
    const float titleWidth = edge.y > kfTitleHeight ? 2 * middle : middle - kfMargin;
    // The side columns differ by 60 units, so the middle one is centred 30 to the left of the
    // sheet's centre.
    Place(title, Anchor::UpperCenter, {(kvFactsSize.x - kfStoryWidth) / 2, -top},
          {titleWidth, kfTitleHeight});
    return {edge.x + kvFactsSize.x, edge.x + kfStoryWidth, top + kfTitleHeight, 0};
  }

  // Title, card and facts above the atom, the story below.
  Padding composeTall(Vec2 size) const {
    constexpr float kfTitleHeight = 52, kfWidest = 440;
    const float width = std::min(kfWidest, size.x - 2 * kfMargin);
    const float side = (size.x - width) / 2;
    // The card is as tall as the facts, unless that would leave them narrower than kvFactsSize.x;
    // then the width decides.
    const float cardScale =
        std::min(kvFactsSize.y / kvCardSize.y, (width - kfGap - kvFactsSize.x) / kvCardSize.x);
    const float storyHeight = width < kfWidest ? 192 : 172;
    const float storyBottom = kfInset + kfTouchTarget + kfGap;

    Place(title, Anchor::UpperCenter, {}, {width, kfTitleHeight});
    placeCard({side, -kfTitleHeight - (kvFactsSize.y - kvCardSize.y * cardScale) / 2}, cardScale);
    Place(facts, Anchor::UpperRight, {-side, -kfTitleHeight},
          {width - kfGap - kvCardSize.x * cardScale, kvFactsSize.y});
    Place(story, Anchor::LowerCenter, {0, storyBottom}, {width, storyHeight});
    Place(button, Anchor::LowerCenter, {0, kfInset}, {width, kfTouchTarget});
    return {.top = kfTitleHeight + kvFactsSize.y, .bottom = storyBottom + storyHeight};
  }

  // The rectangle keeps its full size and only the transform is scaled, towards the upper left
  // corner, which Place makes the pivot.
  void placeCard(Vec2 topLeft, float scale) const {
    Place(card, Anchor::UpperLeft, topLeft, kvCardSize);
    card->transform().setLocalScale(scale);
  }
};

void assembleDescription(SceneObject& root) {
  Stretch(root);
  AddTransitions(root, Transitions::Types::Fade);
  auto& view = root.Add<Description>();
  view.elementButtonPrefab = ElementCard();

  RectTransform& aboveTabs = Stretch(root.AddChild("AboveTabs"), {.bottom = kfTabBarHeight});
  RectTransform& sheet = AddRect(aboveTabs, "Sheet");
  view.titleText = AddLabel(sheet, kHeading);
  view.elementPaneTransform = AddRect(sheet, "CardPlace");
  Button& button = AddButton(sheet, "ViewAtomButton", {}, Description::OKButtonClicked);
  MakePrimary(button);
  view.viewAtomText = button.sceneObject().GetInChildren<Text>();
  // The fields of Pieces are all of one type, so a changed order here would still compile and swap
  // the pieces. Braces evaluate from left to right, so the facts are added before the story.
  root.Add<Composition>(Pieces{aboveTabs, sheet, view.titleText->rectTransform(), view.elementPaneTransform,
                               addFacts(sheet, view), addStory(sheet, view), button.rectTransform()});
}

}  // namespace

Template DescriptionScreen() { return {"DescriptionScreen", assembleDescription}; }

}  // namespace Zorvane::Content
