/*
 * Tests clips played by Animation and states chosen by Animator, by advancing a test engine and
 * looking at the posed values, the fired events and the current clip.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "support/test_engine.h"

namespace Engine {
namespace {

using Testing::TestEngine;

TEST(Animation, PosesInGameTimeEndsExactlyAndFiresEachEventOncePerRound) {
  TestEngine engine;
  engine.device.frameSeconds = 0.09f;
  auto& animation = SceneObject::Create("Thing").Add<Animation>();
  float posed = -1;
  std::string fired;
  AnimationClip clip{"Once", 1, [&](float time) { posed = time; }};
  // The events at 0.5 and 0.51 lie closer together than one frame of 0.045 game seconds, and those
  // at 0 and 1 sit on the very ends.
  for (const auto& [time, letter] : {std::pair{0.0f, 'a'}, {0.5f, 'b'}, {0.51f, 'c'}, {1.0f, 'd'}}) {
    clip.events.push_back({time, [&fired, letter = letter] { fired += letter; }});
  }
  animation.AddClip(clip);
  clip.name = "Loop";
  clip.loops = true;
  animation.AddClip(clip);

  animation.Play("Once");
  EXPECT_EQ(posed, 0);
  Time::setTimeScale(0.5f);
  engine.Step(10);
  // Ten frames of 0.09 s at half speed make 0.45.
  EXPECT_NEAR(posed, 0.45, 1e-4);
  engine.Step(30);
  // Forty frames would make 1.8, but the pose stops at exactly the length of the clip.
  EXPECT_EQ(posed, 1);
  EXPECT_FALSE(animation.isPlaying());
  EXPECT_EQ(std::exchange(fired, ""), "abcd");

  animation.Play("Loop");
  engine.Step(50);
  // Fifty frames make 2.25: two whole rounds and a quarter, so only the event at 0 fires a third
  // time.
  EXPECT_NEAR(posed, 0.25, 1e-4);
  EXPECT_EQ(fired, "abcdabcda");
  EXPECT_THROW(animation.Play("Other"), KeyNotFoundError);
}

TEST(Animator, BooleansChooseTheStateAndSwitchesTurnRoundMidway) {
  TestEngine engine;
  auto& animator = SceneObject::Create("Map").Add<Animator>();
  animator.AddClip({"Unfold", 1});
  animator.AddClip({"Open", 0});
  animator.AddTransition({"", "Unfold", "ShowMenu"});
  // Without a boolean, the change comes when the first clip has ended.
  animator.AddTransition({"Unfold", "Open"});
  float size = 0;
  animator.AddSwitch("BigText", 1, [&](float value) { size = value; });

  engine.RunFor(1);
  EXPECT_EQ(animator.currentClip(), "");
  animator.SetBool("ShowMenu", true);
  animator.SetBool("BigText", true);
  engine.RunFor(0.75f);
  EXPECT_EQ(animator.currentClip(), "Unfold");
  animator.SetBool("BigText", false);
  engine.RunFor(0.5f);
  EXPECT_EQ(animator.currentClip(), "Open");
  // The switch takes 1 s for its full way: 0.75 up and then 0.5 back leaves 0.25.
  EXPECT_NEAR(size, 0.25, 1e-3);
}

}  // namespace
}  // namespace Engine
