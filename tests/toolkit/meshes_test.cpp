/*
 * Checks the generated meshes by their geometry rather than by stored copies: the triangles are
 * summed up into area, volume and open edges, and compared with the formulas for ideal shapes.
 * Further tests follow the components that rebuild their mesh after a change, and the last groups
 * photograph a circle drawn with lines and check tangents and texture cells. Meshes mostly come
 * straight from a builder class, so an engine is started just where components or pictures are
 * needed.
 */
#include <gmock/gmock.h>

#include <array>
#include <map>
#include <set>

#include "engine/render/camera.h"
#include "support/test_engine.h"
#include "toolkit/meshes/line_circle.h"
#include "toolkit/meshes/line_custom.h"
#include "toolkit/meshes/line_mesh.h"
#include "toolkit/meshes/line_mesh_renderer.h"
#include "toolkit/meshes/quad_mesh.h"
#include "toolkit/meshes/quad_sphere_mesh.h"
#include "toolkit/meshes/quad_sphere_mesh_improved.h"
#include "toolkit/meshes/ring.h"
#include "toolkit/meshes/ring_mesh.h"
#include "toolkit/meshes/sphere.h"
#include "toolkit/meshes/spherical_harmonic_sphere.h"
#include "toolkit/meshes/tangents.h"
#include "toolkit/meshes/texture_sheet.h"
#include "toolkit/meshes/torus.h"
#include "toolkit/meshes/torus_mesh.h"

