/*
 * Lays out interface parts on a simulated 1280 by 720 screen and checks their places, the input
 * they receive and what gets drawn. The fixture holds one engine with a root canvas; a test adds
 * parts under it, moves or presses the simulated pointer, and steps a frame or redraws before it
 * looks. Parts and taps are placed from the middle of the screen, but expected corners count from
 * its bottom left, so an offset of {0, 200} is the point {640, 560}.
 */
#include <gmock/gmock.h>

#include "engine/ui.h"
#include "engine/ui/text_mesh.h"
#include "support/test_engine.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Members are built in the order of declaration: engine has to come first, because hardware refers
// into it and root is created in its scene.
struct Interface : testing::Test {
  template <class T = Image>
  static T& Make(SceneObject& parent, Vec2 position, Vec2 size) {
    T& made = parent.AddChild("Part").Add<T>();
    made.rectTransform().setAnchoredPosition(position);
    made.rectTransform().SetSize(size);
    return made;
  }
  // In screen pixels.
  static void ExpectAt(const RectComponent& part, Vec2 low, Vec2 high) {
    const auto corners = part.rectTransform().worldCorners();
    EXPECT_LT(Length(Vec2{corners[0]} - low), 0.01f) << corners[0].x << ", " << corners[0].y;
    EXPECT_LT(Length(Vec2{corners[2]} - high), 0.01f) << corners[2].x << ", " << corners[2].y;
  }
  // From the middle of the screen, y up.
  void MoveTo(Vec2 offset) {
    // The hardware counts y from the top, so an offset of {0, 200} becomes {640, 160}.
    hardware.MovePointer({640 + offset.x, 360 - offset.y});
    engine.Step();
  }
  // Steps a frame after each change, so that Tap delivers its press and its release in separate
  // frames.
  void Press(bool pressed) {
    hardware.SetPressed(pressed);
    engine.Step();
  }
  void Tap(Vec2 offset) {
    MoveTo(offset);
    Press(true);
    Press(false);
  }

  Testing::TestEngine engine;
  SimulatedHardware& hardware = engine.device.hardware;
  SceneObject& root = SceneObject::Create("Canvas");
  Canvas& canvas = root.Add<Canvas>();
};

struct Recorder : Component, PointerHandler {
  explicit Recorder(std::vector<std::string>& into) : events(into) {}
  void OnPointerEnter(const PointerEvent&) override { events.emplace_back("enter"); }
  void OnPointerDown(const PointerEvent&) override { events.emplace_back("down"); }
  void OnPointerUp(const PointerEvent&) override { events.emplace_back("up"); }
  void OnPointerClick(const PointerEvent&) override { events.emplace_back("click"); }
  void OnPointerExit(const PointerEvent&) override { events.emplace_back("exit"); }
  std::vector<std::string>& events;
};

TEST_F(Interface, RectanglesFollowTheirAnchorsThroughResizingAndReparenting) {
  Image& bar = Make(root, {}, {});
  bar.rectTransform().setAnchors({0, 0}, {1, 0});
  // The anchors span the bottom edge, so the offsets act as margins: x runs from 10 to 1280 - 10 =
  // 1270.
  bar.rectTransform().SetOffsets({10, 0}, {-10, 50});
  Image& badge = SceneObject::Create("Badge").Add<Image>();
  badge.rectTransform().setAnchors({1, 1});
  badge.rectTransform().setPivot({1, 1});
  badge.rectTransform().SetSize({20, 20});
  badge.transform().SetParent(&bar.transform());
  ExpectAt(badge, {1250, 30}, {1270, 50});

  // With two pixels to a point, the margin of 10 becomes 20 pixels, the bar ends at 800 - 20 = 780
  // and the badge covers 40 by 40 pixels.
  canvas.countsInPoints = true;
  hardware.Resize({800, 600}, 2);
  engine.Step();
  ExpectAt(bar, {20, 0}, {780, 100});
  ExpectAt(badge, {740, 60}, {780, 100});

  // This moves the pivot, here the top right corner, so the badge extends 40 pixels left and down
  // from {100, 100}.
  badge.transform().setPosition({100, 100, 0});
  engine.Step();
  ExpectAt(badge, {60, 60}, {100, 100});
}

TEST_F(Interface, ACameraCanvasFillsTheViewAndTakesClicks) {
  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  camera.transform().setRotation(Euler(20, 50, 90));
  camera.fieldOfView = 25;
  canvas.mode = Canvas::Mode::Camera;
  // Refit places the canvas without waiting for a frame. Its top right corner must project to that
  // of the screen although the camera is turned on three axes.
  canvas.Refit();
  EXPECT_LT(Length(canvas.WorldToScreenPoint(canvas.rectTransform().worldCorners()[2]) - Vec2{1280, 720}),
            0.1f);

  Toggle& toggle = Make(root, {300, 200}, {40, 40}).sceneObject().Add<Toggle>();
  Tap({325, 200});
  EXPECT_FALSE(toggle.isOn());
  Tap({315, 200});
  EXPECT_TRUE(toggle.isOn());
}

