/*
 * Builds a navigation panel with a bar and scrolling tables, then drives it by simulated pointer
 * or direct calls and checks what is drawn, where it lies and which cells exist. Small assemble
 * functions act as templates for cells and tables. Push puts a settings-like screen on the stack,
 * while PushRows puts on a bare table fed by a counting data source. Slides and cell building
 * happen as the engine steps, so tests step it between an action and its check.
 */
#include <gmock/gmock.h>

#include "content/control_templates.h"
#include "content/widgets.h"
#include "engine/host/screen.h"
#include "support/allocations.h"
#include "support/test_engine.h"
#include "toolkit/ui/navigation_view_controller.h"
#include "toolkit/ui/table_view_controller.h"

namespace {

using namespace Zorvane;
using namespace Zorvane::Content;
using namespace TableData;
using std::make_shared;
using testing::ElementsAre;

float ring(Vec2 p) { return Icons::Outline(Icons::Disc(p, {}, 0.7f), 0.2f); }
// Taking the absolute value of y mirrors the picture about the x axis, so one line from (0.3, 0.7)
// to (-0.4, 0) draws both arms of the arrow.
float backArrow(Vec2 p) { return Icons::Line({p.x, std::abs(p.y)}, {0.3f, 0.7f}, {-0.4f, 0}, 0.2f); }

// The type is free to choose, so a test can also make data that claims to be a switch without
// being one.
struct PlainCell : CellData {
  explicit PlainCell(std::string name, Types type = Types::None)
      : CellData(std::move(name), "Below", nullptr, type) {}
};

// Cells are parked and found again by reuseIdentifier, so it must differ from the heading's. The
// icon ends at 12 + 24 = 36, which leaves a gap of 12 before the heading at 48, and the 120 at the
// right is kept free for a control.
void assembleCell(SceneObject& root) {
  auto& cell = root.Add<TableViewCell>();
  cell.reuseIdentifier = "Cell";
  MakePanel(root).rectTransform().SetHeight(56);
  cell.button = root.Add<Button>();
  cell.button->onClick.Add(Calling(cell, &TableViewCell::OnClick));
  cell.image = AddIcon(root, nullptr, 24);
  Place(cell.image, Anchor::MiddleLeft, {12, 0}, Vec2{24});
  cell.heading = AddLabel(root, Theme::kBody, {}, Anchor::MiddleLeft);
  Stretch(cell.heading, {48, 120, 0, 0});
  cell.controlRectTransform = Stretch(AddRect(root, "Control"), {0, 12, 0, 0});
}

// Leaves button, image and control place unset, since a heading needs none of them.
void assembleHeading(SceneObject& root) {
  auto& cell = root.Add<TableViewCell>();
  cell.reuseIdentifier = "Heading";
  Node{root}.rect().SetHeight(32);
  cell.heading = AddLabel(root, Theme::kCaption, {}, Anchor::LowerLeft);
}

// The table view goes on last, when the scroll area already has its content and its scrollbar. The
// column's spacing of 10 counts in the tests' sums: rows of 50 start 60 apart.
TableView& makeTable(SceneObject& root) {
  Stretch(root);
  MakeTouchArea(root);
  root.Add<RectMask>();
  auto& scroll = root.Add<ScrollRect>();
  auto& column = AddColumn(root, 10);
  column.padding = {12, 20, 0, 0};
  scroll.content = Dock(column, Side::Top, 0);
  Image& track = AddImage(root, "Indicator", Theme::kGlass, 4);
  // Lets the pointer hit the track, not just the handle on it.
  track.raycastTarget = true;
  Dock(track, Side::Right, 8, 4);
  scroll.verticalScrollbar = track.sceneObject().Add<Scrollbar>();
  scroll.verticalScrollbar->handleRect = AddImage(track, "Handle", Theme::kSoftInk, 4).rectTransform();
  return root.Add<TableView>();
}

// Rows of 50, on cells that are only made when none is parked.
struct Rows : Component, ITableViewDataSource {
  int GetNumberOfRowsForTableView(TableView&) override { return count; }
  // With tallRow at -1 no row matches and all are 50 high.
  float GetHeightForRowInTableView(TableView&, int row) override { return row == tallRow ? 170 : 50; }
  TableViewCell& GetCellForRowInTableView(TableView& table, int) override {
    // Asks for a parked cell before making one, so made counts how many cells the table really
    // needed.
    if (const Ref<TableViewCell> parked = table.GetReusableCell(kind)) return *parked;
    ++made;
    auto& cell = SceneObject::Create("Row").Add<TableViewCell>();
    cell.reuseIdentifier = kind;
    return cell;
  }

