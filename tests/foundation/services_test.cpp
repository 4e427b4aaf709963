// Timers, noise, platform facts, preferences, and localisation with its dictionary.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/render/light.h"
#include "engine/resources/asset_folder.h"
#include "foundation/collections/serializable_dictionary.h"
#include "foundation/localisation/localisation_manager.h"
#include "foundation/noise/noise_controller.h"
#include "foundation/platform/platform.h"
#include "foundation/preferences/preferences_base.h"
#include "foundation/timers/animated_value.h"
#include "foundation/timers/static_access.h"
#include "foundation/timers/timer.h"
#include "foundation/timers/timer_simple.h"
#include "support/allocations.h"
#include "support/test_engine.h"

namespace {

using namespace Common;
using namespace Testing;
using testing::ElementsAre;

TEST(Timers, FollowGameTime) {
  TestEngine engine;
  // Starting a timer needs a TimerManager in the scene.
  EXPECT_THROW(Timer::Start(1, {}, false), MissingObjectError);
  SceneObject::Create("Timers").Add<TimerManager>();
  engine.Step();

  int once = 0, repeats = 0;
  const TimerSimple watch{4};
  Timer::Start(
      1, [&] { ++once; }, false);
  Timer repeating = Timer::Start(
      1, [&] { ++repeats; }, true);
  // Five seconds at half speed are 2.5 seconds of game time: the single timer has fired once, the
  // repeating one twice, and the watch stands at 2.5 / 4.
  Time::setTimeScale(0.5f);
  engine.RunFor(5);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeats, 2);
  // Progress is not confined to 0 to 1 for a repeating timer.
  EXPECT_NEAR(repeating.progress(), 5, 0.02);
  EXPECT_NEAR(watch.Progress(), 2.5 / 4, 0.01);
  EXPECT_FALSE(watch.IsFinished());

  repeating.Stop();
  // Two more game seconds bring the watch to 4.5, past its 4. The stopped timer would have fired
  // twice more in that time.
  engine.RunFor(4);
  EXPECT_EQ(repeats, 2);
  EXPECT_TRUE(watch.IsFinished());
}

TEST(AnimatedValue, PulsesOrShrinksAndComesToRest) {
  TestEngine engine;
  // A quarter of a second is four frames of 0.0625, which gives five values with the one at the
  // start.
  engine.device.frameSeconds = 0.0625f;
  engine.Step();
  AnimatedValue animated;
  const auto run = [&] {
    std::vector<int> values;
    while (animated.IsAnimating()) {
      animated.Update();
      values.push_back(int(std::lround(animated.value())));
    }
    return values;
  };
  animated.Pulse(100, 0.25f);
  // The pulse is half a sine wave: 45 degrees per frame gives 100 * 0.707 = 71 on either side of
  // the peak.
  EXPECT_THAT(run(), ElementsAre(0, 71, 100, 71, 0));
  animated.Shrink(100, 0.25f);
  // Shrinking follows half a cosine wave, 100 * (1 + cos) / 2, so 45 degrees gives 85 and 135
  // degrees gives 15.
  EXPECT_THAT(run(), ElementsAre(100, 85, 50, 15, 0));
}

// The using declaration makes the inherited value public, so that the test can read it.
struct Banner : StaticAccess<Banner> {
  using StaticAccess::animatedValue;
};

