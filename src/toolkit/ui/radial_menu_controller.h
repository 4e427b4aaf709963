// Builds and runs the ring of a radial menu: one segment with an icon for each button. It works in real time.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "foundation/math/range.h"
#include "toolkit/ui/ray_selectable.h"

namespace Common::inline UI {

class MenuButtonData {
 public:
  MenuButtonData(std::string textKey, Icon icon, Action pressEvent)
      : _textKey(std::move(textKey)), _icon(icon), _pressEvent(std::move(pressEvent)) {}

  // The name of the button's object, and the menu's title while the button is highlighted.
  const std::string& textKey() const { return _textKey; }
  Icon icon() const { return _icon; }
  const Action& pressEvent() const { return _pressEvent; }  // May be empty.

 private:
  std::string _textKey;
  Icon _icon;
  Action _pressEvent;
};

class RadialMenuController : public Component {
 public:
  static constexpr int CIRCLE_SEGMENTS_RENDERABLE = 128;
  static constexpr int CIRCLE_SEGMENTS_COLLISION = 16;
  static constexpr float HALF_PYTHAGORAS_CONSTANT = 0.70710677f;

  class MenuButtonController : public RaySelectable {
   public:
    static constexpr float HIGHLIGHTED_SCALE_DURATION = 0.1f;
    static constexpr float PRESSED_ANIMATION_DURATION = 0.5f;
    static constexpr int FLASH_COUNT = 3;

    void Initialise(const MenuButtonData& data, int index, int count,
                    std::shared_ptr<ToggleCollection> toggleCollection, bool isToggledOn, Range radii,
                    float unHighlightedScale, float iconSizeFraction, bool rotateIcon, MaterialPtr material,
                    MaterialPtr materialHighlighted, Action pressedAnimationFinishedAction);

    void OnFrame() override;
    void OnClickEvent() override;

   private:
    SceneObject& buildRingObject(Vec3 localPosition, Range radii, int segments, float startAngle,
                                 float sweepAngle);
    void createIcon(Icon icon, float size, bool rotate, float angle);
    Color iconColor() const;
    Routine flash();

    Event<> mPressed;
    Ref<Image> mIcon;
    Ref<MeshRenderer> mMeshRenderer;
    MaterialPtr mMaterial, mMaterialHighlighted;
    float mfUnHighlightedScale = 1;
    // The base's copy would miss a highlight that the pointer sets after this button's step.
    bool mbWasHighlighted = false;
    double mfHighlightedStartTime = -HIGHLIGHTED_SCALE_DURATION;
    Action mPressedAnimationFinishedAction;
  };

  // These three count only before the start.
  void Initialise(std::vector<MenuButtonData> menuButtons, Range radii, float unselectedSizeFraction,
                  float iconSizeFraction, bool rotateIcons, MaterialPtr material,
                  MaterialPtr materialHighlighted);
  // The current choice, which cannot be pressed.
  void setActiveIndex(int index) { miActiveIndex = index; }
  // Runs when a pressed button has finished flashing.
  void setPressedAnimationFinishedAction(Action action) {
    mPressedAnimationFinishedAction = std::move(action);
  }

  // Empty before the start.
  std::span<const Ref<MenuButtonController>> buttons() const { return maRaySelectables; }
  bool buttonIsHighlighted() const { return bool(mHighlightedButton); }

  void OnStart() override;
  void OnLateFrame() override;

 private:
  void drawIconsOverSegments() const;

  std::vector<Ref<MenuButtonController>> maRaySelectables;
  std::optional<std::vector<MenuButtonData>> maMenuButtonData;
  Range mRadii;
  float mfUnselectedSizeFraction = 1, mfIconSizeFraction = 1;
  bool mbRotateIcons = false;
  MaterialPtr mMaterial, mMaterialHighlighted;
  Ref<MenuButtonController> mHighlightedButton;
  int miActiveIndex = -1;
  Action mPressedAnimationFinishedAction;
  std::shared_ptr<ToggleCollection> mToggleCollection;
};

}  // namespace Common::inline UI
