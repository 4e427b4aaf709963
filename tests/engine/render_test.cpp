#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "support/test_engine.h"

namespace Engine {
namespace {

using Testing::TestEngine;

SceneObject& place(const MeshPtr& mesh, Color color, Vec3 position) {
  SceneObject& object = SceneObject::Create("Shape");
  object.transform().setPosition(position);
  AddMesh(object, mesh, Material::Create("FlatColor")).material()->setColor(color);
  return object;
}

TEST(Render, ShowsFrontFacesWhereTheCameraSaysTheyAre) {
  TestEngine engine;
  const auto& camera = SceneObject::Create("Camera").Add<Camera>();
  const Vec3 upRight{3, 2, 10}, left{-3, 0, 10}, below{0, -3, 10};
  place(Primitives::Square(), Colors::Red, upRight);
  place(Primitives::Ball(), Colors::Blue, upRight * 1.2f);
  place(Primitives::Cube(), Colors::Green, left);
  place(Primitives::Square(), Colors::White, below).transform().Rotate({0, 180, 0});

  for (const bool turned : {false, true}) {
    if (turned) engine.device.hardware.Turn();
    engine.Step();
    const Picture picture = engine.Photograph();
    const auto pixelOf = [&](Vec3 point) {
      return engine.device.hardware.ScreenToPicture(camera.WorldToScreenPoint(point));
    };
    const auto colorAt = [&](Vec3 point) { return picture.At(int(pixelOf(point).x), int(pixelOf(point).y)); };
    EXPECT_EQ(colorAt(upRight), Colors::Red);
    EXPECT_EQ(colorAt(left), Colors::Green);
    EXPECT_EQ(colorAt(below), Colors::Black);
    EXPECT_EQ(pixelOf(upRight).x > float(picture.width) / 2, !turned);
    EXPECT_LT(pixelOf(upRight).y, float(picture.height) / 2);
  }
}

TEST(Render, DrawsOneMeshInManyColoursAtOnce) {
  TestEngine engine;
  const MeshPtr cube = Primitives::Cube();
  for (int i = 0; i < 118; ++i) place(cube, Color::FromBytes(i, 0, 0), {i, 0, 10});
  place(cube, Colors::Red, {}).Require<MeshRenderer>().material()->SetFloat("_Other", 1);
  engine.Step();
  EXPECT_EQ(engine.runtime.drawList().batches().size(), 2U);
  EXPECT_EQ(engine.runtime.drawList().triangleCount(), 119 * 12);
}

TEST(Render, AntiAliasingSoftensEdges) {
  TestEngine engine;
  SceneObject::Create("Camera").Add<Camera>();
  place(Primitives::Square(), Colors::White, {0, 0, 3}).transform().Rotate({0, 0, 20});
  engine.Step();
  const auto greyPixels = [&] {
    const Picture picture = engine.Photograph();
    return std::ranges::count_if(picture.rgba, [](uint8_t value) { return value != 0 && value != 255; });
  };
  EXPECT_EQ(greyPixels(), 0);
  RenderSettings::antiAliasing = 4;
  EXPECT_GT(greyPixels(), 500);
}

}  // namespace
}  // namespace Engine
