/*
 * Checks the scene helpers against a small scene built by hand. The fixture gives each test a
 * fresh TestEngine and one object, Thing. Tests of components add them, call engine.Step and then
 * look at transforms, materials or the draw list, because the work happens during steps and not
 * when a component is added. The text and line tests need no step, since those helpers answer at
 * once.
 */
#include <gtest/gtest.h>

#include "engine/host/screen.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "engine/ui.h"
#include "support/test_engine.h"
#include "toolkit/scene_utils/line_render_mesh.h"
#include "toolkit/scene_utils/look_at.h"
#include "toolkit/scene_utils/material_loader.h"
#include "toolkit/scene_utils/non_drawing_graphic.h"
#include "toolkit/scene_utils/text_helpers.h"

namespace {

using namespace Common;
using namespace GameObjectHelper;

struct SceneUtils : testing::Test {
  Testing::TestEngine engine;
  // Members are built in the order they are declared, so the engine exists before this object is
  // created.
  SceneObject& thing = SceneObject::Create("Thing");
};

TEST_F(SceneUtils, TextsMeasureAsTheyAreLaidOut) {
  auto& text = SceneObject::Create("Text").Add<Text>("i\nAtom");
  text.fontSize = 20;
  const float width = text.PreferredLength(Axis::Horizontal).value();
  EXPECT_NEAR(GetUITextLineWidth(text, 1), width, 1e-3);
  EXPECT_THROW(GetUITextLineWidth(text, 2), IndexOutOfRangeError);

  thing.transform().setLocalScale(3);
  SceneObject& object = SceneObject::Create("Label");
  TextMesh& label =
      SetupTextMesh(object, TextAlignment::Left, TextAnchor::UpperLeft, 20, 5, &thing.transform());
  // The label ends up with its parent's scale of 3, so its own local scale is one.
  EXPECT_EQ(object.transform().worldScale(), Vec3{3});
  label.setText("Atom\nx");
  const Vec2 first = GetTextLineSize(label, 0), second = GetTextLineSize(label, 1);
  EXPECT_NEAR(first.x, width / 2, 1e-3);
  EXPECT_TRUE(first.y > second.y && first.y < 10) << first.y;
  // The expected whole adds the widths of both lines, and its height is twice the first line's
  // plus 1.
  EXPECT_LT(Length(GetTextMeshSize(label) - Vec2{first.x + second.x, 2 * first.y + 1}), 1e-3f);

  // Held from before the change, to show that the new shader goes to another material and the
  // shared one keeps its own.
  const MaterialPtr shared = label.sharedMaterial();
  EXPECT_EQ(AssignShaderToTextMeshMaterial(label, "FlatColor")->shader().name, "FlatColor");
  EXPECT_EQ(shared->shader().name, "Interface");
  EXPECT_THROW(AssignShaderToTextMeshMaterial(label, "Unknown"), MissingObjectError);
}

TEST_F(SceneUtils, LinesWidenWithDistanceAndAreBuiltOnce) {
  LineRenderMesh lines{0.2f, 0};
  lines.AddLine({0, 0, 10}, {0, 0, 20}, kvUp);
  lines.AddLine({1, 0, 0}, {0, 1, 0});
  lines.BuildMesh(false);
  const MeshData& data = lines.mesh()->data();
  // Two lines make two quads: 4 vertices each, and 2 triangles of 3 indices each.
  EXPECT_EQ(std::tuple(data.vertices.size(), data.uv.size(), data.triangles.size()), std::tuple(8U, 8U, 12U));
  // The width is 0.2 times the distance from the origin: 2 at the end 10 away, 4 at the end 20
  // away.
  EXPECT_FLOAT_EQ(Length(data.vertices[0] - data.vertices[1]), 2);
  EXPECT_FLOAT_EQ(Length(data.vertices[2] - data.vertices[3]), 4);
  EXPECT_THROW(lines.BuildMesh(true), InvalidOperationError);
}

TEST_F(SceneUtils, LookAtTurnsItsBackOrLeaves) {
  // Without a target the component removes itself in the first step, which empties this reference.
  const Ref idle = SceneObject::Create("Idle").Add<LookAt>();
  Transform& target = SceneObject::Create("Target").transform();
  target.setPosition({3, 4, 0});
  thing.Add<LookAt>().target = target;
  engine.Step();
  EXPECT_FALSE(idle);
  // The target lies at (3, 4, 0), 5 away, so its direction is (0.6, 0.8, 0) and forward is the
  // opposite.
  EXPECT_LT(Length(thing.transform().forward() + Vec3{0.6f, 0.8f, 0}), 1e-5f);

  const Quat last = thing.transform().rotation();
  Destroy(target.sceneObject());
  engine.Step(3);
  EXPECT_EQ(thing.transform().rotation(), last);
}

TEST_F(SceneUtils, ATouchAreaIsHitButNotDrawn) {
  thing.Add<Canvas>();
  const auto& area = thing.AddChild("Area").Add<NonDrawingGraphic>();
  engine.Step();
  EXPECT_EQ(Canvas::GraphicAt(Screen::size() / 2.0f), &area);
  EXPECT_TRUE(engine.runtime.drawList().quads().empty());
}

TEST_F(SceneUtils, ASecondLoadTakesThePlaceOfOneThatIsWaiting) {
  int made = 0;
  for (const char* path : {"First", "Second"}) {
    Resources::Register(path, [&] {
      ++made;
      return Material::Create("FlatColor");
    });
  }
  const auto& renderer = thing.Add<MeshRenderer>();
  auto& loader = thing.Add<MaterialLoader>();
  loader.LoadMaterial("First", 0);
  loader.LoadMaterial("Second", 5);
  engine.Step(3);
  // The first request was replaced before any step ran, so its factory was never called.
  EXPECT_EQ(made, 1);
  EXPECT_EQ(renderer.sharedMaterial(), Resources::Load<MaterialPtr>("Second"));
  loader.LoadMaterial("First", 0);
  EXPECT_FALSE(loader.isLoaded());
}

TEST_F(SceneUtils, MaterialsArriveByPriorityAndTheirBiasBlursTheTexture) {
  Resources::Register("Icon", [] { return Icon{}; });
  Resources::Register("Stripes", [] {
    const auto texture = std::make_shared<Texture>(2, 1, Texture::Format::Grey, true);
    texture->Edit()[0] = 255;
    MaterialPtr material = Material::Create("Textured");
    material->SetTexture("_MainTex", texture);
    return material;
  });
  SceneObject::Create("Eye").Add<Camera>().transform().setPosition({0.4f, 0, -1});
  const auto add = [](SceneObject& object, const char* path, int priority) -> MaterialLoader& {
    AddMesh(object, Primitives::Square(), Material::Create("FlatColor"));
    auto& loader = object.Add<MaterialLoader>();
    loader.AddMipmapBias("_Absent", 1);
    loader.LoadMaterial(path, priority);
    return loader;
  };
  MaterialLoader& wrong = add(SceneObject::Create("Wrong"), "Icon", 0);
  MaterialLoader& urgent = add(thing, "Stripes", 5);
  EXPECT_FALSE(urgent.isLoaded());
  engine.Step();
  // The higher number goes first although it was asked for later, and one step finishes one load.
  EXPECT_TRUE(urgent.isLoaded() && !wrong.isLoaded());
  engine.Step();
  // A resource of another type still ends the load, but leaves the renderer without a material.
  EXPECT_TRUE(wrong.isLoaded() && !wrong.sceneObject().Require<MeshRenderer>().sharedMaterial());

  const auto redInTheMiddle = [&] {
    return engine.Photograph().At(Screen::width() / 2, Screen::height() / 2).r;
  };
  // The camera at x = 0.4 sees the dark right texel. With a bias of 12 it sees the smallest
  // mipmap, the mean of 255 and 0, hence 0.5.
  EXPECT_NEAR(redInTheMiddle(), 0, 0.02);
  urgent.AddMipmapBias("_MainTex", 12);
  urgent.LoadMaterial("Stripes", 0);
  engine.Step();
  EXPECT_NEAR(redInTheMiddle(), 0.5, 0.02);
}

}  // namespace
