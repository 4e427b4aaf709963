/*
 * Renders small scenes and checks pixels, batches and triangle counts. Objects are placed in front
 * of a camera at the origin, a frame is stepped, and the picture or the draw list is examined.
 * Points in the world are turned into pixels by the camera and the simulated hardware together, so
 * the tests also check that both agree with what is drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui.h"
#include "support/test_engine.h"

namespace Engine {
namespace {

using Testing::TestEngine;

SceneObject& place(const MeshPtr& mesh, Color color, Vec3 position) {
  SceneObject& object = SceneObject::Create("Shape");
  object.transform().setPosition(position);
  // Each object gets its own material, so setting a colour here does not affect the others.
  AddMesh(object, mesh, Material::Create("FlatColor")).material()->setColor(color);
  return object;
}

TEST(Render, ShowsFrontFacesWhereTheCameraSaysTheyAre) {
  TestEngine engine;
  const auto& camera = SceneObject::Create("Camera").Add<Camera>();
  const Vec3 upRight{3, 2, 10}, left{-3, 0, 10}, below{0, -3, 10};
  place(Primitives::Square(), Colors::Red, upRight);
  // Lies on the same line of sight as the red square but further away, so red at that pixel shows
  // that depth is respected.
  place(Primitives::Ball(), Colors::Blue, upRight * 1.2f);
  place(Primitives::Cube(), Colors::Green, left);
  // Turned by 180 degrees, it shows the camera its back, which must not be drawn: the pixel stays
  // black.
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
    // After the turn the point lies in the left half of the picture but still in the upper one.
    // Its colour must have moved along with it.
    EXPECT_EQ(pixelOf(upRight).x > float(picture.width) / 2, !turned);
    EXPECT_LT(pixelOf(upRight).y, float(picture.height) / 2);
  }
}

TEST(Render, DrawsOneMeshInManyColoursAtOnce) {
  TestEngine engine;
  const MeshPtr cube = Primitives::Cube();
  for (int i = 0; i < 118; ++i) place(cube, Color::FromBytes(i, 0, 0), {i, 0, 10});
  // One more cube with the same mesh, but a property besides colour differs, so it needs a second
  // batch.
  place(cube, Colors::Red, {}).Require<MeshRenderer>().material()->SetFloat("_Other", 1);
  engine.Step();
  EXPECT_EQ(engine.runtime.drawList().batches().size(), 2U);
  // 118 + 1 cubes with 12 triangles each.
  EXPECT_EQ(engine.runtime.drawList().triangleCount(), 119 * 12);
}

TEST(Render, AntiAliasingSoftensEdges) {
  TestEngine engine;
  SceneObject::Create("Camera").Add<Camera>();
  // The tilt makes the edges cut across pixels; upright edges could fall between them and leave
  // nothing to soften.
  place(Primitives::Square(), Colors::White, {0, 0, 3}).transform().Rotate({0, 0, 20});
  engine.Step();
  const auto greyPixels = [&] {
    const Picture picture = engine.Photograph();
    // Counts bytes rather than pixels, so a grey pixel adds one for each of its three colour
    // channels.
    return std::ranges::count_if(picture.rgba, [](uint8_t value) { return value != 0 && value != 255; });
  };
  EXPECT_EQ(greyPixels(), 0);
  RenderSettings::antiAliasing = 4;
  EXPECT_GT(greyPixels(), 500);
}

TEST(Render, OnePictureHoldsAMeshParticlesAndText) {
  TestEngine engine;
  const auto& camera = SceneObject::Create("Camera").Add<Camera>();
  const Vec3 ball{-3, 0, 10}, sparks{3, 0, 10};
  place(Primitives::Ball(), Colors::Red, ball);
  auto& system = SceneObject::Create("Sparks").Add<ParticleSystem>(Material::Create("Nucleon"));
  std::vector<Particle> placed;
  // The sparks are 1.5 apart and leave gaps between them, which are looked at further down.
  for (const float dy : {-1.5f, 0.0f, 1.5f}) {
    placed.push_back(
        {sparks + Vec3{0, dy, 0}, {}, Colors::Green, 1, Particle::kfForever, Particle::kfForever});
  }
  system.SetParticles(placed);
  SceneObject& overlay = SceneObject::Create("Canvas");
  overlay.Add<Canvas>();
  Text& label = overlay.AddChild("Label").Add<Text>();
  label.rectTransform().SetSize({400, 200});
  label.rectTransform().setAnchoredPosition({0, 200});
  label.setText("Zorvane");
  label.fontSize = 80;
  label.setColor(Colors::Blue);
  engine.Step();

  const Picture picture = engine.Photograph();
  // Set this variable to a path to keep the picture for a look by eye.
  if (const char* keep = std::getenv("ZORVANE_KEEP_PICTURE")) picture.WritePng(keep);
  const auto pixelOf = [&](Vec3 point) {
    return glm::ivec2(engine.device.hardware.ScreenToPicture(camera.WorldToScreenPoint(point)));
  };
  // Of the pixels in a square, how many have mostly the colour's one channel.
  const auto count = [&](glm::ivec2 centre, int half, int channel) {
    int matching = 0;
    for (int y = centre.y - half; y <= centre.y + half; ++y) {
      for (int x = centre.x - half; x <= centre.x + half; ++x) {
        const Color seen = picture.At(x, y);
        const float own = std::array{seen.r, seen.g, seen.b}[size_t(channel)];
        // The channel must exceed twice the sum of the other two: {0.5, 0.1, 0.1} counts as red,
        // because 0.5 > 0.4.
        matching += own > 0.3f && own > 2 * (seen.r + seen.g + seen.b - own);
      }
    }
    return matching;
  };
  constexpr int kiRed = 0, kiGreen = 1, kiBlue = 2;
  // The ball is shaded flat, the sparks are round, and the word is drawn in strokes with gaps between.
  EXPECT_EQ(count(pixelOf(ball), 10, kiRed), 21 * 21);
  // More than half of the 11 * 11 = 121 pixels.
  for (const Particle& spark : placed) EXPECT_GT(count(pixelOf(spark.position), 5, kiGreen), 60);
  // Halfway between two sparks, where nothing may be drawn.
  EXPECT_EQ(count(pixelOf(sparks + Vec3{0, 0.75f, 0}), 3, kiGreen), 0);
  // The label is 200 above the middle, and the picture counts y from the top: 360 - 200 = 160.
  const int ink = count({640, 160}, 100, kiBlue);
  EXPECT_GT(ink, 1500);
  // A word drawn as solid blocks would fill more than half of the square.
  EXPECT_LT(ink, 201 * 201 / 2);
  // The same distance or more below the middle there must be no ink, which there would be if the
  // overlay were upside down.
  EXPECT_EQ(count({640, 600}, 100, kiBlue), 0);
}

}  // namespace
}  // namespace Engine