TEST(StaticAccess, RampsBothWaysAndDeactivatesAtTheEndOfAHide) {
  TestEngine engine;
  const Banner& banner = SceneObject::Create("Banner").Add<Banner>();
  engine.Step();
  const auto after = [&](float seconds) {
    engine.RunFor(seconds);
    return banner.animatedValue();
  };
  // The value falls from 1 to 0 over the given second. The object has to stay active while it
  // falls and is switched off only at the end.
  Banner::SetActive(false, 1);
  EXPECT_NEAR(after(0.25f), 0.75, 0.01);
  EXPECT_TRUE(Banner::GetActive());
  EXPECT_EQ(after(1), 0);
  EXPECT_FALSE(Banner::GetActive());

  Banner::SetActive(true, 1);
  EXPECT_EQ(after(0), 0);
  EXPECT_NEAR(after(0.5f), 0.5, 0.01);
  // A change of direction continues from the current value: 0.5 falls to 0.25 instead of jumping
  // back to 1.
  Banner::SetActive(false, 1);
  EXPECT_NEAR(after(0.25f), 0.25, 0.01);
  Banner::SetActive(true, 1);
  EXPECT_EQ(after(1), 1);
  // The hide that was cut short must not switch the object off later.
  EXPECT_TRUE(Banner::GetInstance()->sceneObject().activeSelf());
}

// Channels with equal limits give a constant, so their effect can be checked exactly; only the
// height really varies.
TEST(Noise, DrivesOnlyWhatItsChannelsNameAndStopsWithGameTime) {
  using enum NoiseChannel::Type;
  TestEngine engine;
  SceneObject& object = SceneObject::Create("Shaken");
  const Transform& place = object.transform();
  object.transform().setLocalPosition({7, 7, 7});
  auto& noise = object.Add<NoiseController>();
  for (const NoiseChannel& channel : {NoiseChannel{Position_Y, 1, 2, 0.1f},
                                      {Rotation_Heading, 15, 15, 1},
                                      {Scale_Z, 3, 3, 1},
                                      {Radius, 4, 4, 1}})
    noise.AddChannel(channel);
  // Scales the channel values: the height runs from 2 to 4, the heading becomes 30 and the z scale
  // 6.
  noise.setMagnitude(2);

  std::set<float> heights;
  for (int frame = 0; frame < 30; ++frame) {
    engine.Step();
    heights.insert(place.localPosition().y);
  }
  // Nearly each frame should bring a new height; a value stuck in place would fail here.
  EXPECT_GT(heights.size(), 20);
  EXPECT_THAT(heights, testing::Each(testing::FloatNear(3, 1)));
  // The position channel replaces y instead of adding to the old 7, and x, which no channel names,
  // keeps it.
  EXPECT_EQ(place.localPosition().x, 7);
  EXPECT_NEAR(EulerAngles(place.localRotation()).y, 30, 1e-3);
  EXPECT_EQ(place.localScale(), Vec3(1, 1, 6));

  const Vec3 paused = place.localPosition();
  // With game time stopped, further frames must leave the object where it is.
  Time::setTimeScale(0);
  engine.Step(5);
  EXPECT_EQ(place.localPosition(), paused);

  const Light& light = object.Add<Light>();
  // From here the channels act on the light. The Radius channel, which had nothing to act on in
  // the transform, now sets the range, at its own 4 without the magnitude. Intensity has no
  // channel and stays at 1.
  noise.setComponent(NoiseController::Component::Light);
  engine.Step();
  EXPECT_EQ(light.range, 4);
  EXPECT_EQ(light.intensity, 1);
}

TEST(Noise, FinishesOnlyIfItHasADuration) {
  TestEngine engine;
  // The first number is the duration. With 0 the noise does not finish and reports a progress of
  // 0, and with 0 as second number its value also stands still.
  Noise timed{2, 1, 1}, endless{0, 0, 1};
  const float frozen = endless.value();
  // Starts at a value no update should give, so a progress that was not written would be noticed.
  float progress = -1;
  engine.RunFor(1);
  EXPECT_FALSE(timed.UpdateAndReturnFinished(progress));
  EXPECT_NEAR(progress, 0.5, 0.01);
  // 2.1 seconds in total, just past the duration of 2.
  engine.RunFor(1.1f);
  EXPECT_TRUE(timed.UpdateAndReturnFinished(progress));
  EXPECT_FALSE(endless.UpdateAndReturnFinished(progress));
  EXPECT_EQ(progress, 0);
  EXPECT_EQ(endless.value(), frozen);
}

