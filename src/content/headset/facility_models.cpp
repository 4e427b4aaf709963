/*
 * Draws the six miniature buildings of the campus from simple solids. Each starts with plot, which
 * lays the paving and answers with a pen standing on it, so later heights count from the paving
 * and not from the table. At and Around give further pens in frames of their own, which keeps the
 * parts of a wing or a dome together. The front of a building faces -z. Places where the campus
 * adds moving effects are shared constants, counted from the model's own origin.
 */
#include "content/headset/facility_models.h"

#include "content/theme.h"

namespace Zorvane::Content::FacilityModels {
namespace {

constexpr Paint kWhite = Paint::Lit(0xEEF2FA);
constexpr Paint kConcrete = Paint::Lit(0xB9BFCC);
constexpr Paint kSteel = Paint::Lit(0x76849F);
constexpr Paint kSlate = Paint::Lit(0x39456A);
constexpr Paint kPaving = Paint::Lit(0x2B3858);
constexpr Paint kRed = Paint::Lit(0xE8553E);
constexpr Paint kBlue = Paint::Lit(0x3D7BE8);
constexpr Paint kLamplight = Paint::Glowing(0xFFD68A);
constexpr Paint kDarkWindow = Paint::Glowing(0x24365E);
constexpr Paint kGlass = Paint::Glowing(0x58C8F5);
constexpr Paint kBeacon = Paint::Glowing(0xFF4B45);

constexpr float kfPlotHeight = 0.12f;
constexpr float kfProud = 0.015f;  // How far a window stands out from its wall.

// Answers with a pen that stands on it. Its edge shows whether the building is pointed at or speaking.
Modeller plot(Modeller model, float radius) {
  model.Cylinder({}, radius, kfPlotHeight, kPaving, 40);
  model.Band(radius - 0.06f, 0.12f, kfPlotHeight + kfProud, {Colors::White, Paint::Finish::Signal}, {40});
  return model.At({0, kfPlotHeight, 0});
}

// A flat-roofed block with rows of windows on its front and sides, most of them lit.
void offices(Modeller model, Vec3 base, Vec3 size, int storeys, Paint walls) {
  constexpr float kfBay = 0.32f;
  model.Box(base, size, walls);
  // The roof slab overhangs by 0.04 on each side and, with the sheet on it, adds 0.075 to the
  // height given. Whatever stands on the roof has to allow for that.
  model.Box(base + kvUp * size.y, {size.x + 0.08f, 0.06f, size.z + 0.08f}, walls);
  model.Box(base + kvUp * (size.y + 0.06f), {size.x - 0.12f, kfProud, size.z - 0.12f}, kSteel);
  const float storey = size.y / float(storeys);
  // Turns the wall's frame to the left side, the front and the right side; the back gets no
  // windows.
  for (const int side : {-1, 0, 1}) {
    const Modeller wall = model.At(base, {0, 90 * float(side), 0});
    // On the side walls width and depth change places, so one loop serves all three.
    const float width = side == 0 ? size.x : size.z, out = (side == 0 ? size.z : size.x) / 2 + kfProud;
    // Only whole bays count: a front of 1.4 holds 4, and a wall narrower than 0.32 has no windows.
    const int bays = int(width / kfBay);
    for (int i = 0; i < bays * storeys; ++i) {
      const int bay = i % bays, floor = i / bays;
      // The row is centred, so 4 bays stand at -0.48, -0.16, 0.16 and 0.48. The remainder darkens
      // about one window in five, in a pattern that is the same at each build. On the left wall
      // the sum can be -1, whose remainder is -1, so that window is lit.
      wall.Pane({(float(bay) - float(bays - 1) / 2) * kfBay, (float(floor) + 0.55f) * storey, -out},
                {0.2f, 0.45f * storey}, (3 * bay + 2 * floor + side) % 5 == 1 ? kDarkWindow : kLamplight);
    }
  }
}

void coolingTower(Modeller model, float height) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= 8; ++i) {
    // The profile is a hyperbola with its waist at 72% of the height. The radius is 0.36 of the
    // height at the foot, 0.2 at the waist and 0.23 at the mouth.
    const float up = float(i) / 8, fromWaist = up - 0.72f;
    profile.emplace_back(height * std::sqrt(0.04f + 0.17f * fromWaist * fromWaist), height * up);
  }
  model.Lathe(profile, kWhite, {.smooth = true});
  // Taken from the last ring, so the red rim and the inside follow if the profile changes.
  const float lip = profile.back().x;
  model.Lathe({{lip - 0.01f, height - 0.24f}, {lip + 0.03f, height}, {lip - 0.06f, height}}, kRed);
  // Closes the mouth with a dark well half a unit deep, so that one can't look down through the
  // hollow shell.
  model.Lathe({{lip - 0.06f, height}, {lip - 0.15f, height - 0.5f}, {0, height - 0.5f}}, kSlate);
}

