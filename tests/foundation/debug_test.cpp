/*
 * Checks the drawing and logging helpers meant for the editor by stepping a test engine and then
 * looking at the lines, texts, pixels and log entries they leave behind. The fixture marks the
 * device as an editor and puts a camera five units in front of the origin. Marks drawn for the
 * running scene are read from one list and marks for the selection from another, and tests tell
 * them apart by colour. A step or redraw has to come between a change and the check of its marks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "foundation/debug/debug_bounds.h"
#include "foundation/debug/debug_distance.h"
#include "foundation/debug/debug_drawing.h"
#include "foundation/debug/debug_logging.h"
#include "foundation/debug/debug_mesh_helper.h"
#include "foundation/debug/debug_utils.h"
#include "support/test_engine.h"

namespace {

using namespace Common;
using Editor::debugLines;
using Editor::overlayLines;

long count(std::span<const Editor::Line> lines, Color color) {
  return std::ranges::count(lines, color, &Editor::Line::color);
}

struct InTheEditor : testing::Test {
  InTheEditor() {
    engine.device.isEditor = true;
    eye.Add<Camera>().transform().setPosition({0, 0, -5});
    engine.Step();
  }

  // Members are built in the order they are declared, so the engine exists before the two objects
  // are created and outlives them.
  Testing::TestEngine engine;
  SceneObject& eye = SceneObject::Create("Eye");
  SceneObject& thing = SceneObject::Create("Thing");
};

TEST_F(InTheEditor, ADistanceIsDrawnAndLabelledButNotOnADevice) {
  auto& ruler = thing.Add<DebugDistance>();
  engine.Step();
  // Without a target the ruler draws nothing.
  EXPECT_TRUE(engine.runtime.Redraw(true).batches().empty());

  thing.transform().setPosition({-1, 0, 0});
  ruler.distanceTarget = thing.AddChild("Target").transform();
  ruler.distanceTarget->setPosition({1, 0, 0});
  engine.Step(2);
  EXPECT_EQ(debugLines().size(), 1);
  const auto texts = engine.runtime.Redraw(true).texts();
  ASSERT_EQ(texts.size(), 1);
  EXPECT_EQ(texts[0].text, "2");
  // Corners 0 and 2 are opposite, so their mean is the middle of the label. It should sit 16 units
  // along y from the screen's centre, clear of the line.
  EXPECT_LT(
      Length(Vec2{texts[0].corners[0] + texts[0].corners[2]} / 2.0f - Screen::size() / 2.0f - Vec2{0, 16}),
      3);
  const Picture picture = engine.Photograph();
  // The line passes through the centre of the picture: 50 pixels along it is red, and 3 rows off
  // it is already background.
  EXPECT_EQ(picture.At(picture.width / 2 + 50, picture.height / 2), Colors::Red);
  EXPECT_EQ(picture.At(picture.width / 2 + 50, picture.height / 2 + 3), Colors::Black);

  engine.device.isEditor = false;
  engine.Step();
  EXPECT_TRUE(engine.runtime.drawList().batches().empty());
}

TEST_F(InTheEditor, QueuedMarksShowOnceAndPointsNeedACamera) {
  // Queues one line and one point, steps once and returns how many green and blue lines were
  // drawn.
  const auto show = [&] {
    DebugDrawing::AddLine({}, kvUp, Colors::Green);
    DebugDrawing::AddPoint({}, 1, Colors::Blue);
    engine.Step();
    return std::pair{count(debugLines(), Colors::Green), count(debugLines(), Colors::Blue)};
  };
  auto& blind = thing.Add<DebugDrawing>();
  // An object without a camera draws the queued line but not the point. With a camera the point
  // appears as three lines.
  EXPECT_EQ(show(), std::pair(1L, 0L));
  blind.setEnabled(false);
  eye.Add<DebugDrawing>();
  EXPECT_EQ(show(), std::pair(1L, 3L));
  // Nothing was queued for this step, so the marks of the previous one must be gone.
  engine.Step();
  EXPECT_TRUE(debugLines().empty());
}

TEST_F(InTheEditor, MarksDoNotPileUpOutsideIt) {
  eye.Add<DebugDrawing>();
  engine.device.isEditor = false;
  engine.Step();
  // Marks added outside the editor are dropped at once or by the next step; were they kept, they
  // would show up when the flag is set again.
  DebugDrawing::AddLine({}, kvUp, Colors::Green);
  DebugDrawing::AddPoint({}, 1, Colors::Blue);
  engine.device.isEditor = true;
  engine.Step();
  EXPECT_TRUE(debugLines().empty());
}

TEST_F(InTheEditor, BoxesShowWhileSelectedAndOnlyForTheirFrame) {
  auto& boxes = thing.Add<DebugBounds>();
  // With no box queued there is no last colour to set.
  EXPECT_THROW(boxes.SetLastColor(Colors::Blue), ArgumentOutOfRangeError);
  // The second vector holds half sizes, which is why edges measure 2. With its negative y the box
  // is expected in red rather than the given green; the other takes blue from SetLastColor.
  boxes.AddBoundsToDraw({{}, {1, -1, 1}}, Colors::Green);
  boxes.AddBoundsToDraw({{}, {1, 1, 1}});
  boxes.SetLastColor(Colors::Blue);
  engine.runtime.Redraw(false);
  EXPECT_TRUE(overlayLines().empty());
  Editor::Select(thing);
  engine.runtime.Redraw(false);
  EXPECT_EQ(count(overlayLines(), Colors::Red), 12);
  EXPECT_EQ(count(overlayLines(), Colors::Blue), 12);
  for (const Editor::Line& edge : overlayLines()) EXPECT_EQ(Length(edge.end - edge.start), 2);
  engine.Step();
  EXPECT_TRUE(overlayLines().empty());
}

TEST_F(InTheEditor, AMeshShowsWhatFacesTheCameraAndNoMeshShowsNothing) {
  auto& helper = thing.Add<DebugMeshHelper>();
  helper.drawOnlyWhenSelected = false;
  engine.Step(2);
  EXPECT_TRUE(debugLines().empty());

  thing.Add<MeshFilter>(Primitives::Square());
  engine.Step();
  // Each of the square's four vertices is marked by three red lines, and each of its two triangles
  // by three grey edges. Turned by 180 degrees the triangles face away and lose their edges.
  EXPECT_EQ(count(debugLines(), Colors::Red), 4 * 3);
  EXPECT_EQ(count(debugLines(), Colors::Grey), 2 * 3);
  thing.transform().Rotate({0, 180, 0});
  engine.Step();
  EXPECT_EQ(count(debugLines(), Colors::Grey), 0);
}

TEST_F(InTheEditor, AMeshShowsTheDirectionsOfAShareOfItsVertices) {
  thing.Add<MeshFilter>(Mesh::Create(
      {std::vector(100, Vec3{}), std::vector(100, -kvForward), std::vector(100, Vec4{1, 0, 0, -1})}));
  auto& helper = thing.Add<DebugMeshHelper>();
  helper.showVertices = false;
  helper.showNormals = helper.showTangents = helper.showBiTangents = true;
  Editor::Select(thing);
  // With 100 vertices a share of 0.1 shows 9 and a full share 99, one less than the plain product.
  // Shares above 1 add nothing.
  for (const auto& [share, shown] : {std::pair{0.0f, 0}, {0.1f, 9}, {1.0f, 99}, {2.0f, 99}}) {
    helper.drawVerticesPercentage = share;
    engine.Step();
    for (const Color color : {Colors::Red, Colors::Green, Colors::Yellow})
      EXPECT_EQ(count(overlayLines(), color), shown);
  }
  // The last line is a bitangent: normal (0, 0, -1) cross tangent (1, 0, 0) is (0, -1, 0), and the
  // tangent's w of -1 flips it upwards. Lines are 0.1 long.
  EXPECT_EQ(overlayLines().back().end, Vec3(0, 0.1f, 0));
}

TEST_F(InTheEditor, LoggingKeepsTheLatestPositionsOrWritesThem) {
  auto& logging = thing.Add<DebugLogging>();
  logging.logPosition = true;
  logging.logRotation = false;
  for (int i = 1; i <= 300; ++i) {
    thing.transform().setPosition({i, 0, 0});
    engine.Step();
  }
  // Only the last 256 of 300 positions remain, so the oldest is 300 - 256 + 1 = 45.
  ASSERT_EQ(logging.logOutput().size(), 256);
  EXPECT_EQ(logging.logOutput().front().x, 45);

  const Testing::LogCapture log;
  logging.logToConsole = logging.logRotation = true;
  logging.local = logging.eulerAnglesInConsole = false;
  engine.Step();
  // A true condition writes nothing; a false one both logs its message and throws.
  DebugUtils::Assert(true, "fine");
  EXPECT_THROW(DebugUtils::Assert(false, "broken"), Error);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"World position = (300.0, 0.0, 0.0)",
                                                 "World rotation = (0.0, 0.0, 0.0, 1.0)", "broken"}));
}

}  // namespace