TEST(Platform, MeasuresOnceAndTakesTheEditorForADesktop) {
  TestEngine engine;
  const LogCapture log;
  EXPECT_EQ(Platform::ScreenDPI(), 96);
  // The second call has to answer from the stored result; a new measurement would log a second
  // message.
  EXPECT_EQ(Platform::ScreenDPI(), 96);
  EXPECT_THAT(log.lines, ElementsAre("[PLATFORM] screen DPI found at 96 (from x:96 y:96)"));
  EXPECT_TRUE(Platform::isTablet());
  engine.device.isEditor = true;
  // The step comes after the change of the flag and before the platform is asked again.
  engine.Step();
  EXPECT_TRUE(Platform::isDesktop());
  EXPECT_FALSE(Platform::isTablet() || Platform::isMobileNonVR());
}

TEST(Platform, MeasuresTheScreenOfEachRun) {
  {
    // This engine has to be gone before the next is made, hence the inner block. The resolution
    // remembered for the tablet must not carry over: the phone's run is expected to log one
    // measurement of its own.
    const TestEngine tablet{HardwareKind::Tablet};
    EXPECT_EQ(Platform::ScreenDPI(), Screen::dpi());
  }
  const TestEngine phone{HardwareKind::Phone};
  const LogCapture log;
  EXPECT_EQ(Platform::ScreenDPI(), Screen::dpi());
  EXPECT_EQ(log.Count("screen DPI found"), 1);
}

TEST(Platform, TellsTheDevicesApart) {
  for (const HardwareKind kind : {HardwareKind::Phone, HardwareKind::Tablet}) {
    const TestEngine engine{kind};
    EXPECT_FALSE(Platform::isVR());
    EXPECT_EQ(Platform::isPlatform(Platforms::MobileAndroidTablet), kind == HardwareKind::Tablet);
    // The combined mask matches on the tablet as well as on the phone, though DesktopPC alone
    // matches neither. An empty mask sets no condition and matches both.
    EXPECT_TRUE(Platform::isPlatform(Platforms::MobileAndroidPhone | Platforms::DesktopPC));
    EXPECT_TRUE(Platform::isPlatform({}));
    EXPECT_FALSE(Platform::isPlatform(Platforms::DesktopPC));
  }
  const TestEngine engine{HardwareKind::Headset};
  EXPECT_TRUE(Platform::isVR());
}

TEST(Platform, TakesMacModelsApart) {
  // A lone number is taken as the second part, so Xserve3 reads 0, 3. A number too large for an
  // integer becomes 0, and an unknown name gives Undetermined with both numbers 0.
  for (const auto& [model, parts] : {std::pair{"iMac14,2", "iMac, 14, 2"},
                                     {"MacBookPro11,3", "MacBookPro, 11, 3"},
                                     {"iMacPro1,1", "MacPro, 0, 1"},
                                     {"Xserve3", "Xserve, 0, 3"},
                                     {"Macmini,99999999999", "Macmini, 0, 0"},
                                     {"Toaster1,1", "Undetermined, 0, 0"}}) {
    EXPECT_EQ(Platform::MacModel{model}.ToString(), fmt::format("[MacModel: {}]", parts));
  }
}

enum class Setting { Sound, Volume, Player };
// Shares its text with Setting::Sound on purpose, to tell apart what is keyed by the enumerator
// and what is keyed by its name.
enum class Other { Sound };
std::string_view ToString(Setting setting) {
  // The names are picked by position, so they must stay in the order of the enumerators.
  return std::array{"Sound", "Volume", "Player"}[size_t(setting)];
}
std::string_view ToString(Other) { return "Sound"; }

struct Settings : PreferencesBase {
  using PreferencesBase::Add;
};