void solarPanel(Modeller model) {
  model.Box({}, {0.08f, 0.42f, 0.08f}, kSteel);
  const Modeller face = model.At({0, 0.45f, 0}, {52, 0, 0});
  // A box is placed by the middle of its base, hence the -0.39 for a height of 0.78. Its front is
  // at z = 0.01, just behind the cells at 0.
  face.Box({0, -0.39f, 0.03f}, {1.0f, 0.78f, 0.04f}, kWhite);
  for (int cell = 0; cell < 6; ++cell) {
    const int column = cell % 3, row = cell / 3;
    // The share runs from 0 at the first cell to (2 + 2) / 4 = 1 at the last, so a sheen crosses
    // the panel diagonally.
    const Color sheen = Lerp(Color::FromHex(0x16348F), Color::FromHex(0x3F86F0), float(column + 2 * row) / 4);
    face.Pane({float(column - 1) * 0.32f, (float(row) - 0.5f) * 0.37f, 0}, {0.29f, 0.34f},
              {sheen, Paint::Finish::Glowing});
  }
}

void atomSculpture(Modeller model) {
  for (const float roll : {0.0f, 60.0f, 120.0f}) {
    // The electrons that addParticles sends round follow these hoops, so radius, rolls and tilt
    // must agree with it.
    model.At({}, {0, 0, roll}).At({}, {-5, 0, 0}).Hoop(1.15f, 0.065f, 0, Paint::Glowing(0x7FE6FF), {32});
  }
  for (int i = 0; i < 4; ++i) {
    // The balls sit a quarter turn apart and overlap; the alternating depth keeps the cluster from
    // looking flat.
    const Vec3 offset = Euler(0, 0, 90 * float(i) + 30) * Vec3{0.16f, 0, i % 2 == 0 ? -0.08f : 0.05f};
    model.Ball(offset, 0.19f, {i % 2 == 0 ? Theme::kProton : Theme::kNeutron, Paint::Finish::Lit});
  }
}

}  // namespace

void Accelerator(Modeller model) {
  const Modeller site = plot(model, 2.45f);
  site.Hoop(kfBeamRadius, 0.24f, 0.3f, kWhite, {48});
  site.Band(kfBeamRadius, 0.08f, 0.435f, kGlass, {48});
  // Of 14 equal places the one at 180 degrees, number 0, is left out, because the detector stands
  // there.
  for (int magnet = 1; magnet < 14; ++magnet) {
    site.Around(360.0f / 14 * float(magnet) + 180, kfBeamRadius)
        .Box({}, {0.36f, 0.5f, 0.42f}, magnet % 2 == 0 ? kRed : kBlue);
  }
  // The detector: a barrel around the beam.
  const Modeller barrel = site.At({0.42f, 0.44f, -kfBeamRadius}, {0, 0, 90});
  // The frame is rolled by 90 degrees, so the barrel's axis lies along x. It starts at 0.42 and is
  // 0.84 long, which centres it on the beam.
  barrel.Lathe({{0, 0}, {0.47f, 0}, {0.47f, 0.84f}, {0, 0.84f}}, Paint::Lit(0xF2B23C), {8});
  for (const float along : {0.14f, 0.42f, 0.7f}) barrel.Hoop(0.48f, 0.08f, along, kSlate, {8});
  // The injector runs from the control room into the ring.
  offices(site, {-0.25f, 0, 0.1f}, {1.1f, 0.5f, 0.75f}, 1, kConcrete);
  site.Beam({0.3f, 0.28f, 0.1f}, {1.45f, 0.28f, 1.1f}, 0.13f, kWhite);
  for (const float along : {0.3f, 0.55f}) {
    // The balls are strung on the beam above, so both ends must be the same as in that call.
    site.Ball(Lerp(Vec3{0.3f, 0.28f, 0.1f}, Vec3{1.45f, 0.28f, 1.1f}, along), 0.16f, Paint::Lit(0xD98A4B));
  }
}