TEST_F(Interface, AColumnGrowsWithItsWrappedTextAndARowSharesItsRoom) {
  auto& column = Make<VerticalLayoutGroup>(root, {}, {220, 0});
  column.padding = Padding::All(10);
  column.spacing = 5;
  column.sceneObject().Add<ContentSizeFitter>();
  Text& text = Make<Text>(column.sceneObject(), {}, {});
  text.setText("Protons and neutrons make up the nucleus");
  Make(column.sceneObject(), {}, {}).sceneObject().SetActive(false);
  auto& row = Make<HorizontalLayoutGroup>(column.sceneObject(), {}, {});
  Image& fixed = Make(row.sceneObject(), {}, {50, 0});
  auto& flexible = Make<LayoutElement>(row.sceneObject(), {}, {});
  flexible.flexibleWidth = 1;
  flexible.preferredHeight = 44;
  engine.Step();

  EXPECT_EQ(text.lineCount(), 2);
  EXPECT_FALSE(text.isClipped());
  // The 69 is padding of 10 + 10, one spacing of 5 and the row's 44; the inactive child must not
  // add a second spacing. The column is centred on 360, so its padding begins half its height
  // below that.
  const float height = 69 + 2 * 16 * text.font().lineHeight(), bottom = 360 - height / 2 + 10;
  EXPECT_NEAR(column.rectTransform().height(), height, 0.01f);
  ExpectAt(fixed, {540, bottom}, {590, bottom + 44});
  // Within the padding the row is 200 wide: 50 go to the fixed part and the remaining 150 to the
  // flexible one.
  ExpectAt(flexible, {590, bottom}, {740, bottom + 44});
}

TEST_F(Interface, AGridWrapsItsCells) {
  auto& grid = Make<GridLayoutGroup>(root, {}, {100, 100});
  grid.cellSize = {40, 20};
  grid.spacing = {10, 5};
  for (int i = 0; i < 3; ++i) Make(grid.sceneObject(), {}, {});
  Image& fourth = Make(grid.sceneObject(), {}, {});
  engine.Step();
  // Two cells need 40 + 10 + 40 = 90 of the 100 and a third would need 140, so the fourth is
  // second in the second row: left edge 590 + 50, top edge 410 - 25.
  ExpectAt(fourth, {640, 365}, {680, 385});
}

TEST_F(Interface, PointerEventsComeInOrderAndBubbleToTheFirstHandler) {
  std::vector<std::string> events, beneath;
  Make(root, {}, {400, 400}).sceneObject().Add<Recorder>(beneath);
  SceneObject& button = Make(root, {}, {100, 100}).sceneObject();
  button.Add<Recorder>(events);
  // Covers the middle of the button but handles nothing itself, so events there have to climb to
  // the button's recorder.
  Make(button, {}, {50, 50});

  Tap({0, 0});
  hardware.RemovePointer();
  engine.Step();
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("enter", "down", "up", "click", "exit"));
  EXPECT_THAT(beneath, IsEmpty());

  MoveTo({0, 0});
  Press(true);
  // Leaves the button, which reaches to 50, but not the image beneath, which reaches to 200. The
  // pressed button still gets the release, without a click.
  MoveTo({150, 0});
  Press(false);
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("enter", "down", "exit", "up"));

  MoveTo({0, 0});
  Press(true);
  // Once destroyed, the button hears nothing more. The image beneath is entered, but gets no up or
  // click for a press that did not begin on it.
  Destroy(button);
  engine.Step();
  Press(false);
  EXPECT_THAT(events, ElementsAre("enter", "down"));
  EXPECT_THAT(beneath, ElementsAre("enter", "exit", "enter"));
}

TEST_F(Interface, ButtonsRespectRotationGroupsAndHigherCanvases) {
  auto& group = Make<CanvasGroup>(root, {}, {});
  group.transform().setLocalRotation(Euler(0, 0, 90));
  group.transform().setLocalScale(2);
  // Turned by 90 degrees and doubled, the face is centred at {0, 200} and covers 20 by 80 pixels.
  // So 15 to the side misses, while 35 above the centre hits.
  Image& face = Make(group.sceneObject(), {100, 0}, {40, 10});
  Button& button = face.sceneObject().Add<Button>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  Time::setTimeScale(0);

  Tap({15, 200});
  EXPECT_EQ(clicks, 0);
  Tap({0, 235});
  EXPECT_EQ(clicks, 1);
  engine.RunFor(0.2f);
  EXPECT_EQ(face.tint(), button.colors.highlightedColor);

  // Neither of the next two taps may count: the first meets a group that is not interactable, the
  // second a cover that catches the pointer although it is transparent.
  group.interactable = false;
  Tap({0, 200});
  group.interactable = true;
  auto& cover = SceneObject::Create("Cover").Add<Canvas>();
  cover.sceneObject().Add<Image>(Colors::Clear);
  Tap({0, 200});
  EXPECT_EQ(clicks, 1);
  cover.sortingOrder = -1;
  Tap({0, 200});
  EXPECT_EQ(clicks, 2);
}

