#include "content/touch/screens.h"
#include "engine/physics/collider.h"
#include "game/ui/ui_atom.h"
#include "game/ui/ui_atom_labels.h"
#include "toolkit/meshes/line_mesh.h"

namespace Zorvane::Content {
namespace {

using namespace Theme;

// The labels count in the scene's units, so they shrink as the camera draws back; this stops them at a size
// that can be read.
class KeepLegible : public Component {
 public:
  explicit KeepLegible(Ref<Canvas> interface) : mInterface(interface) {}

  void OnLateFrame() override {
    constexpr float kfUnitsPerPoint = 0.018f;
    const Camera& camera = *Camera::main();
    const float pixelsPerUnit = camera.focalLength() / -camera.transform().position().z;
    for (const Ref<Text>& label : labels) {
      const float least =
          (kCaption.size + 0.5f) * mInterface->pixelsPerUnit() / pixelsPerUnit / label->fontSize;
      label->transform().setLocalScale(std::max(kfUnitsPerPoint, least));
    }
  }

  std::vector<Ref<Text>> labels;

 private:
  Ref<Canvas> mInterface;
};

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
  // A little way to one side of its parent's point.
  const auto addLabel = [&](Node point, Side side, FontStyle style) -> Text& {
    const bool toLeft = side == Side::Left;
    Text& label = AddLabel(point, {UIAtomLabels::FONT_SIZE_MIN, style, Colors::Clear}, {},
                           toLeft ? Anchor::MiddleRight : Anchor::MiddleLeft);
    Place(label, Anchor::MiddleCenter, {}, {500, 80}).setPivot({toLeft ? 1.03f : -0.03f, 0.5f});
    legible.labels.emplace_back(label);
    return label;
  };

  // The names stand outside the nucleus, and the counts within their halves.
  labels.protonsPanel = addPoint("Protons");
  labels.protonsLabel = addLabel(labels.protonsPanel, Side::Left, FontStyle::SemiBold);
  labels.protonsCountLabel = addLabel(labels.protonsPanel, Side::Right, FontStyle::Bold);
  labels.neutronPanel = addPoint("Neutrons");
  labels.neutronsLabel = addLabel(labels.neutronPanel, Side::Right, FontStyle::SemiBold);
  labels.neutronsCountLabel = addLabel(labels.neutronPanel, Side::Left, FontStyle::Bold);

  labels.electronShellsTransform = addPoint("Shells");
  labels.electronShellsLabel = addLabel(labels.electronShellsTransform, Side::Left, FontStyle::SemiBold);
  for (Ref<Text>& count : labels.electronsCountLabel) {
    count = addLabel(labels.electronShellsTransform, Side::Right, FontStyle::Bold);
  }
  SceneObject& rule = labels.electronShellsTransform->sceneObject().AddChild("Rule");
  AddMesh(rule, upright(), overAtom("Line", TouchQueue::kiAtomViewLines));
  labels.electronShellLines = rule.transform();
}

template <class Figure>
Figure& addFigure(SceneObject& parent, std::string name, const MaterialPtr& material) {
  SceneObject& object = parent.AddChild(std::move(name));
  AddMesh(object, nullptr, material);
  return object.Add<Figure>();
}

void makePickable(SceneObject& part) {
  part.Add<SphereCollider>(1.0f);
  part.Add<SelectableComponent>();
}

}  // namespace

UIAtom& AddAtomView(Canvas& interface) {
  SceneObject& root = SceneObject::Create("Atom View");
  auto& view = root.Add<UIAtom>();
  view.fillColor = Color::FromHex(0x0A1128, 0.64f);
  view.fillColorSelected = kPrimaryButton.WithAlpha(0.72f);
  view.labelsPrefab = {"Labels",
                       [canvas = Ref{interface}](SceneObject& labels) { assembleLabels(labels, canvas); }};

  const MaterialPtr fill = overAtom("Fill", TouchQueue::kiAtomViewFill);
  const MaterialPtr line = overAtom("Line", TouchQueue::kiAtomViewLines);
  line->SetColor("diffuseColor", Colors::White);

  SceneObject& nucleus = root.AddChild("Nucleus View");
  makePickable(nucleus);
  view.nucleus = nucleus.transform();
  view.protons = addFigure<Meshes::Ring>(nucleus, "Proton Half", fill);
  view.neutrons = addFigure<Meshes::Ring>(nucleus, "Neutron Half", fill);
  view.nucleusOutline = addFigure<Meshes::LineCircle>(root, "Nucleus Outline", line);
  AddMesh(view.nucleusOutline->sceneObject().AddChild("Divide"), upright(), line);
  for (size_t shell = 0; shell < UIAtom::kiShells; ++shell) {
    view.shellBands[shell] = addFigure<Meshes::Ring>(root, "Band", fill);
    makePickable(view.shellBands[shell]->sceneObject());
    view.shellOutlines[shell] = addFigure<Meshes::LineCircle>(root, "Band Outline", line);
  }
  return view;
}

}  // namespace Zorvane::Content