void Reactor(Modeller model) {
  const Modeller site = plot(model, 2.45f);
  // The mouth is given from the model's origin while the tower stands on the plot, so the plot's
  // height comes off. The rim then lies exactly where the steam starts.
  coolingTower(site.At(kvCoolingTowerMouth * Vec3{1, 0, 1}), kvCoolingTowerMouth.y - kfPlotHeight);
  const Vec3 vessel{1.15f, 0, 0.1f};
  site.Cylinder(vessel, 0.85f, 1.15f, kConcrete, 24);
  site.Dome(vessel + kvUp * 1.15f, 0.85f, kWhite);
  // At 0.87 the strip stands just clear of the vessel's wall at 0.85.
  site.At(vessel).Lathe({{0.87f, 0.98f}, {0.87f, 1.12f}}, Paint::Glowing(0x62F0B4));
  offices(site, {0.1f, 0, -1.3f}, {2.0f, 0.62f, 0.8f}, 1, Paint::Lit(0x6F8FC4));
  // Six lengths of 0.48 make a chimney of 2.88, which the beacon at 2.95 just touches. Only the
  // fourth and the sixth are red.
  for (int band = 0; band < 6; ++band) {
    site.Cylinder({0.55f, 0.48f * float(band), 1.5f}, 0.13f, 0.48f, band > 2 && band % 2 == 1 ? kRed : kWhite,
                  10);
  }
  site.Ball({0.55f, 2.95f, 1.5f}, 0.08f, kBeacon, 8);
}

void Observatory(Modeller model) {
  constexpr float kfHill = 0.6f, kfDrum = 1.05f, kfDome = 1.2f;
  const Modeller site = plot(model, 2.45f);
  site.Lathe({{2.2f, 0}, {1.95f, 0.35f}, {1.6f, kfHill}, {0, kfHill}}, Paint::Lit(0x3C7B68), {11});
  // The steps all stand on the ground and grow by 0.16, so the last reaches 0.64, level with the
  // hilltop at 0.6 or a little over.
  for (int step = 0; step < 4; ++step) {
    site.Box({0, 0, -2.1f + 0.18f * float(step)}, {0.6f, 0.16f * float(step + 1), 0.3f}, kConcrete);
  }
  const Modeller top = site.At({0, kfHill, 0});
  top.Cylinder({}, kfDome - 0.05f, kfDrum, kConcrete, 24);
  top.Cylinder({0, kfDrum - 0.1f, 0}, kfDome + 0.12f, 0.1f, kSlate, 24);
  top.Pane({0, 0.3f, 0.04f - kfDome}, {0.34f, 0.6f}, kLamplight);
  // The negative radius swings the windows to the front, on either side of the door, 0.01 outside
  // the drum.
  for (const float angle : {-80.0f, -40.0f, 40.0f, 80.0f}) {
    top.Around(angle, 0.04f - kfDome).Pane({0, 0.55f, 0}, {0.2f, 0.28f}, kLamplight);
  }
  // The slit, its rails and the telescope are all drawn in this frame, so one angle turns the
  // whole dome.
  const Modeller dome = top.At({0, kfDrum, 0}, {0, 122, 0});
  dome.Dome({}, kfDome, kWhite);
  // The open slit, between its two shutter rails, runs over the top.
  const Modeller meridian = dome.At({}, {0, 0, 90});
  const Turn overTheTop{12, 0, 115};
  // With the axis laid on its side, a turn that would go round the dome goes over it instead. The
  // strip is 0.02 outside the dome, and the rails at 0.3 cover its edges at 0.27.
  meridian.Lathe({{kfDome + 0.02f, -0.27f}, {kfDome + 0.02f, 0.27f}}, Paint::Glowing(0x101A38), overTheTop);
  for (const float side : {-0.3f, 0.3f}) meridian.Hoop(kfDome, 0.12f, side, kSteel, overTheTop);
  const Modeller telescope = dome.At({}, {48, 0, 0});
  // The tube begins at the dome's centre, so of its length of 2 only the last 0.8 comes out
  // through the slit.
  telescope.Cylinder({}, 0.21f, 2.0f, kBlue, 14);
  telescope.Cylinder({0, 1.85f, 0}, 0.26f, 0.3f, kWhite, 14);
  telescope.Cylinder({0, 2.15f, 0}, 0.2f, kfProud, kGlass, 14);
}