namespace Common::Meshes {
namespace {

using enum FaceDirection;
using enum MeshAxis;
using testing::ElementsAre;
using Testing::TestEngine;

// What measure finds in a mesh. The normals are counted per triangle corner, so a vertex shared by
// several triangles can count several times.
struct Measures {
  float area = 0;
  float volume = 0;   // Positive when the faces point outward.
  int openEdges = 0;  // Those that no other triangle runs along the other way.
  int normalsOnTheBack = 0;
};

// Goes through the triangles once. Area and volume are plain sums, while open edges are found by
// letting opposite directions along the same edge cancel out.
Measures measure(const MeshPtr& mesh) {
  const MeshData& data = mesh->data();
  // Vertices on a seam count as one.
  std::vector<size_t> welded;
  // Each vertex is replaced by the first one at its place. Without this, the doubled vertices of a
  // texture seam would look like a gap.
  for (const Vec3 vertex : data.vertices) {
    const auto same =
        std::ranges::find_if(data.vertices, [&](Vec3 v) { return Distance(v, vertex) < 1e-4f; });
    welded.push_back(size_t(same - data.vertices.begin()));
  }
  Measures measures;
  std::map<std::pair<size_t, size_t>, int> edges;
  for (size_t first = 0; first < data.triangles.size(); first += 3) {
    // The remainder wraps round, so index(3) is the first corner again and closes the triangle.
    const auto index = [&](size_t k) { return size_t(data.triangles[first + k % 3]); };
    const Vec3 a = data.vertices.at(index(0)), b = data.vertices.at(index(1)), c = data.vertices.at(index(2));
    const Vec3 front = Cross(b - a, c - a);
    measures.area += Length(front) / 2;
    // The signed volume of the tetrahedron between the triangle and the origin. Over a closed
    // surface these add up to the volume inside, wherever the origin lies.
    measures.volume += Dot(a, front) / 6;
    for (size_t k = 0; k < 3; ++k) {
      const size_t from = welded[index(k)], to = welded[index(k + 1)];
      // An edge run from a lower to a higher index adds 1, the other way takes 1 off. Two
      // neighbours with the same winding leave 0. Edges that shrink to a point, as at a pole, are
      // skipped.
      if (from != to) edges[std::minmax(from, to)] += from < to ? 1 : -1;
      // The small tolerance lets triangles without area pass, whose front is next to zero.
      if (Dot(front, data.normals.at(index(k))) < -1e-6f) ++measures.normalsOnTheBack;
    }
  }
  for (const auto& [edge, balance] : edges) measures.openEdges += std::abs(balance);
  return measures;
}

MATCHER_P(IsAt, expected, "") { return Distance(arg, expected) < 1e-4f; }

TEST(Meshes, SolidsAreClosedFaceOutwardAndHoldTheirVolume) {
  constexpr float kfBall = 4 * kfPi / 3;
  // The expected volumes come from formulas. The slice reaches from height -0.5 to 0.5 of a unit
  // ball: pi * (1 - 1/12) = 11/12 pi. The torus holds 2 * pi² * 3 * 1². The coarse quad sphere is
  // a cube with its corners on the unit sphere, with sides of 2 / sqrt(3).
  const std::tuple<const char*, MeshPtr, float> solids[] = {
      {"sphere", SphereMesh(2, 48, 32, false, PositiveZ, Front).mesh(), 8 * kfBall},
      {"dome", SphereMesh(1, 48, 16, {0, 90}, true, PositiveX, Front).mesh(), kfBall / 2},
      {"slice", SphereMesh(1, 48, 16, {60, 120}, true, PositiveY, Front).mesh(), kfPi * 11 / 12},
      {"torus", TorusMesh(3, 1, 48, 40, NegativeZ, Front).mesh(), 6 * kfPi * kfPi},
      {"coarse quad sphere", QuadSphereMesh(2, 2).mesh(), 8 / std::sqrt(27.0f)},
      {"fine quad sphere", QuadSphereMesh(2, 17).mesh(), kfBall},
      {"harmonic sphere", SphericalHarmonicSphereMesh(40).mesh(), 64 * kfBall},
  };
  for (const auto& [name, mesh, volume] : solids) {
    const Measures measures = measure(mesh);
    EXPECT_EQ(measures.openEdges, 0) << name;
    // Comparing the ratio gives small and large solids the same tolerance of one percent.
    EXPECT_NEAR(measures.volume / volume, 1, 0.01) << name;
    // A cap shares its rim with the curved part, normals and all.
    if (std::string_view(name) != "slice") {
      EXPECT_EQ(measures.normalsOnTheBack, 0) << name;
    }
  }
  // The direction (0.5, sqrt(0.75), 0) has length 1, so 3.5 is the radius found at these angles.
  EXPECT_THAT(SphericalHarmonicSphereMesh(1, {1, 1, 0, 0, 0, 0, 1, 2}).eval(0, kfPi / 6),
              IsAt(Vec3(0.5f, std::sqrt(0.75f), 0) * 3.5f));
  // A lattice of 5 x 5 x 5 points without its inner 3 x 3 x 3 leaves 98 on the surface, so the
  // faces share the vertices along their edges.
  EXPECT_EQ(QuadSphereMesh(1, 5).mesh()->data().vertices.size(), 5u * 5 * 5 - 3 * 3 * 3);
  // Each ring has one vertex more than it has sides, for the seam of the texture; poles are single vertices.
  const auto counts = [](const MeshPtr& mesh) {
    return std::pair{mesh->data().vertices.size(), mesh->data().triangles.size() / 3};
  };
  // Two poles and two rings of 4 + 1 vertices make 12. The triangles are 4 at each pole and 8
  // between the rings.
  EXPECT_EQ(counts(SphereMesh(1, 4, 3, false, PositiveY, Front).mesh()), std::pair(12UL, 16UL));
  EXPECT_EQ(counts(SphereMesh(1, 4, 2, false, PositiveY, Front).mesh()), std::pair(6UL, 4UL));
  // The torus repeats its first ring as well: 5 x 5 = 25 vertices for 4 x 4 quads of two
  // triangles.
  EXPECT_EQ(counts(TorusMesh(0.75f, 0.25f, 4, 4, PositiveY, Front).mesh()), std::pair(25UL, 32UL));
  EXPECT_EQ(counts(QuadSphereMesh(1, 3).mesh()), std::pair(26UL, 48UL));
  EXPECT_THROW(QuadSphereMesh(1, 1), ArgumentOutOfRangeError);
  // An edge read backwards counts from its own end, whichever other edges the border has.
  QuadSphereMesh::Border rightOnly({}, {}, {}, {7, 8, 9});
  rightOnly.SetDirection(QuadSphereMesh::Edge::Right, -1);
  EXPECT_EQ(rightOnly.GetVertexIndex(QuadSphereMesh::Edge::Right, 0), 9);
}

TEST(Meshes, TheBuilderTurnsFlipsAndDoubles) {
  const Measures front = measure(TorusMesh(3, 1, 8, 8, PositiveY, Front).mesh());
  // Back reverses the winding and with it the sign of the volume. Both draws each side, hence
  // twice the area.
  EXPECT_NEAR(measure(TorusMesh(3, 1, 8, 8, PositiveY, Back).mesh()).volume, -front.volume, 1e-3);
  EXPECT_NEAR(measure(TorusMesh(3, 1, 8, 8, PositiveY, Both).mesh()).area, 2 * front.area, 1e-2);
  // A dome without its cap stays open along the rim, with one edge for each of its 12 sides.
  EXPECT_EQ(measure(SphereMesh(1, 12, 6, {0, 90}, false, PositiveY, Front).mesh()).openEdges, 12);

  MeshBuilder builder(PositiveZ, Front);
  // Up is (0, 1, 0) and turns into forward (0, 0, 1). The tangent and the colour go through the
  // same turn, so the colour ends up blue, while the tangent's sign of -1 is kept.
  builder.AddVertex(Vertex(kvUp, {}, kvUp, {kvUp, -1}, kvUp));
  builder.Build(true);
  const MeshData& data = builder.mesh()->data();
  EXPECT_THAT(data.vertices, ElementsAre(IsAt(kvForward)));
  EXPECT_LT(glm::distance(data.tangents[0], Vec4(kvForward, -1)), 1e-4f);
  EXPECT_NEAR(data.colors[0].b, 1, 1e-4);
  // A builder serves for one mesh; building again is refused.
  EXPECT_THROW(builder.Build(true), InvalidOperationError);
}

TEST(Meshes, TheLoneQuadSphereFaceCoversASixthOfTheSphereAndOfTheTexture) {
  const MeshPtr face = QuadSphereMeshImproved(2, 16, true).mesh();
  // A size of 2 means a radius of 1, so a sixth of the surface is 4 pi / 6, about 2.09.
  EXPECT_NEAR(measure(face).area, 4 * kfPi / 6, 0.01);
  EXPECT_EQ(measure(face).normalsOnTheBack, 0);
  for (size_t i = 0; i < face->data().vertices.size(); ++i) {
    EXPECT_NEAR(Dot(face->data().tangents[i], face->data().normals[i]), 0, 1e-5);
    // The face takes u from 0 to 1/6, which is 1/12 to either side of 1/12. The extra thousandth
    // allows for rounding.
    EXPECT_NEAR(face->data().uv[i].x, 1.0 / 12, 1.001 / 12);
  }
  EXPECT_THAT(QuadSphereMeshImproved(2, 1, false).mesh()->data().normals, testing::Each(IsAt(-kvRight)));
  // Neighbouring quads meet at the very same corners, so that no crack shows between them: a grid of
  // six by six quads has 7 x 7 places.
  const MeshPtr grid = QuadSphereMeshImproved(2, 6, false).mesh();
  // The set compares the numbers exactly, so two corners that differ in the last digit would count
  // as two places.
  std::set<std::array<float, 3>> places;
  for (const Vec3 corner : grid->data().vertices) {
    places.insert({corner.x, corner.y, corner.z});
  }
  EXPECT_EQ(places.size(), 49U);
}

TEST(Meshes, RingsCoverTheirSweepAndFaceTheirAxis) {
  // Inner vertices have even numbers and outer ones odd. The last four-cornered piece goes back to
  // vertices 0 and 1, as a ring without texture needs no doubled seam here.
  EXPECT_THAT(RingMesh(1, 2, 4, false, PositiveY).mesh()->data().triangles,
              ElementsAre(3, 2, 1, 2, 0, 1, 5, 4, 3, 4, 2, 3, 7, 6, 5, 6, 4, 5, 1, 0, 7, 0, 6, 7));
  // A sweep of 180 degrees from -90 covers the half with negative x, which the bounds confirm.
  // With an inner radius of 0 its area is pi / 2.
  const MeshPtr leftHalf = RingMesh(0, 1, 64, false, NegativeZ, {}, {}, -90, 180).mesh();
  EXPECT_NEAR(measure(leftHalf).area, kfPi / 2, 0.01);
  EXPECT_EQ(measure(leftHalf).normalsOnTheBack, 0);
  EXPECT_THAT(leftHalf->data().normals, testing::Each(IsAt(-kvForward)));
  EXPECT_NEAR(leftHalf->bounds().max().x, 0, 1e-4);
  // A single spoke has no band to draw, but its edge is a real place.
  const MeshPtr spokeMesh = RingMesh(1, 2, 1, false, PositiveY, {}, {}, 0, 90).mesh();
  const MeshData& spoke = spokeMesh->data();
  EXPECT_THAT(spoke.vertices, ElementsAre(IsAt(-kvRight), IsAt(-2.0f * kvRight)));
  EXPECT_THAT(spoke.uv, ElementsAre(Vec2(1, 0), Vec2(0, 0)));
  EXPECT_THAT(spoke.triangles, testing::IsEmpty());
}

TEST(Meshes, ADynamicRingIsResizedOnBothSidesAndDrawnInPart) {
  RingMesh ring(1, 2, 128, true, NegativeZ, {}, {}, 0, 360, true);
  ring.SetRingSize(2, 3, true);
  // One side covers pi * (3² - 2²) = 5 pi, and both sides are in the mesh.
  EXPECT_NEAR(measure(ring.mesh()).area, 2 * 5 * kfPi, 0.02);
  EXPECT_EQ(measure(ring.mesh()).normalsOnTheBack, 0);
  EXPECT_THAT(ring.mesh()->bounds().extents, IsAt(Vec3(3, 3, 0)));

  // The two sides have 128 segments each, together 256. Of these 0.251 * 256 = 64.3 is cut to 64
  // whole ones, and the refused 1.5 leaves that number as it was.
  ring.SetRingDrawFraction(0.251f);
  EXPECT_THROW(ring.SetRingDrawFraction(1.5f), ArgumentOutOfRangeError);
  EXPECT_EQ(ring.mesh()->data().triangles.size(), 64u * 6);
  ring.SetRingDrawAll();
  EXPECT_EQ(ring.mesh()->data().triangles.size(), 256u * 6);
  EXPECT_THROW(RingMesh(1, 2, 4, false, PositiveY).SetRingDrawFraction(0.5f), InvalidOperationError);
}

// Takes a new shape through valid and invalid settings. A rebuild is recognised by the filter
// holding a different mesh after a step. The count is passed as a pointer to a member, since each
// shape has its own name for it.
template <class Shape>
void expectRebuiltOnlyByAValidChange(TestEngine& engine, int Shape::*count, void (*makeValid)(Shape&)) {
  Shape& shape = SceneObject::Create("Shape").Add<Shape>();
  const auto rebuilds = [&] {
    const MeshPtr before = shape.sceneObject().template Require<MeshFilter>().sharedMesh();
    engine.Step();
    return shape.sceneObject().template Require<MeshFilter>().sharedMesh() != before;
  };
  makeValid(shape);
  EXPECT_TRUE(rebuilds());
  EXPECT_FALSE(rebuilds());
  // Two segments enclose nothing, so the previous mesh stays in place until the count becomes
  // valid again with 5.
  shape.*count = 2;
  EXPECT_FALSE(rebuilds());
  shape.*count = 5;
  EXPECT_TRUE(rebuilds());
  shape.axis = NegativeY;
  EXPECT_TRUE(rebuilds());
  // A second step without a change must leave the mesh alone, or the shape would be rebuilt every
  // frame.
  EXPECT_FALSE(rebuilds());
}

TEST(CustomMeshes, AreRebuiltOnceByAValidChangeAndNeverByAnInvalidOne) {
  TestEngine engine;
  expectRebuiltOnlyByAValidChange<LineCircle>(engine, &LineCircle::segments, [](auto& s) { s.radius = 1; });
  expectRebuiltOnlyByAValidChange<Ring>(engine, &Ring::segments, [](auto& s) {
    s.SetProperties({1, 2}, 32, false, NegativeZ);
  });
  expectRebuiltOnlyByAValidChange<Sphere>(engine, &Sphere::latitudinalSides,
                                          [](auto& s) { s.isSolid = true; });
  expectRebuiltOnlyByAValidChange<Torus>(engine, &Torus::minorSegments, [](auto& s) { s.majorRadius = 2; });
}

TEST(Lines, ADynamicMeshShowsOnlyItsCurrentLinesAndCannotGrow) {
  // Room for two lines. A dynamic mesh can be cleared and filled again, but its size is set here.
  LineMesh lines(2, true);
  const auto rebuild = [&](int count) {
    lines.Clear();
    for (int i = 0; i < count; ++i) lines.AddLine({}, kvRight);
    lines.BuildMesh();
  };
  rebuild(2);
  rebuild(1);
  // One line has four vertices and two triangles. The six indices of the second line, drawn the
  // time before, must be gone.
  EXPECT_THAT(lines.mesh()->data().triangles, ElementsAre(0, 1, 2, 1, 3, 2));
  rebuild(2);
  EXPECT_THROW(rebuild(3), IndexOutOfRangeError);

  LineMesh once(1, false);
  // A mesh that is not dynamic is closed once built, even though it was empty and had room left.
  once.BuildMesh();
  EXPECT_THROW(once.AddLine({}, kvUp), InvalidOperationError);
}

TEST(Lines, TakeTwoColoursEachOrNoneAndTraceTheEdgesOfAMesh) {
  TestEngine engine;
  const auto colorsOf = [](std::vector<Color> colors) {
    // The lines and colours are set inside the template, so they are in place before the component
    // builds its mesh.
    const Template recipe{"Custom", [&](SceneObject& object) {
                            auto& custom = object.Add<LineCustom>();
                            custom.lines = {{{}, kvUp}};
                            custom.colors = colors;
                          }};
    return Instantiate<MeshFilter>(recipe).sharedMesh()->data().colors;
  };
  using namespace Colors;
  // The first two vertices belong to the start of the line and the last two to its end. One colour
  // is not enough for both ends, so it is ignored and the line is white.
  EXPECT_THAT(colorsOf({Red, Blue}), ElementsAre(Red, Red, Blue, Blue));
  EXPECT_THAT(colorsOf({Red}), ElementsAre(White, White, White, White));

  SceneObject& quad = SceneObject::Create("Quad");
  quad.Add<MeshFilter>(QuadMesh({{0, 0}, {2, 1}}).mesh());
  quad.Add<LineMeshRenderer>().lineMaterial = Material::Create("Line");
  engine.Step();
  EXPECT_EQ(SceneObject::Find("Lines")->parent(), &quad);
  // The quad's two triangles have three edges each, and the shared diagonal is drawn twice: 6
  // lines of 4 vertices.
  EXPECT_EQ(SceneObject::Find("Lines")->Require<MeshFilter>().sharedMesh()->data().vertices.size(), 6u * 4);
}

class LinePicture : public testing::TestWithParam<HardwareKind> {};

// Measures the line in a photograph along three directions from the middle. The width is expected
// as a share of the picture's shorter side, so it must not depend on the distance or on how the
// device is held.
TEST_P(LinePicture, ACircleIsEquallyWideAllRoundAtAnyDistanceAndTurn) {
  TestEngine engine(GetParam());
  const auto& camera = SceneObject::Create("Camera").Add<Camera>();
  auto& circle = SceneObject::Create("Circle").Add<LineCircle>();
  circle.SetProperties(1, 128, NegativeZ);
  const MaterialPtr material = Material::Create("Line");
  material->SetFloat("lineWidth", 0.01f);
  material->SetColor("diffuseColor", Colors::Green);
  circle.sceneObject().Require<MeshRenderer>().setSharedMaterial(material);

  for (const float distance : {5.0f, 50.0f}) {
    circle.transform().setPosition(kvForward * distance);
    // Ten times as far and ten times as large looks the same, so the radius in pixels stays at
    // focal length / 5.
    circle.transform().setLocalScale(distance / 5);
    engine.Step();
    const Picture picture = engine.Photograph();
    const Vec2 middle = Vec2{picture.width, picture.height} / 2.0f;
    const float radius = camera.focalLength() / 5;
    for (const Vec2 outward : {Vec2{1, 0}, Vec2{0, 1}, Normalised(Vec2{-1, 1})}) {
      float width = 0;
      int partlyCovered = 0;
      // Samples every tenth of a pixel from 20 pixels inside the rim to 20 outside. Adding a tenth
      // of the green each time gives the line's width in pixels, with soft edges counted in part.
      for (int tenths = -200; tenths < 200; ++tenths) {
        const Vec2 pixel = middle + outward * (radius + float(tenths) / 10);
        const float green = picture.At(int(pixel.x), int(pixel.y)).g;
        width += green / 10;
        partlyCovered += green > 0 && green < 1;
      }
      EXPECT_NEAR(width, 0.01 * std::min(picture.width, picture.height), 0.4);
      // Pixels between full green and none show that the edges are smoothed.
      EXPECT_GT(partlyCovered, 0);
    }
    // The second distance is photographed with the device turned, and the picture's size and
    // middle are read anew.
    engine.device.hardware.Turn();
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, LinePicture, testing::Values(HardwareKind::Tablet, HardwareKind::Phone),
                         testing::PrintToStringParamName());

TEST(Textures, TangentsFollowUAndSheetsCutWholeCells) {
  const MeshPtr quad = QuadMesh({{0, 0}, {2, 1}}).mesh();
  // The quad comes without normals, which the tangents depend on, so they have to be filled in
  // first.
  EXPECT_THROW(Tangents::Generate(*quad), IndexOutOfRangeError);
  for (const float side : {-1.0f, 1.0f}) {
    quad->Edit().normals.assign(QuadMesh::VERTEX_COUNT, kvForward * side);
    // The tangent points along u on either side, and w takes the sign of the normal so that the
    // third axis keeps following v.
    EXPECT_EQ(Tangents::Generate(*quad), std::vector(4, Vec4(1, 0, 0, side)));
  }

  // Four columns and two rows. Cell 5 is column 1 of the second row, so u runs from 0.25 to 0.5
  // and v from 0.5 down to 0, with rows counted from the top.
  const TextureSheet sheet(4, 2, 1024, 512);
  std::vector<Vec2> flat(5);
  sheet.SetQuadUVs(5, flat, 1);
  // Writing starts at index 1 and leaves the first entry untouched. The corners come in pairs,
  // upper before lower.
  EXPECT_THAT(flat, ElementsAre(Vec2(), Vec2(0.25, 0.5), Vec2(0.25, 0), Vec2(0.5, 0.5), Vec2(0.5, 0)));
  std::vector<Vec3> deep(4);
  sheet.SetQuadUVs(5, deep, 0);
  EXPECT_EQ(deep[3], Vec3(0.5, 0, 0));
  std::vector<Vec3> tooShort(4);
  // Four entries from index 1 on would need a list of five. The length has to be checked before
  // the first write.
  EXPECT_THROW(sheet.SetQuadUVs(5, tooShort, 1), IndexOutOfRangeError);
  EXPECT_EQ(tooShort, std::vector<Vec3>(4));  // Nothing half written.
  EXPECT_THROW(TextureSheet(0, 2, 1024, 512), ArgumentOutOfRangeError);
  EXPECT_THROW(TextureSheet(4, 2, 3, 512), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace Common::Meshes
