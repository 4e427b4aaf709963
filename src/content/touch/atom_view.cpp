/*
 * Builds the touch screen's flat view of the atom: two nucleus halves, a band for each shell,
 * their outlines and the labels. AddAtomView creates the figures and stores them in the UIAtom,
 * along with a template from which the labels can be made. Depth testing is off throughout, so the
 * render queues decide what covers what. Once labels exist, KeepLegible adjusts their scale and
 * the plates' opacity late in the frame.
 */
#include "content/touch/screens.h"
#include "engine/physics/collider.h"
#include "game/ui/ui_atom.h"
#include "game/ui/ui_atom_labels.h"
#include "toolkit/meshes/line_mesh.h"

namespace Zorvane::Content {
namespace {

using namespace Theme;

// Both types start fully transparent. A plate takes its opacity from its text, so it stays hidden
// until the text is given a colour.
constexpr Type kName{UIAtomLabels::FONT_SIZE_MIN, FontStyle::SemiBold, Colors::Clear};
constexpr Type kCount{UIAtomLabels::FONT_SIZE_MIN, FontStyle::Bold, Colors::Clear};

// The labels count in the scene's units, so they shrink as the camera draws back; this stops them at a size
// that can be read.
class KeepLegible : public Component {
 public:
  explicit KeepLegible(Ref<Canvas> interface) : mInterface(interface) {}

  void OnLateFrame() override {
    constexpr float kfUnitsPerPoint = 0.017f;
    const Camera& camera = *Camera::main();
    // The atom is taken to lie at z = 0 with the camera at a negative z, so -z is the distance.
    // Twice the distance halves the pixels per unit.
    const float pixelsPerUnit = camera.focalLength() / -camera.transform().position().z;
    // The least text height, 14.5 interface points, converted to pixels and then to scene units.
    // With 2 pixels per point and 100 pixels per unit it is 0.29. A font of size 20 then needs a
    // scale of 0.0145, so the usual 0.017 stands; at 50 pixels per unit it needs 0.029, which
    // wins.
    const float leastSize = (kCaption.size + 0.5f) * mInterface->pixelsPerUnit() / pixelsPerUnit;
    for (const auto& [text, plate] : labels) {
      (plate ? plate->transform() : text->transform())
          .setLocalScale(std::max(kfUnitsPerPoint, leastSize / text->fontSize));
      // The plate reaches its full 0.9 when the text's alpha reaches OUTLINE_ALPHA, and goes no
      // higher.
      if (plate) plate->setAlpha(0.9f * Clamp01(text->color().a / UIAtom::OUTLINE_ALPHA));
    }
  }

  struct Label {
    Ref<Text> text;
    Ref<Image> plate;  // Optional; it holds the text, and fades with it.
  };
  // Filled by assembleLabels as it creates the texts; a text that is not entered here keeps its
  // own scale.
  std::vector<Label> labels;