TEST(Preferences, ReadDefaultsWriteThroughAndRefuseMisuse) {
  TestEngine engine;
  EXPECT_THROW(Settings::GetBool(Setting::Sound), MissingObjectError);
  SceneObject::Create("Settings").Add<Settings>();
  engine.Step();
  Settings::Add(std::make_shared<PreferenceBool>(Setting::Sound, true));
  Settings::Add(std::make_shared<PreferenceFloat>(Setting::Volume, 0.5f));
  Settings::Add(std::make_shared<PreferenceString>(Setting::Player, "Ada"));
  // Registering the same enumerator twice is refused.
  EXPECT_THROW(Settings::Add(std::make_shared<PreferenceBool>(Setting::Sound, false)), ArgumentError);
  // Lookup depends on the enumerator's type too: Setting::Sound is registered, but Other::Sound is
  // not yet.
  EXPECT_THROW(Settings::GetInt(Other::Sound), KeyNotFoundError);
  // A preference can be written only as the type it was registered with.
  EXPECT_THROW(Settings::SetInt(Setting::Sound, 1), InvalidCastError);

  EXPECT_TRUE(Settings::GetBool(Setting::Sound));
  EXPECT_EQ(Settings::GetFloat(Setting::Volume), 0.5f);
  EXPECT_EQ(Settings::GetString(Setting::Player), "Ada");
  // Reading a default must not store it. Writing does so at once, with false kept as the integer
  // 0; the fallback of 9 shows that the entry exists.
  EXPECT_FALSE(Store::HasKey("Sound"));
  Settings::SetBool(Setting::Sound, false);
  EXPECT_EQ(Store::GetInt("Sound", 9), 0);
  // Both enumerators have the stored name "Sound", so the 7 written through one reads as true
  // through the other.
  Settings::Add(std::make_shared<PreferenceInt>(Other::Sound, 0));
  Settings::SetInt(Other::Sound, 7);
  EXPECT_TRUE(Settings::GetBool(Setting::Sound));

  // A new instance begins without registered preferences, while the stored values live on.
  SceneObject::Create("Next scene's settings").Add<Settings>();
  engine.Step();
  EXPECT_THROW(Settings::GetInt(Other::Sound), KeyNotFoundError);
  EXPECT_EQ(Store::GetInt("Sound"), 7);
}

using Dictionary = SerializableDictionary<std::string, int>;

TEST(SerializableDictionary, GrowsReusesSlotsAndRefusesMisuse) {
  Dictionary map;
  for (const char* key : {"a", "b", "c"}) map.Add(key, 1);
  // Taken at version 3, after three additions. The removal makes it 4, and the enumerator must
  // then refuse to go on.
  auto stale = map.GetEnumerator();
  // Removing by pair looks at the key only: the stored value is 1, not 99.
  EXPECT_TRUE(map.Remove(Dictionary::Pair{"b", 99}));
  EXPECT_THAT([&] { stale.MoveNext(); },
              testing::ThrowsMessage<InvalidOperationError>("Enumerator version 3 != Dictionary version 4"));
  // The new key takes the slot freed by "b", so the capacity stays 3 and the key is listed second.
  // The order is that of the slots, not of insertion. One key more has no free slot and the
  // capacity goes to 7.
  map.Add("new", 2);
  EXPECT_EQ(map.capacity(), 3);
  map.Set("d", 3);
  EXPECT_EQ(map.capacity(), 7);
  EXPECT_THAT(map.Keys(), ElementsAre("a", "new", "c", "d"));

  EXPECT_THAT([&] { map.Add("a", 5); }, testing::ThrowsMessage<ArgumentError>("Key already exists: a"));
  EXPECT_THROW(map["b"], KeyNotFoundError);
  EXPECT_THROW(Dictionary{-1}, ArgumentOutOfRangeError);
  EXPECT_THROW((SerializableDictionary<int*, int>{}.ContainsKey(nullptr)), ArgumentNullError);
  std::vector<Dictionary::Pair> pairs(5);
  // Four entries from position 2 would need six places and there are five. From position 1 they
  // fit exactly, with the last at index 4.
  EXPECT_THROW(map.CopyTo(pairs, 2), ArgumentError);
  map.CopyTo(pairs, 1);
  EXPECT_EQ(pairs[4], Dictionary::Pair("d", 3));
  EXPECT_EQ(PrimeHelper::GetPrime(7199370), 7199371);
}