TEST_F(Interface, TextWrapsShrinksAndOwnsUpWhenItDoesNotFit) {
  struct Case {
    const char* text;
    Vec2 room;
    float minFontSize;
    int lines;
    bool shrinks, clipped;
  };
  // A minimum size of 0 rules out shrinking. Lines may break at spaces, after a hyphen or slash
  // and, as a last resort, inside a word, which counts as clipped. Given a minimum, text shrinks
  // before it wraps, but at 18 the long word is still too wide, so it is shrunk, broken and
  // clipped. The last case ends in bytes that are not valid UTF-8.
  for (const Case& c :
       {Case{"noble gas", {200, 30}, 8, 1, false, false}, Case{"noble gas", {70, 60}, 0, 2, false, false},
        Case{"half-life", {60, 60}, 0, 2, false, false}, Case{"/home/pupils", {70, 60}, 0, 2, false, false},
        Case{"a\n\nb", {70, 90}, 0, 3, false, false}, Case{"noble gas", {70, 22}, 0, 2, false, true},
        Case{"noble gas", {70, 22}, 8, 1, true, false}, Case{"Rutherfordium", {90, 90}, 0, 2, false, true},
        Case{"Rutherfordium", {90, 90}, 8, 1, true, false},
        Case{"Rutherfordium", {90, 90}, 18, 2, true, true},
        Case{"20 \u00B0C \xFF\xE2", {200, 30}, 0, 1, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.text << " in " << c.room.x << " by " << c.room.y);
    Text& text = Make<Text>(root, {}, c.room);
    text.setText(c.text);
    text.fontSize = 20;
    text.minFontSize = c.minFontSize;
    EXPECT_EQ(text.lineCount(), c.lines);
    EXPECT_EQ(text.shownFontSize() < 20, c.shrinks);
    // Texts of earlier rounds stay under root, so the newest is the last one in the list.
    EXPECT_EQ(engine.runtime.Redraw(true).texts().back().clipped, c.clipped);
  }
}

TEST_F(Interface, ACanvasIsOneDrawAndLeavesOutWhatCannotBeSeen) {
  for (int i = 0; i < 3; ++i) Make<Text>(Make(root, {}, {50, 50}).sceneObject(), {}, {50, 50}).setText("He");
  root.transform().Child(0).sceneObject().Add<CanvasGroup>().alpha = 0;
  Make(root, {}, {50, 50}).setAlpha(0);
  const DrawList& list = engine.runtime.Redraw(true);
  // The first image and its text are hidden by their group, and the lone image by its own alpha.
  // That leaves 2 images and 2 texts of 2 letters: 2 + 2 * 2 = 6 quads.
  EXPECT_EQ(list.batches().size(), 1U);
  EXPECT_EQ(list.quads().size(), 6U);
  EXPECT_EQ(list.texts().size(), 2U);
}

TEST_F(Interface, LabelsWithTheirOwnColoursShareADraw) {
  for (const float red : {0.1f, 0.2f}) {
    TextMesh& label = SceneObject::Create("Label").Add<TextMesh>("H");
    label.material()->setColor({red, 0, 0, 1});
    label.material()->SetColor("_EmissionColor", Colors::Green);
    EXPECT_LT(Length(label.mesh().bounds().center), 0.05f);
  }
  const DrawList& list = engine.runtime.Redraw(false);
  EXPECT_EQ(list.batches().size(), 1U);
  // The quads carry the sum of colour and emission, {0.2, 0, 0} + {0, 1, 0}, so differing
  // materials need no separate batches.
  EXPECT_EQ(list.quads().back()[0].color, (Color{0.2f, 1, 0, 1}));
}

TEST_F(Interface, APictureShowsSharpTextOnARoundedPanel) {
  Image& panel = Make(root, {}, {400, 300});
  panel.setColor(Colors::Blue);
  panel.cornerRadius = 40;
  panel.borderWidth = 2;
  panel.borderColor = Colors::Green;
  Text& text = Make<Text>(root, {}, {400, 300});
  text.setText("O");
  text.fontSize = 200;
  const Picture picture = engine.Photograph();

  // The panel's corner is at {440, 210}. Three pixels in from it is still outside the arc of
  // radius 40, the top row belongs to the border, and the middle shows through the hole of the O.
  EXPECT_EQ(picture.At(443, 213), Colors::Black);
  EXPECT_EQ(picture.At(640, 210), Colors::Green);
  EXPECT_EQ(picture.At(640, 360), Colors::Blue);
  int inked = 0, blurred = 0;
  for (int x = 500; x < 780; ++x) {
    // The panel's blue has no red in it, so the red channel measures the letter alone.
    const float ink = picture.At(x, 360).r;
    inked += ink > 0.98f;
    blurred += ink > 0.02f && ink <= 0.98f;
  }
  EXPECT_NEAR(inked, 35, 6);
  EXPECT_LE(blurred, 5);  // The row crosses four edges.
}

TEST(Font, AMissingFileIsFatal) { EXPECT_THROW(Font{"/nowhere/Inter.otf"}, FatalError); }

}  // namespace
