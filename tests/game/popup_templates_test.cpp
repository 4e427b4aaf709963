/*
 * Shows the popup of either edition above an ordinary button, presses buttons with a simulated
 * touch or a headset ray, and checks which callbacks ran. The callbacks write to a shared log,
 * which Press empties as it returns it, so an answer holds the effects of one press. Further tests
 * check that the popup's texts fit in a single batch, and that the theme's colours contrast enough
 * to be read.
 */
#include <gmock/gmock.h>

#include "content/popups.h"
#include "content/widgets.h"
#include "foundation/localisation/localisation_manager.h"
#include "support/test_engine.h"
#include "toolkit/ui/popup_controller.h"
#include "toolkit/ui/screen_rotation_manager.h"
#include "toolkit/ui/selection_manager.h"

namespace {

using namespace Zorvane;
using namespace Zorvane::Content;
using testing::ElementsAre;
using testing::IsEmpty;

// Press feeds it a ray by hand in the headset edition, in place of a tracked controller.
struct RayPointer : Common::Selection::Manager {};

// Both editions, each pressed in its own way.
struct PopupTemplates : testing::TestWithParam<HardwareKind> {
  // Runs after engine has been initialised below, which the scene objects made here need.
  PopupTemplates() {
    SceneObject& managers = SceneObject::Create("Managers");
    managers.Add<LocalisationManager>();
    managers.Add<ScreenRotationManager>();
    managers.Add<Camera>();
    pointer = managers.Add<RayPointer>();
    SceneObject& canvas = SceneObject::Create("Canvas");
    layer = isHeadset ? MakeWorldCanvas(canvas, {0, 0, 3}, {600, 400}).transform()
                      : MakeTouchCanvas(canvas).transform();
    // The probe for modality: its entry appears in the log when a press gets past the popups.
    beneath = AddRayButton(layer, "Beneath", "Beneath", [this] { done.emplace_back("beneath"); });
    Place(beneath, Anchor::LowerCenter, {}, {100, 48});
  }

  Ref<PopupBase> Show(const std::string& name) {
    const Ref popup = Instantiate<PopupBase>(isHeadset ? HeadsetPopup() : TouchPopup());
    popup->SetProperties(
        "Reset All Elements", "This atom decayed because it contained too many Neutrons", "OK", "Cancel",
        [this, popup, name] {
          done.push_back("dismiss " + name);
          popup->Remove();
        },
        [this, name] { done.push_back("ok " + name); });
    popup->transform().SetParent(layer.get());
    popup->Present();
    // Gives the popup a second to finish appearing before anything is pressed.
    engine.RunFor(1);
    return popup;
  }

  // Child 0 is the button that just dismisses and child 1 the one that also confirms, as the
  // expected logs below show.
  static Node ButtonOf(Ref<PopupBase> popup, int index) {
    return popup->sceneObject().GetInChildren<HorizontalLayoutGroup>()->transform().Child(index);
  }

  // Answers with what the press did.
  std::vector<std::string> Press(Node button) {
    const Vec3 target = button.rect().worldCenter();
    SimulatedHardware& hardware = engine.device.hardware;
    // A click takes a held frame and a released one, so the engine steps after both.
    for (const bool held : {true, false}) {
      if (isHeadset) {
        pointer->Update({{}, target}, held, true);
      } else {
        hardware.MovePointer(hardware.ScreenToPicture(target));
        hardware.SetPressed(held);
      }
      engine.Step();
    }
    return std::exchange(done, {});
  }

  bool isHeadset = GetParam() == HardwareKind::Headset;
  Testing::TestEngine engine{GetParam()};
  Ref<RayPointer> pointer;
  Ref<Transform> layer;
  Ref<RayButton> beneath;
  std::vector<std::string> done;
};

TEST_P(PopupTemplates, AreModalAndEachAnswersOnce) {
  const Ref<PopupBase> first = Show("first"), second = Show("second");
  // Stopped game time must not keep popups from answering or from going away, so the rest of the
  // test runs with it.
  Time::setTimeScale(0);
  EXPECT_THAT(Press(beneath), IsEmpty());
  EXPECT_THAT(Press(ButtonOf(second, 0)), ElementsAre("dismiss second"));
  // One popup is gone but the first still covers the button. Pressing the first one's OK a second
  // time, while it may still be on its way out, must then do nothing.
  EXPECT_THAT(Press(beneath), IsEmpty());
  EXPECT_THAT(Press(ButtonOf(first, 1)), ElementsAre("dismiss first", "ok first"));
  EXPECT_THAT(Press(ButtonOf(first, 1)), IsEmpty());
  EXPECT_THAT(Press(beneath), ElementsAre("beneath"));
  engine.RunFor(1);
  EXPECT_FALSE(first || second);
}

TEST_P(PopupTemplates, OneThatIsDestroyedWhileOpenLocksNothing) {
  // Destroyed without Remove, so the lock on what lies beneath has to go along with the object.
  Destroy(Show("lost")->sceneObject());
  engine.Step();
  EXPECT_THAT(Press(beneath), ElementsAre("beneath"));
}

TEST_P(PopupTemplates, ShowEveryTextWholeInOneDraw) {
  Show("only");
  const DrawList& list = engine.runtime.Redraw(true);
  EXPECT_EQ(list.batches().size(), 1U);
  // Title, message, OK and Cancel make four, and the button beneath is the fifth.
  EXPECT_EQ(list.texts().size(), 5U);
  for (const DrawList::ShownText& shown : list.texts()) EXPECT_FALSE(shown.clipped) << shown.text;
}

INSTANTIATE_TEST_SUITE_P(Editions, PopupTemplates,
                         testing::Values(HardwareKind::Phone, HardwareKind::Headset),
                         [](const auto& test) { return test.index == 0 ? "Touch" : "Headset"; });

// Relative luminance as WCAG defines it: the channels are made linear before they are weighted.
// The weights add up to 1, so white gives 1 and black 0.
float luminance(Color color) {
  const auto linear = [](float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

TEST(Theme, TextColoursHaveEnoughContrast) {
  // Expects the ink to be the lighter of the two. White on black gives 1.05 / 0.05 = 21, while the
  // reverse gives less than 1 and would fail. 4.5 is the WCAG AA minimum for normal text.
  const auto contrast = [](Color ink, Color ground) {
    return (luminance(ink) + 0.05f) / (luminance(ground) + 0.05f);
  };
  for (const Color ink : Theme::kaCategoryColors) EXPECT_GE(contrast(ink, Theme::kSolidGlass), 4.5f);
  EXPECT_GE(contrast(Theme::kSoftInk, Theme::kSolidGlass), 4.5f);
  for (const Color face : {Theme::kButton, Theme::kPrimaryButton, Theme::kPointedAtButton}) {
    EXPECT_GE(contrast(Theme::kInk, face), 4.5f);
  }
}

}  // namespace
