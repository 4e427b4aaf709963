/*
 * Builds the map table, the miniature campus on it and the two animators that bring it to life.
 * AddCampus places the table first; the rest hangs under it and shares its tilt. addMap gathers
 * one function for each part, which poses that part for a given second, and the clips drive them
 * all from one clock. addParticles adds the moving effects, which stay off until their switch is
 * thrown. Paths, trees, captions and effects all take their places from kaSites, so moving a
 * building there moves what belongs to it.
 */
#include "content/headset/campus.h"

#include <algorithm>

#include "content/headset/facility_models.h"
#include "content/widgets.h"
#include "engine/physics/collider.h"
#include "game/headset/facility.h"
#include "game/scene_behaviours/posing.h"
#include "game/scene_behaviours/triggers.h"
#include "game/ui/localised_label.h"

namespace Zorvane::Content {
namespace {

constexpr Vec3 kvTableCentre{0, -6.75f, 20.5f};
constexpr float kfTableTilt = -17;  // Degrees, towards the player.
// The top is two half discs, this far from the middle, and what lies between them.
constexpr float kfTableRadius = 6.3f;
// Along x the table reaches 7.4 + 6.3 = 13.7 from its middle, along z only 6.3.
constexpr float kfTableStretch = 7.4f;

// Has to outlast the last caption: the solar farm starts at 2.3 and its caption is full 1.4 later,
// at 3.7. A site that starts after 2.6 would need a longer clip.
constexpr float kfUnfoldSeconds = 4;
constexpr float kfCaptionGrowth = 0.3f;
// A caption floats at this share of the way from the eye to its place, so that nothing on the table hides it.
constexpr float kfCaptionNearness = 0.88f;

struct Site {
  // Also names the scene object, completes the caption's text key as in "Facility_Reactor", and is
  // what placeOf looks up.
  std::string_view name;
  void (*model)(Modeller);
  Vec3 place;
  Vec3 captionPlace;  // From the building's.
  float captionWidth;
  float unfoldsAt;  // Seconds into the unfolding.
  // Marks the building that loads the next level. It also gets the larger, accented caption and
  // wider clear ground.
  bool leadsOn = false;
};

// Low buildings stand before tall ones, so that none hides another.
constexpr std::array kaSites{
    Site{"Laboratory", FacilityModels::Laboratory, {0, 0, 3.0f}, {0, 0, -3.5f}, 206, 0.3f, true},
    Site{"Accelerator", FacilityModels::Accelerator, {-5.0f, 0, -2.85f}, {0, 0, -2.85f}, 176, 1.0f},
    Site{"SolarFarm", FacilityModels::SolarFarm, {10.4f, 0, -1.0f}, {-1.7f, 0, -3.0f}, 108, 2.3f},
    Site{"Hospital", FacilityModels::Hospital, {-10.6f, 0, -0.9f}, {0.3f, 0, -2.9f}, 92, 2.0f},
    Site{"Observatory", FacilityModels::Observatory, {-6.6f, 0, 3.5f}, {-0.3f, 4.15f, 0}, 122, 1.4f},
    Site{"Reactor", FacilityModels::Reactor, {6.8f, 0, 3.4f}, {4.5f, 3.3f, 0}, 150, 1.7f},
};
// The hub where the paths begin. No site may stand exactly here, as its path would have no length
// or direction.
constexpr Vec3 kvSquare{0, 0, -2.3f};
constexpr Vec3 kvLake{3.7f, 0, -4.1f};

// How far a place on the table is from its edge.
float inland(Vec3 place) {
  // Between the two half discs only z counts; beyond them, the distance from the nearer disc's
  // centre. The solar farm at {10.4, 0, -1} is 3 past that centre, so it is 6.3 - 3.16 = 3.14
  // inland. Off the table the result is negative.
  return kfTableRadius - Length(Vec2{std::max(std::abs(place.x) - kfTableStretch, 0.0f), place.z});
}

void modelTableTop(Modeller model) {
  constexpr float r = kfTableRadius;
  const Turn outline{.steps = 64, .stretch = kfTableStretch};
  model.Lathe({{r - 2.5f, -1.9f},
               {r + 0.5f, -0.75f},
               {r + 0.62f, -0.05f},
               {r + 0.45f, 0.14f},
               {r, 0.14f},
               {r - 0.05f, -0.05f}},
              Paint::Lit(0x27324F), outline);
  // The band lies at 0.155, just over the rim's 0.14, so that the two surfaces don't flicker
  // through each other.
  model.Band(r + 0.12f, 0.08f, 0.155f, Paint::Glowing(0x5CC8FF), outline);
  model.Lathe({{r + 0.56f, -0.5f}, {r + 0.58f, -0.42f}}, Paint::Glowing(0x2B6FB8), outline);
}

// The height runs from the floor to the table's centre. The foot keeps its size and the stem takes
// up the difference: at a height of 4 the upper rings are at 2 and 2.8. Below 2.4 the rings would
// no longer rise in order.
void modelPedestal(Modeller model, float height) {
  const Turn outline{.steps = 32, .stretch = 5};
  model.Lathe({{4, 0}, {3.9f, 0.5f}, {2.4f, 0.9f}, {1.7f, height / 2}, {2.8f, height - 1.2f}},
              Paint::Lit(0x222C48), outline);
  model.Band(4.2f, 0.25f, 0.05f, Paint::Glowing(0x3C9BE8), outline);
}

Vec3 nearestOnPath(Vec3 place, Vec3 end) {
  // The dot product over the squared length is the share of the way from the square to the
  // building, 0 at one and 1 at the other.
  return Lerp(kvSquare, end, Dot(place - kvSquare, end - kvSquare) / LengthSquared(end - kvSquare));
}

bool isOpenGround(Vec3 place) {
  // The clearances follow sizes set elsewhere. The lake reaches up to 1.8 * 1.12 = 2.02 from its
  // centre, and the plots have radii of 3.1 for the laboratory and 2.45 for the others, so a
  // larger plot needs a larger figure here.
  return inland(place) > 0.45f && Distance(place, kvLake) > 2.1f && Distance(place, kvSquare) > 1.5f &&
         std::ranges::all_of(kaSites, [&](const Site& site) {
           return Distance(place, site.place) > (site.leadsOn ? 3.45f : 2.8f) &&
                  Distance(place, nearestOnPath(place, site.place)) > 0.6f;
         });
}

void modelTrees(Modeller model) {
  constexpr int kiTries = 340;
  // These are tries, not trees: the points fill the table's bounding rectangle, and those off the
  // table or too near something are dropped. The first, at {-13.7, 0, -6.3}, is a corner outside
  // the rounded end.
  for (int i = 0; i < kiTries; ++i) {
    // Evenly scattered, and the same at every visit.
    const Vec3 place =
        Vec3{Repeat(float(i) * 0.754877f, 1) - 0.5f, 0, Repeat(float(i) * 0.56984f, 1) - 0.5f} *
        Vec3{kfTableRadius + kfTableStretch, 0, kfTableRadius} * 2.0f;
    if (!isOpenGround(place)) continue;
    // One number sets both size and colour, so the larger a tree is, the lighter its leaves.
    const float vigour = Repeat(float(i) * 0.381966f, 1), size = Lerp(0.42f, 0.72f, vigour);
    const Paint leaves{Lerp(Color::FromHex(0x1F7A66), Color::FromHex(0x4FAE74), vigour), Paint::Finish::Lit};
    if (i % 3 == 0) {
      model.Cylinder(place, 0.04f, 0.3f, Paint::Lit(0x5A4638), 4);
      // The crown's lowest point is at 0.15 whatever its size, so it hides the upper half of the
      // trunk.
      model.Ball(place + kvUp * (0.15f + size / 3), size / 3, leaves, 7);
    } else {
      model.At(place).Lathe({{0.36f * size, 0.08f},
                             {0.14f * size, 0.6f * size},
                             {0.25f * size, 0.55f * size},
                             {0, 1.2f * size}},
                            leaves, {5});
    }
  }
}

void modelGrounds(Modeller model) {
  model.Sheet(56, 14, kvUp * 100.0f, [](Vec2 at) {
    // The cosine crowds the columns towards the two ends, where the outline curves most. There the
    // depth shrinks to nothing, and the max with 0 keeps rounding from putting a negative number
    // under the root.
    const float x = -std::cos(at.x * kfPi) * (kfTableRadius + kfTableStretch);
    const float beyond = std::max(std::abs(x) - kfTableStretch, 0.0f);
    const Vec3 place{
        x, 0, (2 * at.y - 1) * std::sqrt(std::max(kfTableRadius * kfTableRadius - beyond * beyond, 0.0f))};
    const Color grass = Lerp(Color::FromHex(0x0C2C36), Color::FromHex(0x18504A),
                             PerlinNoise(0.37f * place.x, 0.37f * place.z));
    // The weight is 0.3 at the edge and reaches 1 at 1.4 inland, so the grass darkens towards the
    // rim.
    return Modeller::Spot{place, Lerp(Color::FromHex(0x0A1C33), grass, 0.3f + inland(place) / 2)};
  });
  constexpr Paint kPath = Paint::Glowing(0x3A4C70);
  for (const Site& site : kaSites) {
    // In this frame +z points from the square to the building, so the path and its dashes are laid
    // along z alone.
    const Modeller path = model.At(kvSquare, EulerAngles(LookRotation(site.place - kvSquare)));
    const float length = Distance(site.place, kvSquare);
    // The path runs on to the building's centre; its last stretch disappears under the plot, which
    // is 0.12 high against 0.04.
    path.Box({0, 0, length / 2}, {0.42f, 0.04f, length}, kPath);
    // Starting at 2 puts the first dash at 1.2, clear of the square's disc of radius 0.9.
    for (int dash = 2; dash < int(length / 0.6f); ++dash) {
      path.Box({0, 0.04f, 0.6f * float(dash)}, {0.05f, 0.01f, 0.24f}, Paint::Glowing(0xC9B27C));
    }
  }
  // The discs rise inwards, 0.06, 0.14 and 0.16, and the widest stands over the paths, so none of
  // their tops coincide.
  model.Cylinder(kvSquare, 0.9f, 0.06f, kPath, 24);
  model.Cylinder(kvSquare, 0.42f, 0.14f, Paint::Lit(0xB9BFCC));
  model.Cylinder(kvSquare, 0.34f, 0.16f, Paint::Glowing(0x4DB6F0));
  model.At(kvLake).Sheet(32, 3, kvUp * 100.0f, [](Vec2 at) {
    // Going round is at.x, and at.y goes from the middle to the shore. The sine gives the shore
    // three bulges, between 0.88 and 1.12 of the oval.
    const float angle = 2 * kfPi * at.x, shore = 1 + 0.12f * std::sin(3 * angle + 1);
    return Modeller::Spot{
        Vec3{1.8f * std::sin(angle), 0, 1.25f * std::cos(angle)} * shore * at.y + kvUp * 0.03f,
        Lerp(Color::FromHex(0x123C78), Color::FromHex(0x2C7DB8), at.y * at.y)};
  });
  modelTrees(model);
}

// Answers with the material, whose "_Unfolded" raises the model out of its plan.
MaterialPtr addUnfoldingModel(SceneObject& object, const MeshPtr& mesh, std::string_view shader) {
  MaterialPtr material = AddMesh(object, mesh, Material::Create(shader)).material();
  // The model's reach on the ground, from its middle to a corner of its bounds; height is left
  // out. Since each call makes its own material, the parts can unfold at different times.
  material->SetFloat("_Reach", Length(mesh->bounds().extents * Vec3{1, 0, 1}));
  return material;
}

CanvasGroup& addCaption(SceneObject& facility, const Site& site) {
  SceneObject& caption = facility.AddChild("Caption");
  // Scaling a world position moves it along the line of sight only because the eye is at the
  // world's origin. The caption still appears over its building, but nearer. The facility must
  // already be in place, tilt included, when this runs.
  const Vec3 place = facility.transform().TransformPoint(site.captionPlace) * kfCaptionNearness;
  const Vec2 size{site.captionWidth, site.leadsOn ? 36 : 28};
  MakeWorldCanvas(caption, {}, size)
      .rectTransform()
      .setAnchoredPosition3D(facility.transform().InverseTransformPoint(place));
  // Sets the rotation in the world, which undoes the table's tilt and keeps the caption upright.
  caption.transform().setRotation({});
  // Growing with depth makes captions look equally large: one twice as far away is drawn at twice
  // the scale.
  const float scale = place.z * Theme::kfUnitPerMetre * 1.1f;
  caption.transform().setLocalScale(scale);
  // Pointing at the caption is pointing at the building.
  facility.Add<BoxCollider>(Vec3{size * scale, 0.3f}, caption.transform().localPosition());

  Image& plate = MakePanel(caption);
  plate.setColor(site.leadsOn ? Theme::kPrimaryButton : Theme::kGround.WithAlpha(0.85f));
  if (site.leadsOn) {
    plate.borderColor = Theme::kAccent;
    plate.borderWidth = 2;
  }
  Theme::Type type = Theme::kStrong;
  if (site.leadsOn) type.size = 18;
  AddLabel(caption, type).sceneObject().Add<LocalisedLabel>(fmt::format("Facility_{}", site.name));

  auto& animator = caption.Add<Animator>();
  for (const auto& [boolean, growth] :
       {std::pair{"BigText", kfCaptionGrowth}, {"SmallText", -kfCaptionGrowth}}) {
    // Each step starts again from the original scale, so repeated switching never adds up. Fully
    // on, "BigText" gives 1.3 times and "SmallText" 0.7 times.
    animator.AddSwitch(boolean, 0.3f, [&caption, scale, by = growth](float amount) {
      caption.transform().setLocalScale(scale * (1 + by * SmoothStep(amount)));
    });
  }
  caption.Add<ExperimentTextScale>();
  return caption.Add<CanvasGroup>();
}

// Answers with its part in the unfolding.
std::function<void(float)> addFacility(SceneObject& campus, const Site& site) {
  SceneObject& facility = campus.AddChild(std::string(site.name));
  facility.transform().setLocalPosition(site.place);
  const MeshPtr mesh = Model(site.model);
  const MaterialPtr material = addUnfoldingModel(facility, mesh, "Facility");
  // The box is a little narrower and shallower than the model's bounds, which leaves the corners
  // of its round plot out.
  facility.Add<BoxCollider>(mesh->bounds().size() * Vec3{0.95f, 1, 0.8f}, mesh->bounds().center);
  facility.Add<LaunchRoomMeshSelectionBehaviour>().triggersLoadNextLevel = site.leadsOn;
  // The building rises for 1.3 seconds and its caption fades in as it finishes. For the laboratory
  // that is 0.3 to 1.6, and 1.2 to 1.7. The caption is held by reference, so it has to live as
  // long as the clips.
  return [material, &caption = addCaption(facility, site), start = site.unfoldsAt](float seconds) {
    material->SetFloat("_Unfolded", InverseLerp(start, start + 1.3f, seconds));
    caption.alpha = InverseLerp(start + 0.9f, start + 1.4f, seconds);
  };
}

Animator& addMap(SceneObject& campus) {
  const MaterialPtr grounds = addUnfoldingModel(campus.AddChild("Grounds"), Model(modelGrounds), "Miniature");
  std::vector<std::function<void(float)>> parts{
      [grounds](float seconds) { grounds->SetFloat("_Unfolded", InverseLerp(0, 3, seconds)); }};
  for (const Site& site : kaSites) parts.push_back(addFacility(campus, site));
  // Takes its own copy of the parts, because the clips go on calling it after this function has
  // returned.
  const auto pose = [parts](float seconds) {
    for (const auto& part : parts) part(seconds);
  };
  // Folds everything flat at once, so the campus isn't seen standing before a trigger arrives.
  pose(0);

  auto& podium = campus.Add<PlayPodiumAudios>();
  // Two sources, so that the looping hum and the single unfolding sound have settings of their
  // own.
  podium.audiosource = campus.Add<AudioSource>();
  podium.loopedAudioSource = campus.Add<AudioSource>();
  podium.loopedAudioSource->loop = true;
  podium.loopedAudioSource->volume = 0.5f;
  const auto unfoldSound = [&podium] { podium.PlaySound(AudioClip::Load("Audio/Facility/map_unfold")); };
  const auto hum = [&podium] { podium.PlayLoopSound(AudioClip::Load("Audio/Facility/map_hum")); };

  auto& animator = campus.Add<Animator>();
  animator.AddClip({"Unfold", kfUnfoldSeconds, pose, {{0, unfoldSound}}});
  // Can be entered without "Unfold" having played, so it sets the final pose itself and starts the
  // hum on either route.
  animator.AddClip({"Unfolded", 0, [pose](float) { pose(kfUnfoldSeconds); }, {{0, hum}}});
  animator.AddTransition({"", "Unfolded", "ShowMenuEnd"});
  animator.AddTransition({"", "Unfold", "ShowMenu"});
  animator.AddTransition({"Unfold", "Unfolded"});
  campus.Add<ShowMenu>();
  return animator;
}

ParticleSystem& addStream(SceneObject& parent, Vec3 place, Color color, float perSecond, float seconds,
                          float size) {
  auto& stream = parent.AddChild("Stream").Add<ParticleSystem>(Material::Create("Puff"));
  stream.transform().setLocalPosition(place);
  // Particles stay where they were released while the emitter moves on, which is what draws a
  // comet's tail.
  stream.simulationSpace = ParticleSystem::Space::World;
  stream.looping = true;
  stream.duration = 1;
  stream.rateOverTime = perSecond;
  stream.startLifetime = {seconds};
  stream.startSize = {size};
  stream.startColor = color;
  stream.colorOverLifetime.keys = {{0, Colors::White}, {1, Colors::White.WithAlpha(0)}};
  return stream;
}

// A spark with a tail, circling the y axis of the frame given.
void addComet(SceneObject& parent, Pose frame, float radius, float degreesPerSecond, Color color) {
  SceneObject& orbit = parent.AddChild("Orbit");
  orbit.transform().setLocalPosition(frame.position);
  orbit.transform().setLocalRotation(frame.rotation);
  // The object spins and the emitter sits off its axis, at the radius along z. At 170 degrees a
  // second and a lifetime of 0.3 seconds, the tail spans 51 degrees.
  orbit.Add<Rotation>().rotation = {0, degreesPerSecond, 0};
  addStream(orbit, {0, 0, radius}, color, 60, 0.3f, 0.27f * radius).sizeOverLifetime = {1, 0.4f};
}

// The name has to be one in kaSites, so renaming a site means changing the calls below as well.
Vec3 placeOf(std::string_view facility) { return std::ranges::find(kaSites, facility, &Site::name)->place; }

// The campus at work: beams in the accelerator, steam over the reactor, electrons around the sculpture.
Animator& addParticles(SceneObject& campus) {
  using namespace FacilityModels;
  SceneObject& effects = campus.AddChild("CampusParticles");
  const Pose ring{placeOf("Accelerator") + kvUp * kfBeamHeight, {}};
  addComet(effects, ring, kfBeamRadius, 170, Theme::kElectron);
  addComet(effects, ring, kfBeamRadius, -170, Theme::kProton);
  // The rolls, the tilt of -5 and the radius of 1.15 repeat those of the hoops in atomSculpture,
  // so the sparks run along them; change both together. The speeds come to 150, 180 and 210, so
  // the sparks drift out of step.
  for (const float roll : {0.0f, 60.0f, 120.0f}) {
    addComet(effects, {placeOf("Laboratory") + kvSculptureCentre, Euler(0, 0, roll) * Euler(-5, 0, 0)}, 1.15f,
             150 + roll / 2, Theme::kElectron);
  }
  ParticleSystem& steam =
      addStream(effects, placeOf("Reactor") + kvCoolingTowerMouth, Theme::kSoftInk, 5, 2.8f, 2.1f);
  steam.shape.radius = 0.2f;
  // This gravity points up and to the side, so the steam rises and drifts.
  steam.gravity = {0.4f, 0.55f, 0};
  steam.sizeOverLifetime = {0.8f, 1.5f};
  // Replaces the fade that addStream set: the steam starts invisible, so puffs don't pop up at the
  // tower's mouth.
  steam.colorOverLifetime.keys = {
      {0, Colors::Clear}, {0.3f, Colors::White.WithAlpha(0.3f)}, {1, Colors::White.WithAlpha(0)}};
  effects.SetActive(false);

  // The animator sits beside the effects and not under them, since it would be switched off along
  // with them and could not turn them on again.
  auto& animator = campus.AddChild("Particle Switch").Add<Animator>();
  animator.AddSwitch("StartParticles", 0, [&effects](float on) { effects.SetActive(on > 0); });
  return animator;
}

}  // namespace

Campus AddCampus(float floorHeight) {
  const MaterialPtr material = Material::Create("Model");
  SceneObject& pedestal = SceneObject::Create("Pedestal");
  pedestal.transform().setLocalPosition({kvTableCentre.x, floorHeight, kvTableCentre.z});
  AddMesh(pedestal, Model([&](Modeller model) { modelPedestal(model, kvTableCentre.y - floorHeight); }),
          material);

  SceneObject& table = SceneObject::Create("Map Table");
  table.transform().setLocalPosition(kvTableCentre);
  // Position and tilt must be set before addMap, which works out the captions' places in the
  // world.
  table.transform().setLocalRotation(Euler(kfTableTilt, 0, 0));
  AddMesh(table, Model(modelTableTop), material);
  return {addMap(table), addParticles(table)};
}

}  // namespace Zorvane::Content