// Only the last digit counts, and every key lands in the same chain.
struct LastDigit {
  using View = int;
  // Keys that compare equal must share a hash; one constant for all keeps that rule and makes each
  // lookup walk the chain with Equals.
  static size_t GetHashCode(int) { return 0; }
  static bool Equals(int a, int b) { return a % 10 == b % 10; }
};

TEST(SerializableDictionary, AsksItsComparerAndSkipsFreedSlots) {
  SerializableDictionary<int, int, LastDigit> map{LastDigit{}};
  for (const int key : {1, 2, 3}) map.Add({key, 10 * key});
  // 11 ends in 1 and therefore removes key 1, which leaves a free slot in front of the live
  // entries. Values and the enumerator below have to step over it.
  EXPECT_TRUE(map.Remove(11));
  EXPECT_THAT(map.Values(), ElementsAre(20, 30));
  EXPECT_TRUE(map.Contains({12, 20}) && map.ContainsValue(30));
  // Unlike removal by pair, Contains compares the value as well. A search for the value 0 must not
  // be fooled by the freed slot.
  EXPECT_FALSE(map.Contains({2, 30}) || map.ContainsValue(0));
  EXPECT_EQ(map.Get(1, -1), -1);
  int value = 0;
  EXPECT_TRUE(map.TryGetValue(13, value) && value == 30);
  // A failed lookup sets the output back to 0 instead of leaving the 30 found before.
  EXPECT_TRUE(!map.TryGetValue(1, value) && value == 0);

  auto entries = map.GetEnumerator();
  EXPECT_TRUE(entries.MoveNext() && entries.MoveNext() && !entries.MoveNext());
  entries.Reset();
  EXPECT_TRUE(entries.MoveNext() && entries.Current().first == 2);
}

TEST(SerializableDictionary, AgreesWithTheStandardMap) {
  // The fixed seed makes a failing sequence repeatable.
  Random::Seed(1);
  Dictionary map;
  std::unordered_map<std::string, int> expected;
  // Runs the same random operations on both maps and compares the final contents. The small range
  // of keys makes overwrites, removals that hit and reused slots frequent. Both are emptied at
  // steps 2000 and 4000, so the final content also covers growth after a Clear.
  for (int step = 1; step < 5000; ++step) {
    const std::string key = std::to_string(Random::Between(0, 200));
    if (step % 2000 == 0) {
      map.Clear();
      expected.clear();
    } else if (Random::value() < 0.4f) {
      ASSERT_EQ(map.Remove(key), expected.erase(key) == 1);
    } else {
      // The assignment inside the argument gives both maps the same value.
      map.Set(key, expected[key] = step);
    }
  }
  EXPECT_EQ(map.AsDictionary(), expected);
  EXPECT_EQ(Dictionary{expected}.AsDictionary(), expected);
}

class Texts : public testing::Test {
 protected:
  using enum DeviceLanguage;
  using Manager = LocalisationManager;

  Texts() {
    AssetFolder::setPath(assets.path());
    std::filesystem::create_directory(assets.path() + "/Localisation");
    // In the raw string the doubled backslash reaches the JSON as an escaped backslash, so the
    // loaded text holds a backslash and an n. The line break appears only when the manager looks
    // the text up.
    write("English", R"({"Hi": "Hello\\nthere", "Catch": "{1}, catch the {0}", "p": "proton"})");
  }
  void write(const std::string& name, const char* json) {
    std::ofstream(assets.path() + "/Localisation/" + name + ".json") << json;
  }
  // The languages are set in the same function that adds the component, so each test can choose
  // its own list.
  static Manager& create(const std::vector<DeviceLanguage>& languages) {
    return Instantiate<Manager>(
        {"Texts", [=](SceneObject& object) { object.Add<Manager>().supportedLanguages = languages; }});
  }

