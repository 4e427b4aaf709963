/*
 * Builds two night scenes around an eye at the origin: an open deck and a domed hall. Each is made
 * of two meshes, one for the structure and one named "Night" for floor, mountains and sky, plus
 * one mesh of glowing points. Light on the floor is worked out per vertex by adding up pools, from
 * the same lamp positions at which the lamps are modelled, so both move together. The lights are
 * gathered in a Lights object while the rest is built and shown last. Positions come mostly from a
 * yaw and an elevation in degrees, with yaw 0 straight ahead in +z.
 */
#include "content/headset/scenery.h"

#include "content/headset/modeller.h"
#include "content/theme.h"
#include "engine/core.h"
#include "engine/render/mesh_renderer.h"

namespace Zorvane::Content {
namespace {

constexpr float kfSkyRadius = 800;
constexpr float kfDeckRadius = 47;
constexpr float kfRailHeight = 5.2f;
constexpr int kiLampCount = 14;
constexpr float kfLampHeight = 10.5f;
constexpr Vec3 kvGalacticPole{0.55f, 0.72f, 0.06f};
constexpr Color kcHorizon = Color::FromHex(0x1B2C58);
constexpr Color kcLamplight = Color::FromHex(0xFFD9A0);

constexpr Paint kMetal = Paint::Lit(0x3A4668);
constexpr Paint kDarkMetal = Paint::Lit(0x1F2842);
constexpr Paint kStripLight = Paint::Glowing(0x3F9FE6);
constexpr Paint kFaintStripLight = Paint::Glowing(0x1C3F70);

// The same scatter at every visit, which leaves the game's random sequence alone. In [0, 1).
float scatter(int index, int channel) {
  // Unsigned arithmetic wraps, which the mixing relies on. Index 0 with channel 0 gives exactly 0.
  uint32_t bits = uint32_t(index) * 0x9E3779B9U + uint32_t(channel) * 0x85EBCA6BU;
  for (int round = 0; round < 2; ++round) bits = (bits ^ bits >> 15) * 0x2C1B3C6DU;
  // Dropping 8 bits leaves 24, which a float holds exactly. The largest result is therefore just
  // below 1 and is never rounded up to it.
  return float(bits >> 8) / (1 << 24);
}

// The elevation is negated because a positive turn about x tips the forward axis down.
Vec3 towards(float yaw, float elevation) { return Euler(-elevation, yaw, 0) * kvForward; }

// Smooth, in about [0, 1], and without a seam all the way round.
float noiseAt(Vec3 direction, float frequency) {
  // The noise is read at a point in space, not at an angle, so yaw 0 and yaw 360 give the same
  // value. Mixing y into both coordinates lets it vary with height too.
  const Vec3 p = direction * frequency + 20.3f;
  return PerlinNoise(p.x + 0.7f * p.y, p.z - 0.6f * p.y);
}

// One mesh for the shader "Lights".
class Lights {
 public:
  void Add(Vec3 centre, float radius, Color color, float twinkle = 0) {
    // Taken before the new corners are added: the second light starts at 4 and gets the triangles
    // 4, 5, 6 and 4, 6, 7. All four corners lie at the centre, so the quad has no size of its own.
    // The shader has to spread it, with the corner in uv and the radius in uv1.x.
    const int first = int(mData.vertices.size());
    for (const int corner : {0, 1, 2, 0, 2, 3}) mData.triangles.push_back(first + corner);
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
      mData.vertices.push_back(centre);
      mData.colors.push_back(color);
      mData.uv.push_back(corner);
      mData.uv1.emplace_back(radius, twinkle, 0, 0);
    }
  }
  void Show() {
    // This moves the mesh data away, so it must be called once, after the last Add.
    AddMesh(SceneObject::Create("Lights"), Mesh::Create(std::move(mData)), Material::Create("Lights"));
  }