void Hospital(Modeller model) {
  const Modeller site = plot(model, 2.45f);
  offices(site, {0, 0, 0.3f}, {1.4f, 1.7f, 1.3f}, 4, kWhite);
  offices(site, {-1.35f, 0, 0.2f}, {1.3f, 0.85f, 1.4f}, 2, kWhite);
  offices(site, {1.35f, 0, 0.2f}, {1.3f, 0.85f, 1.4f}, 2, kWhite);
  // Stands on the main block's roof slab, at 1.7 + 0.06. Its middle, 1.76 + 0.425 = 2.185, is
  // where the two bars cross.
  site.Box({0, 1.76f, -0.2f}, {0.85f, 0.85f, 0.14f}, Paint::Glowing(0x17A673));
  for (const Vec2 bar : {Vec2{0.62f, 0.2f}, Vec2{0.2f, 0.62f}}) {
    site.Pane({0, 2.185f, -0.27f - kfProud}, bar, Paint::Glowing(0xFFFFFF));
  }
  // The entrance, and the helicopter's landing pad.
  site.Box({0, 0, -0.55f}, {0.6f, 0.42f, 0.4f}, kGlass);
  site.Box({0, 0.42f, -0.7f}, {1.0f, 0.07f, 0.75f}, kRed);
  // The side block's roof ends at 0.85 + 0.075 = 0.925, so the pad sinks in by a hair and shows no
  // gap.
  const Modeller pad = site.At({1.35f, 0.92f, 0.2f});
  pad.Cylinder({}, 0.6f, 0.06f, kSlate);
  pad.Band(0.52f, 0.06f, 0.075f, kLamplight);
  // These two bars and the next one form the letter H.
  for (const float x : {-0.15f, 0.15f}) pad.Box({x, 0.06f, 0}, {0.07f, kfProud, 0.5f}, kWhite);
  pad.Box({0, 0.06f, 0}, {0.3f, kfProud, 0.08f}, kWhite);

  const Modeller ambulance = site.At({0.95f, 0.05f, -1.45f}, {0, -20, 0});
  ambulance.Box({}, {0.56f, 0.32f, 0.3f}, kWhite);
  ambulance.Box({-0.38f, 0, 0}, {0.2f, 0.22f, 0.28f}, kWhite);
  // Larger than the body by 0.01 in width and depth, so the stripe shows on its sides.
  ambulance.Box({0, 0.12f, 0}, {0.57f, 0.07f, 0.31f}, kRed);
  ambulance.Box({-0.18f, 0.32f, 0}, {0.08f, 0.06f, 0.2f}, kGlass);
}

