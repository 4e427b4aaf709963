/*
 * Asks in a panel floating in the world whether to quit, and keeps the device's buttons from the
 * game meanwhile. Open() builds the panel once, ahead of the main camera. Update() first reads the
 * buttons, then blanks them in the state, and only then points a ray at the panel and acts on a
 * fresh press. After the panel closes it goes on blanking until select and back are both let go.
 */
#include "engine/xr/quit_dialog.h"

#include "engine/render/camera.h"
#include "engine/storage/store.h"
#include "engine/ui.h"

namespace Engine {
namespace {

constexpr float kfDistance = 8;
// Scales the panel's units to the world's: 400 by 200 becomes 5.2 by 2.6, which at a distance of 8
// spans about 36 degrees across.
constexpr float kfUnitLength = 0.013f;
constexpr Vec2 kvPanelSize{400, 200};
constexpr Vec2 kvButtonSize{168, 52};
constexpr Color kcPanel = Color::FromHex(0x10172B);
constexpr Color kcEdge = Color::FromHex(0x55648F);
constexpr Color kcButton = Color::FromHex(0x2A3860);
constexpr Color kcPointedAt = Color::FromHex(0x2569D8);

template <class T, class Value>
T& addGraphic(SceneObject& parent, const char* name, Vec2 position, Vec2 size, Value value) {
  T& graphic = parent.AddChild(name).Add<T>(value);
  graphic.rectTransform().SetSize(size);
  graphic.rectTransform().setAnchoredPosition(position);
  return graphic;
}

Image& addPlate(SceneObject& parent, const char* name, Vec2 position, Vec2 size, Color color) {
  auto& plate = addGraphic<Image>(parent, name, position, size, color);
  plate.cornerRadius = 14;
  plate.borderWidth = 1;
  plate.borderColor = kcEdge;
  return plate;
}

void addWords(SceneObject& parent, const char* words, Vec2 position, float size, FontStyle style) {
  auto& text = addGraphic<Text>(parent, "Words", position, {kvPanelSize.x, 2 * size}, words);
  text.fontSize = size;
  text.fontStyle = style;
}

}  // namespace

void QuitDialog::Open() {
  const Ref<Camera> camera = Camera::main();
  if (isOpen() || !camera) return;
  mPanel = SceneObject::Create("QuitDialog");
  auto& canvas = mPanel->Add<Canvas>(Canvas::Mode::World);
  canvas.queue = 2 * Queue::Overlay;
  // Otherwise anything nearer than the panel would hide it.
  canvas.depthTested = false;
  const Vec3 ahead = camera->transform().forward();
  mPanel->transform().setPosition(camera->transform().position() + ahead * kfDistance);
  // The panel's z axis points away from the player, who is therefore on its negative side;
  // pointAt() relies on that. It is placed once and does not follow the head.
  mPanel->transform().setRotation(LookRotation(ahead));
  mPanel->transform().setLocalScale(kfUnitLength);

  addPlate(*mPanel, "Plate", {}, kvPanelSize, kcPanel);
  addWords(*mPanel, "Quit Zorvane?", {0, 58}, 24, FontStyle::SemiBold);
  // Only what holds: a second copy of the game, or one with nowhere to write, keeps nothing.
  addWords(*mPanel, Store::IsKeeping() ? "Your progress is kept." : "Progress here is not being saved.",
           {0, 20}, 17, FontStyle::Regular);
  maChoices[Stay] = addPlate(*mPanel, "KeepPlayingButton", {-92, -50}, kvButtonSize, kcButton);
  maChoices[Quit] = addPlate(*mPanel, "QuitButton", {92, -50}, kvButtonSize, kcButton);
  addWords(maChoices[Stay]->sceneObject(), "Keep playing", {}, 17, FontStyle::SemiBold);
  addWords(maChoices[Quit]->sceneObject(), "Quit", {}, 17, FontStyle::SemiBold);
  mDot = addGraphic<Image>(*mPanel, "Dot", {}, Vec2{9}, Colors::White);
  mDot->cornerRadius = Image::kfFullyRound;
  mDot->setEnabled(false);
}

bool QuitDialog::Update(DeviceState& state) {
  const Buttons now = read(state);
  // Kept up to date while the dialog is closed too, so a trigger already down when it opens does
  // not count as a press.
  const Buttons before = std::exchange(mBefore, now);
  mbHoldsButtons = isOpen() || (mbHoldsButtons && (now.select || now.back));
  if (!mbHoldsButtons) return false;

  state.input.pointerHeld = state.headset.back = false;
  // Keeps only the kind and the pose, and sets the rest back to its defaults. read() has to come
  // before this, or the dialog would see no buttons either.
  for (ControllerState& hand : state.headset.hands) hand = {hand.kind, hand.pose};
  if (!isOpen()) return false;

  const std::optional<Choice> pointedAt = pointAt(pointerRay(state.headset));
  const bool chosen = pointedAt && now.select && !before.select;
  // Back closes the panel just as the stay button does, and the result is then false unless Quit
  // was chosen in the same frame.
  if (chosen || (now.back && !before.back)) close();
  return chosen && pointedAt == Quit;
}

QuitDialog::Buttons QuitDialog::read(const DeviceState& state) {
  Buttons buttons{state.input.pointerHeld, state.headset.back};
  for (const Hand hand : {Hand::Left, Hand::Right}) {
    const ControllerState& controller = state.headset.hands[size_t(hand)];
    // The hand is remembered after the trigger is let go, so the ray does not jump back. If both
    // are pulled the right one wins, being looked at last.
    if (controller.triggerIsPulled()) meHand = hand;
    buttons.select |= controller.triggerIsPulled();
    buttons.back |= controller.back || controller.two;
  }
  return buttons;
}

// From the hand that last pulled its trigger, else the other, else the gaze.
Ray QuitDialog::pointerRay(const HeadsetState& headset) const {
  const Transform& head = Camera::main()->transform();
  for (const size_t index : {size_t(meHand), 1 - size_t(meHand)}) {
    const ControllerState& hand = headset.hands[index];
    if (hand.kind != Controller::None)
      return {head.position() + hand.pose.position, hand.pose.rotation * kvForward};
  }
  return {head.position(), headset.head.rotation * kvForward};
}

std::optional<QuitDialog::Choice> QuitDialog::pointAt(const Ray& ray) {
  const Vec3 origin = mPanel->transform().InverseTransformPoint(ray.origin);
  const Vec3 direction = mPanel->transform().InverseTransformDirection(ray.direction);
  // The ray must start on the player's side and head clearly for the panel; one running nearly
  // along it would land far off.
  const bool meetsPlane = origin.z < 0 && direction.z > 0.1f;
  // Follows the ray to z = 0. From (0, 0, -600) along (0.1, -0.1, 1) it arrives at (60, -60),
  // which is 32 to the left of the Quit button's centre and 10 below it, and so a hit.
  const Vec2 point = meetsPlane ? origin - direction * (origin.z / direction.z) : Vec3{};
  mDot->setEnabled(meetsPlane);
  mDot->rectTransform().setAnchoredPosition(point);

  std::optional<Choice> pointedAt;
  for (const Choice choice : {Stay, Quit}) {
    const RectTransform& rect = maChoices[choice]->rectTransform();
    const bool isHit = meetsPlane && rect.rect().Contains(point - rect.anchoredPosition());
    maChoices[choice]->setColor(isHit ? kcPointedAt : kcButton);
    if (isHit) pointedAt = choice;
  }
  return pointedAt;
}

// The exchange empties mPanel at once, so isOpen() is false for the rest of the same Update().
void QuitDialog::close() { Destroy(std::exchange(mPanel, nullptr)); }

}  // namespace Engine