  TestEngine engine;
  TempFolder assets;
  LogCapture log;
};

TEST_F(Texts, AreLookedUpAndFilledWithTheKeyAsFallback) {
  EXPECT_THROW(Manager::GetString("Hi"), MissingObjectError);
  create({English});
  EXPECT_EQ(Manager::GetLanguageID(), "en-US");
  EXPECT_EQ(Manager::GetString("Hi"), "Hello\nthere");
  // A missing key is returned as the text, with its line break converted too, but it does not
  // become part of the table. Passing true asks for an exception instead.
  EXPECT_EQ(Manager::GetString("A key that is\\nnot in the table"), "A key that is\nnot in the table");
  EXPECT_FALSE(Manager::GetKeyExists("A key that is\\nnot in the table"));
  EXPECT_THROW(Manager::GetString("Absent", true), KeyNotFoundError);
  // Text arguments are themselves looked up as keys: "p" becomes "proton", while "Ada" is no key
  // and stays as it is.
  EXPECT_EQ(Manager::GetFormattedString("Catch", {"p", "Ada"}), "Ada, catch the proton");
  // Without an entry the key itself serves as the pattern.
  EXPECT_EQ(Manager::GetFormattedString("{0} of {1}", {3, 1118}), "3 of 1118");
  // The pattern refers to {1}, but only one argument is given.
  EXPECT_THROW(Manager::GetFormattedString("Catch", {1}), FormatError);
  // Both texts have been looked up above. Asking again must allocate nothing, even for the
  // fallback with its converted line break.
  EXPECT_EQ(AllocationsDuring([] {
              Manager::GetString("Catch");
              Manager::GetString("A key that is\\nnot in the table");
            }),
            0);
}

TEST_F(Texts, FollowTheLanguageAndSurviveABadTable) {
  write("SimplifiedChinese", R"({"Hi": "你好"})");
  // Cut off in the middle, so that the table cannot be parsed. German gets no table at all.
  write("French", R"({"Hi": )");
  int changes = 0;
  const Subscription listening = Manager::LanguageChanged.Subscribe([&] { ++changes; });
  Manager& manager = create({Chinese, ChineseSimplified, French, German, English});
  // Chinese and ChineseSimplified share one region and are listed once, as ChineseSimplified.
  EXPECT_THAT(Manager::uniqueLanguageRegions(), ElementsAre(ChineseSimplified, French, German, English));
  // Creating the manager does not count as a change of language.
  EXPECT_EQ(changes, 0);

  // A broken or missing table falls back to the key, while Korean, which is not supported, falls
  // back to English.
  for (const auto& [language, text] : {std::pair{ChineseSimplified, "你好"},
                                       {Chinese, "你好"},
                                       {French, "Hi"},
                                       {German, "Hi"},
                                       {French, "Hi"},
                                       {Korean, "Hello\nthere"}}) {
    manager.SetLanguage(language);
    EXPECT_EQ(Manager::GetString("Hi"), text);
  }
  // Each of the six calls raises the event, even the one from ChineseSimplified to Chinese, where
  // the text stays the same.
  EXPECT_EQ(changes, 6);
  // French is chosen twice but its bad table is reported once.
  EXPECT_EQ(log.Count("French.json"), 1);
  EXPECT_EQ(log.Count("German.json"), 1);

  // A repeated language, an unknown one, and a list without English: together these are expected
  // to bring three errors.
  create({English, English});
  create({Unknown});
  create({French});
  engine.expectedErrors = 3;
}

}  // namespace