  std::string kind = "Row";
  int count = 0, made = 0, tallRow = -1;
};

// A panel of 360 by 360, whose top 60 are the bar.
struct Tables : testing::Test {
  // The control templates and the ring icon are registered before any screen is pushed, because
  // rows refer to the icon by its path.
  Tables() {
    RegisterControlTemplates();
    Resources::Register("Icons/Ring", [] { return Icon{ring}; });
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    SceneObject& root = canvas.AddChild(
        {"Navigation", [](SceneObject& object) {
           Place(MakePanel(object), Anchor::MiddleCenter, {}, Vec2{360});
           auto& stack = object.Add<NavigationViewController>();
           // The top margin of 60 makes room for the bar and leaves a view 300 high. The mask cuts
           // off rows that slide under the bar.
           stack.navigationView = Stretch(AddRect(object, "Screens"), {0, 0, 60, 0});
           stack.navigationView->sceneObject().Add<RectMask>();
           auto& bar = Dock(AddRect(object, "Bar"), Side::Top, 60).sceneObject().Add<NavigationBar>();
           bar.title = AddLabel(bar, Theme::kHeading);
           bar.backButton = AddButton(bar, "Back", {}, Calling(bar, &NavigationBar::BackButtonPressed));
           Place(bar.backButton, Anchor::MiddleLeft, {8, 0}, Vec2{44});
           bar.backButton->targetGraphic = AddIcon(bar.backButton, nullptr, 20);
           // The ring marks the first screen, where the button closes the whole stack, and the
           // arrow marks the screens above it. Tests tell the two apart through BackIcon.
           bar.closeButtonSprite = ring;
           bar.backButtonSprite = backArrow;
           stack.navigationBar = bar;
         }});
    navigation = root.Require<NavigationViewController>();
  }

  // The data is set before the screen is pushed, so the table has its rows when the slide begins.
  // The returned Ref turns false once the screen has been popped and destroyed.
  Ref<TableViewController> Push(const std::string& name, std::vector<CategoryData> categories) {
    auto& controller =
        Instantiate<TableViewController>({name, [](SceneObject& root) {
                                            auto& own = root.Add<TableViewController>();
                                            own.m_tableView = makeTable(root);
                                            own.tableViewCellPrefab = {"Cell", assembleCell};
                                            own.categoryHeadingCellPrefab = {"Heading", assembleHeading};
                                            own.scrollingIndicator =
                                                root.GetInChildren<Scrollbar>()->sceneObject();
                                          }});
    controller.setDataModel({name, std::move(categories)});
    navigation->PushView(controller.sceneObject());
    return controller;
  }
  // Steps once after the push, so that the first cells are built when it returns.
  TableView& PushRows(Rows& rows) {
    auto& table = Instantiate<TableView>({"Rows", makeTable});
    table.setDataSource(rows);
    navigation->PushView(table.sceneObject());
    engine.Step();
    return table;
  }

  Vec2 PixelOf(Node node) const { return engine.device.hardware.ScreenToPicture(node.rect().worldCenter()); }
  // The pointer is held for three frames before it moves and two frames after, so the press, the
  // drag and the release are seen in separate frames.
  void Drag(Vec2 from, Vec2 by) {
    auto& hardware = engine.device.hardware;
    hardware.MovePointer(from);
    hardware.SetPressed(true);
    engine.Step(3);
    hardware.MovePointer(from + by);
    engine.Step(2);
    hardware.SetPressed(false);
    engine.Step(2);
  }
  // A tap is a drag over no distance, aimed at the centre of the node.
  void Tap(Node node) { Drag(PixelOf(node), {}); }
  bool Shows(std::string_view text) {
    return std::ranges::any_of(engine.runtime.Redraw(true).texts(),
                               [&](auto& shown) { return shown.text == text; });
  }
  Icon BackIcon() const {
    return navigation->navigationBar->backButton->targetGraphic->sceneObject().Require<Image>().icon;
  }
  // How far below the top of the view each built row is shown, less how far it should be.
  static float WorstMisplacement(TableView& table) {
    // Measures from the view's top edge to the cell's bottom edge, which is what GetScrollYForRow
    // gives when its flag is false. Row 1 of the 50 high rows ends at 60 + 50 = 110 while the
    // table is unscrolled. With no cells built the result is 0.
    float worst = 0;
    for (const auto& [row, cell] : table.visibleCells()) {
      const float shown = table.rectTransform().worldCorners()[1].y - Node{cell}.rect().worldCorners()[0].y;
      worst = std::max(worst, std::abs(shown - (table.GetScrollYForRow(row, false) - table.scrollY())));
    }
    return worst;
  }