 private:
  MeshData mData;
};

void addModel(std::string name, std::string_view shader, const std::function<void(Modeller)>& build) {
  AddMesh(SceneObject::Create(std::move(name)), Model(build), Material::Create(shader));
}

// The night.

float milkyWay(Vec3 direction) {
  // The cosine of the angle to the pole, which is 0 along the middle of the band. Brightness there
  // is 1, falls to a half about 8.6 degrees away and is 1/46 at the pole itself.
  const float off = Dot(direction, Normalised(kvGalacticPole));
  return 1 / (1 + 45 * off * off);
}

void modelSky(Modeller model) {
  model.Sheet(60, 18, {}, [](Vec2 at) {
    // The curve crowds the rows towards the horizon, where the colour changes fastest. Halfway up
    // the sheet, 0.5 * 0.7 = 0.35 gives 27.6 degrees instead of 42.
    const float elevation = Lerp(-6.0f, 90.0f, at.y * (0.4f + 0.6f * at.y));
    const Vec3 direction = towards(360 * at.x, elevation);
    // The haze is 1 at the horizon and a half at 9 degrees. Below the horizon max is needed, since
    // pow of a negative number to 1.5 is NaN.
    const float haze = 1 / (1 + std::pow(std::max(elevation, 0.0f) / 9, 1.5f));
    const Color clouds = Lerp(Color::FromHex(0x101A3A), Color::FromHex(0x2A1C48), noiseAt(direction, 2));
    return Modeller::Spot{direction * kfSkyRadius,
                          Lerp(Color::FromHex(0x040714), kcHorizon, haze) +
                              clouds * (milkyWay(direction) * 0.9f * noiseAt(direction, 5))};
  });
}

// Ridge behind ridge, each paler and with mist at its foot, the nearest first.
void modelMountains(Modeller model) {
  struct Ridge {
    float distance, foot, crest, ruggedness;  // The last three in degrees.
    uint32_t color;
  };
  for (const Ridge ridge : {Ridge{150, -24, -9.5f, 5, 0x060B1B}, Ridge{300, -13, -4.5f, 6, 0x0A132B},
                            Ridge{600, -8, 0.5f, 8, 0x101C3E}}) {
    model.Sheet(200, 1, {}, [&](Vec2 at) {
      const Vec3 bearing = towards(360 * at.x + ridge.distance, 0);
      // The absolute value folds the noise into sharp crests where it passes 0.5. For noise in [0,
      // 1] the result lies between -0.65 and 0.45, so the nearest ridge never sinks below -9.5 - 5
      // * 0.65 = -12.75 degrees and hides the next one's foot at -13.
      const float peaks =
          0.3f - 1.6f * std::abs(noiseAt(bearing, 2.7f) - 0.5f) + 0.3f * (noiseAt(bearing, 13) - 0.5f);
      const float elevation = Lerp(ridge.foot, ridge.crest + ridge.ruggedness * peaks, at.y);
      // The tangent keeps every point at the same level distance, so a ridge is an upright wall.
      // The mist is strongest at the foot and gone at the crest.
      return Modeller::Spot{(bearing + kvUp * std::tan(elevation * kfDegToRad)) * ridge.distance,
                            Lerp(Color::FromHex(ridge.color), kcHorizon, 0.35f * (1 - at.y))};
    });
  }
}

void addStars(Lights& lights) {
  for (int i = 0; i < 3200; ++i) {
    // The arcsine spreads stars evenly over the half sphere: 0.5 gives 30 degrees, and half the
    // area lies below that. Without it they would crowd overhead.
    const Vec3 direction = towards(360 * scatter(i, 0), std::asin(scatter(i, 1)) * kfRadToDeg);
    // Few and faint straight ahead, where there are words to read.
    const float aside = InverseLerp(0.88f, 0.75f, direction.z);
    // Away from the front, the middle of the band keeps every star, as the limit is 1.5, and the
    // rest of the sky about half. Each star's numbers depend on its own index, so dropping one
    // changes no other.
    if (scatter(i, 2) > (0.5f + milkyWay(direction)) * Lerp(0.4f, 1.0f, aside)) continue;
    const float brightness = std::pow(scatter(i, 3), 5.0f) * aside;
    const Color color = Lerp(Color::FromHex(0x9FC2FF), Color::FromHex(0xFFE6C8), scatter(i, 4));
    // At 0.95 of the sky's radius they stand in front of it. They dim to a quarter at the horizon
    // and are at full strength from y = 0.1875, about 11 degrees up.
    lights.Add(direction * (0.95f * kfSkyRadius), Lerp(1.9f, 5.0f, brightness),
               color.WithAlpha(Lerp(0.55f, 1.3f, brightness) * Clamp01(0.25f + 4 * direction.y)),
               0.45f * scatter(i, 5));
  }
}

// A crescent: half a bright ball, turned mostly away.
void addMoon(Modeller model, Lights& lights) {
  const Vec3 direction = towards(41, 19);
  const Modeller moon =
      model.At(direction * 700.0f, EulerAngles(LookRotation(direction))).At({}, {0, 0, -25});
  // In the moon's own frame, -kvForward * 700 is the eye at the origin.
  moon.Sheet(4, 20, -kvForward * 700.0f, [](Vec2 at) {
    const float latitude = (at.y - 0.5f) * kfPi;
    // At the middle the sheet runs from x = 9.6 to 24. The cosine brings both edges together at
    // the top and bottom, which makes the horns.
    return Modeller::Spot{Vec3{Lerp(0.4f, 1.0f, at.x) * std::cos(latitude), std::sin(latitude), 0} * 24.0f,
                          Lerp(Color::FromHex(0x8A96B8), Color::FromHex(0xF4F1E4), 2 * at.x)};
  });
  lights.Add(direction * 690.0f, 85, Color::FromHex(0x8FA8E0, 0.22f));
}

// Floors.

// Rings of slabs. `lightAt` is what falls on a place.
void modelSlabs(Modeller model, float radius, const std::function<Color(Vec3)>& lightAt) {
  constexpr int kiRings = 6, kiSectors = 28;
  for (int slab = 0; slab < kiRings * kiSectors; ++slab) {
    // Sector, then ring: slab 30 is sector 2 of ring 1.
    const Vec2 corner{slab % kiSectors, slab / kiSectors};
    const Color stone = Color::FromHex(0x0C1328) * Lerp(0.85f, 1.15f, scatter(slab, 0));
    // A sheet for each slab keeps its shade from blending into its neighbours. In ring 0 the inner
    // edge shrinks to the centre.
    model.Sheet(3, 2, {}, [&](Vec2 at) {
      const Vec2 polar = (corner + at) / Vec2{kiSectors, kiRings};
      const Vec3 place = towards(360 * polar.x, 0) * (radius * polar.y) + kvUp * kfFloorHeight;
      return Modeller::Spot{place, stone + lightAt(place)};
    });
  }
}

Color pool(Vec3 place, Vec3 lamp, Color color, float reach) {
  // Only level distance counts, so a lamp's height does not matter. The light is a third at
  // `reach` and 1/13 at twice that.
  const float away = Length((place - lamp) * Vec3{1, 0, 1}) / reach;
  return color * (1 / (1 + away * away * (1 + away)));
}

// The deck.

// None stands before or behind the wall's middle.
float lampYaw(int lamp) { return Lerp(41.0f, 319.0f, float(lamp) / (kiLampCount - 1)); }
Vec3 lampPlace(int lamp) {
  return towards(lampYaw(lamp), 0) * (kfDeckRadius - 1) + kvUp * (kfFloorHeight + kfLampHeight);
}

Color deckLight(Vec3 place) {
  Color light = pool(place, {0, 0, 20}, Color::FromHex(0x0C2748), 15);
  for (int lamp = 0; lamp < kiLampCount; ++lamp)
    light = light + pool(place, lampPlace(lamp), kcLamplight * 0.17f, 6.5f);
  return light;
}

void modelRail(Modeller floor) {
  // The same radius as in lampPlace, so posts, glowing balls and pools of light line up.
  constexpr float r = kfDeckRadius - 1;
  const Turn round{60};
  floor.Lathe({{kfDeckRadius + 0.5f, 0.9f}, {r - 0.8f, 0.9f}, {r - 0.8f, 0}}, kDarkMetal, round);
  floor.Lathe({{r - 0.85f, 0.55f}, {r - 0.85f, 0.35f}}, kStripLight, round);
  floor.Hoop(r, 0.5f, kfRailHeight, Paint::Lit(0x7382A8), round);
  for (const float height : {2.3f, 3.7f}) floor.Lathe({{r, height + 0.14f}, {r, height}}, kMetal, round);
  for (int post = 0; post < 60; ++post)
    floor.Around(6 * float(post), r).Box({}, {0.3f, kfRailHeight, 0.3f}, kMetal);
  // These radii fall on joints between the six rings of slabs.
  for (const float radius : {kfDeckRadius / 6, kfDeckRadius * 4 / 6})
    floor.Band(radius, 0.16f, 0.03f, kFaintStripLight, round);
  for (int lamp = 0; lamp < kiLampCount; ++lamp) {
    const Modeller post = floor.Around(lampYaw(lamp), r);
    post.Lathe(
        {{0.7f, 0}, {0.55f, 1.8f}, {0.24f, 2.3f}, {0.18f, kfLampHeight - 1}, {0.5f, kfLampHeight - 0.6f}},
        kMetal, {8});
    post.Ball(kvUp * kfLampHeight, 0.7f, {kcLamplight, Paint::Finish::Glowing}, 14);
  }
}

void modelWallStand(Modeller model, float radius, float span, float bottom) {
  // The stand lies half a unit behind the wall and runs one degree past each side: a span of 60
  // gives 31 either way.
  const float r = radius + 0.5f, half = span / 2 + 1;
  const Turn arc{24, -half, half};
  model.Lathe({{r + 1, bottom - 0.5f}, {r, bottom - 0.5f}, {r, bottom - 1.3f}, {r + 1, bottom - 1.3f}},
              kDarkMetal, arc);
  model.Lathe({{r - 0.05f, bottom - 0.5f}, {r - 0.05f, bottom - 0.66f}}, kStripLight, arc);
  for (const float along : {-0.92f, -0.45f, 0.45f, 0.92f}) {
    // The height reaches from the floor to bottom - 1, which is inside the beam, so no gap shows.
    model.Around(along * half, r + 0.6f, kfFloorHeight)
        .Box({}, {0.8f, bottom - 1 - kfFloorHeight, 0.8f}, kDarkMetal);
  }
}

// The hall.

constexpr float kfHallRadius = 62;
constexpr float kfHallWall = 9;  // The height at which the dome springs from the wall.
constexpr int kiRibCount = 14;
constexpr Color kcHallLight = Color::FromHex(0xA8DCFF);

// The bay behind the menu is a wide one.
float ribYaw(int rib) { return Lerp(44.0f, 316.0f, float(rib) / (kiRibCount - 1)); }
Vec3 onDome(float yaw, float elevation) {
  return towards(yaw, elevation) * kfHallRadius + kvUp * (kfFloorHeight + kfHallWall);
}

Vec3 hallLampPlace(int rib) {
  return towards(ribYaw(rib), 0) * (kfHallRadius - 2) + kvUp * (kfFloorHeight + kfHallWall + 1.1f);
}

Color hallLight(Vec3 place) {
  Color light = pool(place, {0, 0, 30}, Color::FromHex(0x0A1E3C), 22);
  for (int rib = 0; rib < kiRibCount; ++rib)
    light = light + pool(place, hallLampPlace(rib), kcHallLight * 0.1f, 8);
  return light;
}

void modelHallFrame(Modeller model) {
  constexpr float r = kfHallRadius, kfSkylight = 72;
  const Modeller floor = model.At(kvUp * kfFloorHeight);
  const Turn round{80};
  floor.Lathe({{r, kfHallWall},
               {r - 1.5f, kfHallWall},
               {r - 1.5f, kfHallWall - 1},
               {r - 0.5f, kfHallWall - 1},
               {r - 0.5f, 0}},
              Paint::Lit(0x172039), round);
  // The strip stops at the first and last rib and leaves the wide bay ahead dark.
  floor.Lathe({{r - 0.6f, 0.7f}, {r - 0.6f, 0.4f}}, kStripLight, {60, ribYaw(0), ribYaw(kiRibCount - 1)});
  for (const float radius : {r / 6, r / 2, r * 4 / 6})
    floor.Band(radius, 0.2f, 0.03f, kFaintStripLight, round);
  for (const float elevation : {33.0f, 54.0f, kfSkylight}) {
    // At yaw 0 the point has no x, so its z is the ring's radius and its y the height. For 72
    // degrees that is about 19.2 and 54.
    const Vec3 point = onDome(0, elevation);
    model.Hoop(point.z, 0.5f, point.y, elevation == kfSkylight ? kStripLight : kMetal, {60});
  }
  for (int rib = 0; rib < kiRibCount; ++rib) {
    // The turn of 90 stands the hoop upright, and its arc ends at the skylight ring.
    model.At(kvUp * (kfFloorHeight + kfHallWall), {0, ribYaw(rib), 90})
        .Hoop(r, 1.1f, 0, kMetal, {12, 0, kfSkylight});
    floor.Around(ribYaw(rib), r - 1.2f).Box({}, {1.6f, kfHallWall + 0.4f, 1.6f}, kMetal);
    model.Ball(hallLampPlace(rib), 0.75f, {kcHallLight, Paint::Finish::Glowing}, 14);
    // Fourteen ribs bound thirteen such bays, and the last rib has no next one to measure to.
    if (rib == kiRibCount - 1) break;
    // A shelf of glowing samples in each of the other bays.
    const Modeller bay = floor.Around((ribYaw(rib) + ribYaw(rib + 1)) / 2, r - 2);
    bay.Box({0, 2.4f, 0}, {11, 0.3f, 1.4f}, kMetal);
    for (int sample = 0; sample < 5; ++sample) {
      const int index = 5 * rib + sample;
      // scatter stays below 1, so the index cannot reach size().
      const Color glow = Theme::kaCategoryColors[size_t(scatter(index, 0) * Theme::kaCategoryColors.size())];
      const float neck = Lerp(1.6f, 2.8f, scatter(index, 1));
      // Jars stand on the shelf's top, 2.4 + 0.3. The body ends below 0.6 of the neck's height and
      // the shoulder is at 0.7, so the outline always climbs.
      bay.At({2.1f * float(sample - 2), 2.7f, 0})
          .Lathe({{0.65f, 0}, {0.65f, neck * scatter(index, 2) * 0.6f}, {0.2f, neck * 0.7f}, {0.22f, neck}},
                 {Lerp(kcHorizon, glow, 0.35f), Paint::Finish::Glowing}, {8});
    }
  }
}

}  // namespace