 private:
  Ref<Canvas> mInterface;
};

// Makes a new material at each call, so values set on one do not reach another of the same shader.
// With depth off, the queue alone settles its place in the drawing order.
MaterialPtr overAtom(std::string_view shader, int queue) {
  MaterialPtr material = Material::Create(shader);
  material->state.depth = RenderState::Depth::Off;
  material->queue = queue;
  return material;
}

// A line from y = -1 to 1.
MeshPtr upright() {
  Meshes::LineMesh line(1, false);
  line.AddLine(-kvUp, kvUp);
  line.BuildMesh();
  return line.mesh();
}

void assembleLabels(SceneObject& root, Ref<Canvas> interface) {
  Canvas& canvas = root.Add<Canvas>(Canvas::Mode::World);
  canvas.queue = TouchQueue::kiAtomViewLabels;
  canvas.depthTested = false;
  auto& labels = root.Add<UIAtomLabels>();
  auto& legible = root.Add<KeepLegible>(interface);

  const auto addPoint = [&](std::string name) -> RectTransform& {
    return Place(root.AddChild(std::move(name)), Anchor::MiddleCenter, {}, {});
  };
  // Both stand a little way to one side of a point.
  const auto addCount = [&](Node point, Side side) -> Text& {
    const bool toLeft = side == Side::Left;
    Text& text = AddLabel(point, kCount, {}, toLeft ? Anchor::MiddleRight : Anchor::MiddleLeft);
    // The pivot lies outside the box, which moves the whole box clear of the point: 0.07 of the
    // width of 200 is 14 units. The text is aligned to the side nearest the point.
    Place(text, Anchor::MiddleCenter, {}, {200, 80}).setPivot({toLeft ? 1.07f : -0.07f, 0.5f});
    legible.labels.push_back({text, nullptr});
    return text;
  };
  // On a plate, since the bands' outlines run behind it.
  const auto addName = [&](Node point, Side side) -> Text& {
    Image& plate = AddImage(point, "Plate", kGround.WithAlpha(0), Image::kfFullyRound);
    // The plate has no width of its own and grows with its text. The pivot keeps its near edge
    // beside the point, so a longer name extends away from it.
    Place(plate, Anchor::MiddleCenter, {}, {}).setPivot({side == Side::Left ? 1.01f : -0.01f, 0.5f});
    MakeRow(plate).padding = {12, 12, 2, 2};
    FitHeight(plate).fitsWidth = true;
    Text& text = AddLabel(plate, kName);
    text.wraps = false;
    legible.labels.push_back({text, plate});
    return text;
  };

  // The names stand outside the nucleus, and the counts within their halves.
  labels.protonsPanel = addPoint("Protons");
  labels.protonsLabel = addName(labels.protonsPanel, Side::Left);
  labels.protonsCountLabel = addCount(labels.protonsPanel, Side::Right);
  labels.neutronPanel = addPoint("Neutrons");
  labels.neutronsLabel = addName(labels.neutronPanel, Side::Right);
  labels.neutronsCountLabel = addCount(labels.neutronPanel, Side::Left);

  labels.electronShellsTransform = addPoint("Shells");
  labels.electronShellsLabel = addName(labels.electronShellsTransform, Side::Left);
  // Every count starts on the same point, that of the shells' label.
  for (Ref<Text>& count : labels.electronsCountLabel) {
    count = addCount(labels.electronShellsTransform, Side::Right);
  }
  SceneObject& rule = labels.electronShellsTransform->sceneObject().AddChild("Rule");
  AddMesh(rule, upright(), overAtom("Line", TouchQueue::kiAtomViewLines));
  labels.electronShellLines = rule.transform();
}

// The object gets its material but no mesh here; AddMesh runs before the Figure is added.
template <class Figure>
Figure& addFigure(SceneObject& parent, std::string name, const MaterialPtr& material) {
  SceneObject& object = parent.AddChild(std::move(name));
  AddMesh(object, nullptr, material);
  return object.Add<Figure>();
}

void makePickable(SceneObject& part) {
  // The radius is in the part's own units, matching a figure of radius 1, so the size on the
  // screen is a matter for its transform.
  part.Add<SphereCollider>(1.0f);
  part.Add<SelectableComponent>();
}

}  // namespace

UIAtom& AddAtomView(Canvas& interface) {
  SceneObject& root = SceneObject::Create("Atom View");
  auto& view = root.Add<UIAtom>();
  view.fillColor = Color::FromHex(0x0A1128, 0.64f);
  view.fillColorSelected = kPrimaryButton.WithAlpha(0.72f);
  // The template can run after this function has returned, so it captures a Ref to the canvas by
  // value. The canvas must still exist when the labels are made.
  view.labelsPrefab = {"Labels",
                       [canvas = Ref{interface}](SceneObject& labels) { assembleLabels(labels, canvas); }};

  // The halves and the bands share this one material, and the outlines and the divide share the
  // next, so a value set on either shows in all its figures.
  const MaterialPtr fill = overAtom("Fill", TouchQueue::kiAtomViewFill);
  const MaterialPtr line = overAtom("Line", TouchQueue::kiAtomViewLines);
  line->SetColor("diffuseColor", Colors::White);
  line->SetFloat("lineWidth", 0.002f);

  SceneObject& nucleus = root.AddChild("Nucleus View");
  makePickable(nucleus);
  view.nucleus = nucleus.transform();
  view.protons = addFigure<Meshes::Ring>(nucleus, "Proton Half", fill);
  view.neutrons = addFigure<Meshes::Ring>(nucleus, "Neutron Half", fill);
  view.nucleusOutline = addFigure<Meshes::LineCircle>(root, "Nucleus Outline", line);
  AddMesh(view.nucleusOutline->sceneObject().AddChild("Divide"), upright(), line);
  // A band and its outline share an index. The band can be picked, the outline cannot.
  for (size_t shell = 0; shell < UIAtom::kiShells; ++shell) {
    view.shellBands[shell] = addFigure<Meshes::Ring>(root, "Band", fill);
    makePickable(view.shellBands[shell]->sceneObject());
    view.shellOutlines[shell] = addFigure<Meshes::LineCircle>(root, "Band Outline", line);
  }
  return view;
}

}  // namespace Zorvane::Content