  Testing::TestEngine engine;
  Ref<NavigationViewController> navigation;
};

TEST_F(Tables, AreScrolledClickedPushedAndPoppedByPointer) {
  bool sound = true;
  int quality = 2;
  Ref<TableViewController> details;
  const auto openDetails = [&] { details = Push("Details", {{"Nothing here", {}}}); };
  const Ref settings =
      Push("Settings", {{"General",
                         {make_shared<CellDataSwitch>(
                              "Sound", "Icons/Ring", [&](bool on) { sound = on; }, [&] { return sound; }),
                          make_shared<CellDataMultiToggle>(
                              "Quality", "", std::vector<std::string>{"Off", "Low", "High"},
                              [&](int state) { quality = state; }, [&] { return quality; }),
                          make_shared<CellDataDisclosureIndicator>("Help", "Icons/Ring", nullptr)}},
                        {"Empty", {}},
                        {"More",
                         {make_shared<PlainCell>("One"), make_shared<PlainCell>("Two"),
                          make_shared<CellDataDisclosureIndicator>("About", "", openDetails)}}});
  TableView& table = *settings->tableView();
  engine.Step();
  // Three headings count as rows along with the six entries: General is 0, its entries 1 to 3,
  // Empty 4, More 5 and its entries 6 to 8. Row 9 is therefore the first that doesn't exist.
  EXPECT_EQ(settings->GetNumberOfRowsForTableView(table), 9);
  EXPECT_THROW(settings->GetCellForRowInTableView(table, 9), IndexOutOfRangeError);
  EXPECT_EQ(table.GetCellAtRow(0)->name() + ", " + table.GetCellAtRow(1)->name(), "CategoryCell 0, Cell 1");
  // High is entry 2 of the toggle's states. About starts at 456, well below a view of 300, so it
  // isn't drawn yet.
  EXPECT_TRUE(Shows("Settings") && Shows("High") && !Shows("About") && BackIcon() == ring);

  Tap(table.GetCellAtRow(1));
  EXPECT_FALSE(sound);
  // A tap on the toggle inside the row must flip the value once. If it also counted as a click on
  // the row, the two flips would cancel out and sound would stay off.
  Tap(*table.GetCellAtRow(1)->sceneObject().GetInChildren<Toggle>());
  EXPECT_TRUE(sound);
  // Moves on from the last state, so it wraps round to 0.
  Tap(*table.GetCellAtRow(2)->sceneObject().GetInChildren<Controls::MultiToggle>());
  EXPECT_TRUE(quality == 0 && Shows("Off"));

  // A drag that starts and ends on the same cell does not click it. The cell slides under the bar, where it
  // is neither seen nor hit.
  const Vec2 underTheBar = PixelOf(table) - Vec2{-60, 160};
  const Color bar = engine.Photograph().At(int(underTheBar.x), int(underTheBar.y));
  Drag(PixelOf(table.GetCellAtRow(1)), {0, -70});
  EXPECT_NEAR(table.scrollY(), 70, 0.01);
  EXPECT_LT(WorstMisplacement(table), 0.01f);
  EXPECT_EQ(engine.Photograph().At(int(underTheBar.x), int(underTheBar.y)), bar);
  Drag(underTheBar, {});
  // Covers both the drag and the tap on the hidden part: either one would have switched the sound
  // off had it clicked the cell.
  EXPECT_TRUE(sound);

  // Pulls the handle further than its track allows, so the table must stop at its limit. That also
  // brings row 8 into view for the next tap.
  Drag(PixelOf(table.sceneObject().GetInChildren<Scrollbar>()->handleRect), {0, 250});
  EXPECT_EQ(table.scrollY(), table.scrollableHeight());
  Tap(table.GetCellAtRow(8));
  const Image& indicator = settings->scrollingIndicator->Require<Image>();
  const Image& handle =
      settings->scrollingIndicator->Require<Scrollbar>().handleRect->sceneObject().Require<Image>();
  // Still in the middle of the slide: both screens are drawn and the scroll indicator is hidden
  // until the slide is over.
  engine.Step(4);
  EXPECT_TRUE(Shows("About") && Shows("Nothing here") && !indicator.enabled() && !handle.enabled());
  engine.RunFor(0.3f);
  // Once the slide has ended, the covered screen is inactive, not merely out of sight.
  EXPECT_TRUE(Shows("Details") && !settings->sceneObject().activeSelf() && BackIcon() == backArrow);
  EXPECT_EQ(PixelOf(details), PixelOf(navigation->navigationView));
  EXPECT_EQ(details->sceneObject().Require<CanvasGroup>().alpha, 1);  // Not a frame short of opaque.

  Tap(navigation->navigationBar->backButton);
  engine.RunFor(0.3f);
  // About is still shown, so the first screen kept its scroll position while it was covered, and
  // the screen above it was destroyed.
  EXPECT_TRUE(!details && Shows("Settings") && Shows("About") && indicator.enabled() && handle.enabled() &&
              BackIcon() == ring);
  EXPECT_EQ(PixelOf(settings), PixelOf(navigation->navigationView));
  EXPECT_EQ(settings->sceneObject().Require<CanvasGroup>().alpha, 1);
  // Frames in which nothing changes must not allocate memory.
  EXPECT_EQ(Testing::AllocationsDuring([&] { engine.Step(5); }), 0);
  Tap(navigation->navigationBar->backButton);
  // On the first screen there is nothing to go back to, so the same button closes the whole stack.
  EXPECT_FALSE(navigation);
}

TEST_F(Tables, GoingBackDuringASlideLeavesTheFirstScreenInPlace) {
  const Ref first = Push("First", {{"Start", {}}});
  // The first screen can't be popped, and the attempt must leave it in place for the rest of the
  // test.
  EXPECT_THROW(navigation->PopView(), InvalidOperationError);
  const Ref second = Push("Second", {});
  engine.Step(4);
  EXPECT_EQ(BackIcon(), &backArrow);
  // The slide runs in game time, so stopping that must hold the screen exactly where it is.
  Time::setTimeScale(0);
  const Vec2 halted = PixelOf(second);
  engine.RunFor(1);
  EXPECT_EQ(PixelOf(second), halted);

  Time::setTimeScale(1);
  // Going back while the push is still sliding must take the second screen away and bring the
  // first one to the middle, not leave it partway.
  navigation->GoBack();
  engine.RunFor(1);
  EXPECT_TRUE(Shows("Start") && !second);
  EXPECT_EQ(PixelOf(first), PixelOf(navigation->navigationView));
}

TEST_F(Tables, HiddenDuringASlideJumpToItsEnd) {
  const Ref first = Push("First", {});
  const Ref second = Push("Second", {});
  navigation->GoBack();
  engine.Step(3);
  // Three frames into the slide back, the stack is hidden and shown again. The slide must count as
  // finished: the second screen is gone, and the first is opaque and centred.
  navigation->sceneObject().SetActive(false);
  navigation->sceneObject().SetActive(true);
  engine.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(first->sceneObject().Require<CanvasGroup>().alpha, 1);
  EXPECT_EQ(PixelOf(first), PixelOf(navigation->navigationView));
}

TEST_F(Tables, OfAHundredThousandRowsMakeOnlyTheCellsInView) {
  auto& rows = SceneObject::Create("Source").Add<Rows>();
  TableView& table = PushRows(rows);
  EXPECT_TRUE(table.isEmpty());
  // The source is never told to reload. An empty table has to notice its new rows in the next
  // step.
  rows.count = 100'000;
  engine.Step();
  // Rows start 60 apart, so row 5 starts at 300, exactly at the lower edge of the view, and still
  // counts as visible. The range therefore starts at 0 and holds six rows.
  EXPECT_EQ(table.visibleRowRangeInt(), (RowRange{0, 6}));

  std::vector<std::pair<int, bool>> changes;
  table.onCellVisibilityChanged.Add([&](int row, bool visible) { changes.emplace_back(row, visible); });
  table.setScrollY(60);
  engine.Step();
  // Scrolled by 60, the view covers 60 to 360. Row 0 ended at 50 and leaves, while row 6 starts at
  // 360 and enters.
  EXPECT_THAT(changes, ElementsAre(std::pair{0, false}, std::pair{6, true}));

  for (const float y : {3e6f, 3e6f - 100, 3e6f + 35, 9e6f, -5.0f}) {
    table.setScrollY(y);
    EXPECT_EQ(table.scrollY(), Clamp(y, 0, 5'999'930));
    engine.Step();
    EXPECT_EQ(table.scrollY(), Clamp(y, 0, table.scrollableHeight()));
    // Around 3,000,000 neighbouring floats are 0.25 apart, so the tolerance is wider here than in
    // the short tables.
    EXPECT_LT(WorstMisplacement(table), 1) << y;
  }
  // Six cells were enough for all the jumps: those that leave the view are parked and used again.
  EXPECT_EQ(rows.made, 6);
  EXPECT_THROW(table.GetScrollYForRow(100'000, true), IndexOutOfRangeError);
  EXPECT_THROW(RangeExtensions::Last({}), InvalidOperationError);
}

TEST_F(Tables, FollowChangesOfHeightAndLength) {
  auto& rows = SceneObject::Create("Source").Add<Rows>();
  rows.count = 100;
  rows.kind = "";
  TableView& table = PushRows(rows);
  // Held to find out whether the cell is destroyed once its row has been pushed out of view.
  const Ref last = table.GetCellAtRow(5);
  rows.tallRow = 1;
  table.NotifyCellDimensionsChanged(1);
  engine.Step();
  // Row 1 now runs from 60 to 230, row 2 from 240 to 290, and row 3 starts at 300, on the edge,
  // which makes four rows.
  EXPECT_EQ(table.visibleRowRangeInt(), (RowRange{0, 4}));
  // A hundred rows of 50 with 99 gaps of 10 make 5990. The tall row adds 170 - 50 = 120, and the
  // view takes away 300.
  EXPECT_EQ(table.scrollableHeight(), 5990 + 120 - 300);
  EXPECT_FALSE(last);
  table.setScrollY(2000);
  engine.Step();
  EXPECT_LT(WorstMisplacement(table), 0.01f);

  // The table was scrolled to 2000, far past the end of two rows, so the reload must also bring
  // the view back to where there are rows.
  rows.count = 2;
  table.ReloadData();
  engine.Step();
  EXPECT_EQ(table.visibleRowRangeInt(), (RowRange{0, 2}));
  EXPECT_LT(WorstMisplacement(table), 0.01f);

  rows.count = 0;
  table.ReloadData();
  // No reload follows this change. The table was reloaded as empty and must pick up its one row in
  // the next step.
  rows.count = 1;
  engine.Step();
  EXPECT_EQ(table.visibleRowRangeInt(), (RowRange{0, 1}));
}

TEST_F(Tables, ARecycledCellKeepsNothingOfItsLastUse) {
  auto& cell = Instantiate<TableViewCell>({"Cell", assembleCell});
  int flips = 0;
  // The same cell is built again below from plain data, as happens when a parked cell is reused.
  // The switch's callback, control and icon must all be gone by then.
  cell.BuildCellFromData(CellDataSwitch{"Sound", "Icons/Ring", [&](bool) { ++flips; }, {}});
  EXPECT_TRUE(cell.image->enabled());
  cell.mbInteractable = false;
  cell.BuildCellFromData(PlainCell{"Plain"});
  // Called directly instead of through the button, so flips would count if the old switch's
  // callback could still be reached.
  cell.OnClick();
  engine.Step();
  EXPECT_EQ(flips, 0);
  EXPECT_EQ(cell.sceneObject().GetInChildren<Controls::Control>(), nullptr);
  EXPECT_FALSE(cell.image->enabled() || cell.button->interactable());
  EXPECT_EQ(cell.heading->color(), Colors::Grey);
  // The data claims to be a switch but is not of that class, so the cast fails. The check after
  // the step shows that the failed build leaves no control behind.
  EXPECT_THROW(cell.BuildCellFromData(PlainCell("Liar", CellData::Types::Switch)), InvalidCastError);
  engine.Step();
  EXPECT_THAT(SceneObject::FindComponents<Controls::Control>(), testing::IsEmpty());

  // A template may leave out the control's place, and a table its scroll indicator.
  cell.controlRectTransform = nullptr;
  cell.BuildCellFromData(CellDataMultiToggle{"Quality", "", std::vector<std::string>{"Off", "On"}, [](int) {},
                                             [] { return 1; }});
  const Ref toggle = cell.sceneObject().GetInChildren<Controls::MultiToggle>();
  ASSERT_TRUE(toggle);
  // The toggle has the states 0 and 1. Refusing 2 must leave it at 1 as it was.
  EXPECT_THROW(toggle->setState(2), IndexOutOfRangeError);
  EXPECT_EQ(toggle->state(), 1);
  auto& bare = SceneObject::Create("Bare").Add<TableViewController>();
  // The controller has no scroll indicator, so both transition calls must pass without one to hide
  // or show.
  bare.ShouldStartTransition();
  bare.ShouldEndTransition();
}

}  // namespace
