/*
 * Holds the layouts of the element description and the tutorial panel as two templates, each a
 * name and a function that builds the widgets when it is run. Each function adds a controller to
 * the root and stores the new labels and buttons in its fields. Most labels start empty, as the
 * controller's references are the way their words arrive, so a label that is not stored there
 * stays blank.
 */
#include "content/headset/game_screens.h"

#include "content/element_card.h"
#include "content/widgets.h"
#include "game/tutorial/tutorial_panel_controller.h"
#include "game/ui/element_description_controller.h"

namespace Zorvane::Content {
namespace {

// These panels stand to the side, and so farther off than their canvas's middle: their type is larger.
constexpr Theme::Type kProse{19, FontStyle::Regular, Theme::kInk};
constexpr Theme::Type kFactName{16, FontStyle::Regular, Theme::kSoftInk};
constexpr Theme::Type kFact{19, FontStyle::SemiBold, Theme::kInk};
constexpr float kfProseSpacing = 1.15f;
constexpr float kfPadding = 3 * Theme::kfGap;

constexpr float kfAtomRoom = 215;  // From the middle; the largest atom just fits.
constexpr Vec2 kvSideSize{320, 432};
// The title's lower edge is at 268 - 24 = 244, which clears the side panels, whose tops are at 432
// / 2 = 216.
constexpr float kfTitleHeight = 268;
constexpr Vec2 kvTutorialSize{330, 310};

Image& addSolidPanel(Node parent, std::string name) {
  Image& panel = AddPanel(parent, std::move(name));
  panel.setColor(Theme::kSolidGlass);
  MakeColumn(panel, Theme::kfMargin, kfPadding);
  return panel;
}

// `side` is -1 for the left of the atom and 1 for its right.
Image& addSidePanel(Node screen, std::string name, float side) {
  Image& panel = addSolidPanel(screen, std::move(name));
  // The centre lies at 215 + 320 / 2 = 375, so the inner edge stays at 215 and a wider panel grows
  // only outwards, away from the atom.
  Place(panel, Anchor::MiddleCenter, {side * (kfAtomRoom + kvSideSize.x / 2), 0}, kvSideSize);
  return panel;
}

Text& addProse(Node panel) {
  Text& prose = AddLabel(panel, kProse, {}, Anchor::UpperLeft);
  prose.lineSpacing = kfProseSpacing;
  return prose;
}

// Fills the two references it is given, so the controller's own fields can be passed straight in.
// The equal flexible share gives two facts in one row the same weight.
void addFact(Node panel, Ref<Text>& heading, Ref<Text>& value) {
  VerticalLayoutGroup& fact = AddColumn(panel, 0);
  Flexible(fact, 1);
  heading = AddLabel(fact, kFactName, {}, Anchor::MiddleLeft);
  value = AddLabel(fact, kFact, {}, Anchor::MiddleLeft);
}

void assembleDescription(SceneObject& root) {
  Stretch(root);
  auto& screen = root.Add<ElementDescriptionController>();
  AddTransitions(root, Transitions::Types::Fade);
  screen.titleText = AddLabel(root, Theme::kTitle);
  Place(screen.titleText, Anchor::MiddleCenter, {0, kfTitleHeight}, {700, 48});

  Image& story = addSidePanel(root, "Story", 1);
  screen.descriptionText = addProse(story);
  screen.descriptionText->fontSize = 20;
  screen.descriptionText->alignment = Anchor::MiddleLeft;
  // The panel is a column and would place the text itself; taken off its list, the text keeps this
  // stretch and is centred in the full height.
  Stretch(screen.descriptionText, Padding::All(kfPadding));
  Unlisted(screen.descriptionText);

  Image& facts = addSidePanel(root, "Facts", -1);
  // An empty place that keeps the card's height free at the top of the column; the facts follow in
  // the order in which they are added.
  screen.elementPaneTransform = AddRect(facts, "Card Place");
  Sized(screen.elementPaneTransform, -1, kvCardSize.y);
  screen.elementButtonPrefab = ElementCard();
  addFact(facts, screen.categoryHeadingText, screen.categoryDataText);
  addFact(facts, screen.electronShellsHeadingText, screen.electronShellsDataText);
  HorizontalLayoutGroup& points = AddRow(facts);
  addFact(points, screen.meltingPointHeadingText, screen.meltingPointDataText);
  addFact(points, screen.boilingPointHeadingText, screen.boilingPointDataText);
  addFact(facts, screen.roomTemperatureStateHeadingText, screen.roomTemperatureStateDataText);

  RayButton& ok = AddRayButton(root, "OKButton", {}, ElementDescriptionController::OKButtonClicked);
  MakePrimary(ok);
  Place(ok, Anchor::MiddleCenter, {0, -kfTitleHeight + Theme::kfMargin}, {200, 56});
  screen.viewAtomText = ok.sceneObject().GetInChildren<Text>();
  screen.viewAtomText->fontSize = kFact.size;
}

void assembleTutorialPanel(SceneObject& root) {
  // With a height of 310 about -205 the top edge is at -50. To keep it there, move the centre down
  // by half of whatever is added to the height.
  Place(root, Anchor::MiddleCenter, {55, -205}, kvTutorialSize);
  auto& tutorial = root.Add<TutorialPanelController>();
  AddTransitions(root, Transitions::Types::Fade);

  Image& panel = addSolidPanel(root, "Panel");
  tutorial.titleText = AddLabel(panel, Theme::kHeading, {}, Anchor::MiddleLeft);
  tutorial.titleText->setColor(Theme::kAccent);
  tutorial.bodyText = addProse(panel);
  // Takes up the spare height, which keeps the buttons at the foot however short the text is.
  Flexible(tutorial.bodyText, 1, 1);

  HorizontalLayoutGroup& buttons = AddRow(panel, Theme::kfMargin);
  RayButton& skip = AddRayButton(buttons, "SkipButton", {}, TutorialPanelController::SkipButtonPressed);
  tutorial.skipButton = skip.sceneObject();
  tutorial.skipText = skip.sceneObject().GetInChildren<Text>();
  RayButton& next = AddRayButton(buttons, "NextButton", {}, TutorialPanelController::NextButtonPressed);
  tutorial.nextRayButton = next;
  tutorial.nextText = next.sceneObject().GetInChildren<Text>();
}

}  // namespace

Template HeadsetDescription() { return {"Element Description", assembleDescription}; }
Template HeadsetTutorialPanel() { return {"Tutorial Panel", assembleTutorialPanel}; }

}  // namespace Zorvane::Content