void SolarFarm(Modeller model) {
  const Modeller site = plot(model, 2.45f);
  for (int row = -1; row <= 1; ++row) {
    // Rows of 3, 4 and 3, each centred, so neighbouring rows are offset by half the spacing of
    // 1.1.
    const int count = row == 0 ? 4 : 3;
    for (int i = 0; i < count; ++i) {
      solarPanel(site.At({(float(i) - float(count - 1) / 2) * 1.1f, 0, 1.05f * float(row) - 0.2f}));
    }
  }
  // A mast with the Sun's sign.
  site.Cylinder({0, 0, 1.8f}, 0.05f, 1.3f, kSteel, 8);
  const Modeller sun = site.At({0, 1.55f, 1.7f});
  constexpr Paint kSunlight = Paint::Glowing(0xFFC845);
  sun.Ball({}, 0.27f, kSunlight, 16);
  for (int ray = 0; ray < 10; ++ray)
    sun.At({}, {0, 0, 36 * float(ray)}).Pane({0, 0.45f, 0}, {0.07f, 0.2f}, kSunlight);
}

void Laboratory(Modeller model) {
  constexpr float kfRotunda = 1.25f;
  const Modeller site = plot(model, 3.1f);
  for (const float side : {-1.0f, 1.0f}) {
    // The side's sign mirrors both the place and the turn, so the two wings are reflections of
    // each other.
    const Modeller wing = site.At({side * 1.85f, 0, 0.15f}, {0, side * 14, 0});
    wing.Box({}, {1.75f, 1.25f, 1.4f}, kGlass);
    // The slabs lie at 0, 0.6 and 1.2 and project past the glass, which shows as bands between
    // them. The top one ends at 1.4, where the box on the roof begins.
    for (int slab = 0; slab < 3; ++slab) wing.Box({0, 0.6f * float(slab), 0}, {1.9f, 0.2f, 1.55f}, kWhite);
    for (int post = -2; post <= 2; ++post)
      wing.Box({0.43f * float(post), 0, -0.71f}, {0.06f, 1.25f, 0.06f}, kSlate);
    wing.Box({side * 0.25f, 1.4f, 0.1f}, {0.7f, 0.18f, 0.6f}, kSteel);
  }
  const Modeller hall = site.At(kvSculptureCentre * Vec3{1, 0, 1});
  hall.Cylinder({}, kfRotunda - 0.1f, 1.95f, Paint::Glowing(0x2F8FE0), 24);
  for (int column = 0; column < 14; ++column) {
    // Half a step of offset leaves a gap between two columns at the very front, where the entrance
    // is.
    hall.Around(360.0f / 14 * (float(column) + 0.5f), kfRotunda - 0.06f).Box({}, {0.1f, 1.95f, 0.1f}, kWhite);
  }
  hall.Cylinder({0, 1.2f, 0}, kfRotunda + 0.03f, 0.14f, kWhite, 28);
  hall.Cylinder({0, 1.9f, 0}, kfRotunda + 0.14f, 0.18f, kWhite, 28);
  hall.Lathe({{1.15f, 2.08f}, {0.85f, 2.4f}, {0.4f, 2.58f}, {0.12f, 2.66f}, {0.03f, 3.0f}},
             Paint::Lit(0xF2B23C), {.smooth = true});
  // The way in, with its light spilling down the steps.
  site.Box({0, 0, -1.25f}, {1.2f, 1.15f, 0.6f}, kWhite);
  site.Box({0, 1.15f, -1.3f}, {1.45f, 0.1f, 0.85f}, kWhite);
  site.Pane({0, 0.6f, -1.55f - kfProud}, {0.75f, 0.8f}, Paint::Glowing(0xFFE9B0));
  // Going outwards each step is lower and wider: heights of 0.2, 0.14 and 0.08, widths of 1.1,
  // 1.35 and 1.6.
  for (int step = 0; step < 3; ++step) {
    site.Box({0, 0, -1.7f - 0.28f * float(step)},
             {1.1f + 0.25f * float(step), 0.2f - 0.06f * float(step), 0.3f}, Paint::Lit(0xF5D79A));
  }
  // Uses the model's pen and not the plot's, since the centre counts from the model's origin, as
  // it does for the electrons in addParticles.
  atomSculpture(model.At(kvSculptureCentre));
}

}  // namespace Zorvane::Content::FacilityModels
