#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/xr/headset.h"
#include "support/test_engine.h"

namespace Engine {
namespace {

class QuitQuestion : public testing::TestWithParam<HardwareKind> {
 protected:
  // Whether the game goes on.
  bool choose(std::string_view button) {
    SimulatedHardware& hardware = engine.device.hardware;
    const Vec3 target = SceneObject::Find(button)->transform().position();
    const Vec3 angles = EulerAngles(LookRotation(target));
    if (GetParam() == HardwareKind::HeadsetGaze) {
      hardware.Look({angles.y, -DeltaAngle(0, angles.x)});
    } else {
      hardware.MovePointer(hardware.ScreenToPicture(camera.WorldToScreenPoint(target)));
    }
    hardware.SetPressed(true);
    hardware.SetPressed(false);
    for (int frame = 0; frame < 3; ++frame) {
      if (!engine.runtime.RunFrame()) return false;
      EXPECT_FALSE(Input::pointerWentUp() || Headset::WentUp(ControllerButton::Any));
    }
    return true;
  }

  Testing::TestEngine engine{GetParam()};
  const Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST_P(QuitQuestion, IsAnsweredInTheHeadsetWithoutTheGameSeeingThePress) {
  Headset::ShowConfirmQuit();
  engine.device.hardware.PressBack();
  engine.Step();
  EXPECT_FALSE(engine.runtime.isConfirmingQuit());
  EXPECT_FALSE(Headset::WentDown(ControllerButton::Back));

  engine.Step();
  Headset::ShowConfirmQuit();
  EXPECT_TRUE(choose("KeepPlayingButton"));
  EXPECT_FALSE(engine.runtime.isConfirmingQuit());

  Headset::ShowConfirmQuit();
  EXPECT_FALSE(choose("QuitButton"));
}

INSTANTIATE_TEST_SUITE_P(Headsets, QuitQuestion,
                         testing::Values(HardwareKind::Headset, HardwareKind::HeadsetGo,
                                         HardwareKind::HeadsetGaze));

}  // namespace
}  // namespace Engine