void AddObservationDeck(float wallRadius, float wallSpanDegrees, float wallBottom) {
  Lights lights;
  addModel("Deck", "Model", [&](Modeller model) {
    modelRail(model.At(kvUp * kfFloorHeight));
    modelWallStand(model, wallRadius, wallSpanDegrees, wallBottom);
    // This adds the moon's glow to `lights`, so the deck must be modelled before lights.Show().
    addMoon(model, lights);
  });
  addModel("Night", "Gloom", [](Modeller model) {
    modelSlabs(model, kfDeckRadius, deckLight);
    modelMountains(model);
    modelSky(model);
  });
  addStars(lights);
  // Scaling by 0.97 draws each glow about 1.4 units nearer the eye, in front of its lamp.
  for (int lamp = 0; lamp < kiLampCount; ++lamp)
    lights.Add(lampPlace(lamp) * 0.97f, 3.4f, kcLamplight.WithAlpha(0.55f));
  lights.Show();
}

void AddLaboratoryHall() {
  addModel("Hall", "Model", modelHallFrame);
  addModel("Night", "Gloom", [](Modeller model) {
    modelSlabs(model, kfHallRadius, hallLight);
    modelMountains(model);
    modelSky(model);
  });
  Lights lights;
  addStars(lights);
  for (int rib = 0; rib < kiRibCount; ++rib)
    lights.Add(hallLampPlace(rib) * 0.97f, 3.6f, kcHallLight.WithAlpha(0.45f));
  lights.Show();
}

}  // namespace Zorvane::Content
