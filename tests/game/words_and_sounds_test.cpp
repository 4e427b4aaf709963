// Every text key and clip path that the game can form has something sound behind it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "content/services.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/decoder.h"
#include "engine/resources/asset_folder.h"
#include "engine/resources/text_resources.h"
#include "game/headset/running_task.h"
#include "game/headset/vr_manager.h"
#include "game/ui/localised.h"
#include "simulation/elements/element_manager.h"
#include "support/test_engine.h"

namespace Zorvane {
namespace {

namespace fs = std::filesystem;

// What is written out whole in the sources, so that a new key or path is checked from its first day.
std::set<std::string> literalsMatching(std::string_view hint, const std::regex& pattern) {
  std::set<std::string> found;
  // The sources are looked for beside the asset folder, so the test needs the source tree and not
  // just a build.
  for (const fs::path& file : fs::recursive_directory_iterator(AssetFolder::path() + "/../src")) {
    if (file.extension() != ".cpp") continue;
    std::ifstream source(file);
    for (std::string line; std::getline(source, line);) {
      // A quick test that spares most lines the slow regex. The hint must be part of whatever the
      // pattern can match, or matches are lost here.
      if (line.find(hint) == std::string::npos) continue;
      // Takes the first group of every match in the line, so a pattern needs at least one group. A
      // literal that is broken over two lines is not found.
      found.insert(std::sregex_token_iterator(line.begin(), line.end(), pattern, 1),
                   std::sregex_token_iterator());
    }
  }
  return found;
}

struct WordsAndSounds : testing::Test, Testing::TestEngine {
  WordsAndSounds() : TestEngine(HardwareKind::Headset) {
    Content::AddServices();
    Step();
  }

  // The text of a key, which must have one.
  static std::string Words(std::string_view key) {
    // These are EXPECTs because an ASSERT cannot stand in a function that returns a value. A
    // missing key is thus reported and the callers go on to check the rest.
    EXPECT_TRUE(LocalisationManager::GetKeyExists(key)) << key;
    EXPECT_FALSE(Localised(key).empty()) << key;
    return Localised(key);
  }
  // The text as the tasks file has it. "Unlocked Description" holds a key rather than the words
  // themselves, so its users pass it on to Words or Localised.
  static std::string Entry(int task, std::string_view field) { return VRManager::GJD()[task][field].text(); }

  // Each narration's path, with what it must say.
  static std::map<std::string, std::string> Narration() {
    // Building this map also checks every key it uses, since each goes through Words.
    std::map<std::string, std::string> lines{
        {"Audio/Game/unstable", Words("Narration_FirstUnstable")},
        {"Audio/Challenges/Achievement_4_DescB", Words("Narration_FirstDecay")},
        {"Audio/Challenges/Challenge_Completed", Words("Congratulations!")},
        {"Audio/Challenges/GameMode_FreePlay_Title", Entry(RunningTask::kiFreePlay, "Title")},
        {"Audio/Challenges/GameMode_FreePlay_Desc", Entry(RunningTask::kiFreePlay, "Description")},
        {"Audio/Challenges/Achievement_1_Title", Entry(RunningTask::kiTutorial, "Title")},
        {"Audio/Facility/welcome", Words("LaunchRoom_Welcome")},
        {"Audio/Facility/intro", Words("LaunchRoom_Intro")},
        {"Audio/Facility/facility_complete", Words("Narration_Achievement")},
    };
    for (const Element& element : ElementManager::elements()) {
      // Paths go by symbol but the name's key goes by name: helium's description has the path
      // Audio/Elements/He_Desc and the key Description_He.
      lines[fmt::format("Audio/Elements/{}_Name", element.symbol())] = Words(ToString(element.name()));
      lines[fmt::format("Audio/Elements/{}_Desc", element.symbol())] =
          Words(fmt::format("Description_{}", element.symbol()));
    }
    for (int stage = 0; stage < 20; ++stage) {
      // Stages 0 to 9 speak of neutrons, 10 to 14 of protons and 15 to 19 of electrons.
      const std::string particle = Words(stage < 10 ? "Neutron" : stage < 15 ? "Proton" : "Electron");
      // The text itself is the format string, known only at run time, hence fmt::runtime. A text
      // without a placeholder ignores the particle, but a malformed placeholder throws.
      lines[fmt::format("Audio/Tutorial/Tutorial_{:02}", stage)] =
          fmt::format(fmt::runtime(Words(fmt::format("TutorialVR_{:02}", stage))), particle);
    }
    for (int task = 0; task < RunningTask::kiChallengeCount; ++task) {
      lines[RunningTask::NarrationPath(task, "Title")] = Entry(task, "Title");
      lines[RunningTask::NarrationPath(task, "DescA")] = Entry(task, "Description");
      lines[RunningTask::NarrationPath(task, "DescB")] = Words(Entry(task, "Unlocked Description"));
    }
    for (const char* facility : {"Accelerator", "Reactor", "Observatory", "Hospital", "SolarFarm"}) {
      // Called only for its checks: the facility's name must have a text, though no clip of it is
      // listed here.
      Words(fmt::format("Facility_{}", facility));
      lines[fmt::format("Audio/Facility/{}_desc", facility)] =
          Words(fmt::format("Facility_{}_desc", facility));
    }
    return lines;
  }

  static std::set<std::string> Effects() {
    // The pattern wants the closing quote right after the second name, so "Audio/Game/pull" is
    // found but a path with a {} in it is not. Paths that are put together at run time must
    // therefore be added by hand below.
    std::set<std::string> paths = literalsMatching("\"Audio/", std::regex(R"re("(Audio/\w+/\w+)")re"));
    for (int pass = 1; pass <= 4; ++pass) paths.insert(fmt::format("Audio/Game/electron_pass_{}", pass));
    for (const char* name : {"click", "click2", "pick_up", "drop_proton", "drop_neutron", "drop_electron",
                             "reject", "discovery", "congratulations"}) {
      paths.insert(fmt::format("Audio/UI/{}", name));
    }
    return paths;
  }
};

TEST_F(WordsAndSounds, EveryKeyHasItsText) {
  // Matches both Localised("...") and a component added as LocalisedLabel>("..."). A key that
  // reaches them through a variable is not seen, which is why more keys are listed below.
  const auto written = literalsMatching("Localised", std::regex(R"re(Localised(?:Label>)?\("([^"]+)"\))re"));
  // If the folder or the pattern were wrong, the set would be empty and the loop would pass
  // without checking anything.
  EXPECT_GT(written.size(), 20U);
  for (const std::string& key : written) Words(key);
  for (const char* key : {"Cancel", "Build", "Periodic Table", "Settings", "Electron Shell",
                          "Electron Shells", "Solid", "Liquid", "Gas", "You've discovered a new element!",
                          "Unstable Isotopes", "You've created an unstable isotope!", "Radioactive Decay",
                          "This atom decayed because it contained too many Protons",
                          "This atom decayed because it contained too many Neutrons", "Reset All Elements",
                          "Reset cannot be undone", "Tutorial_15_full", "Facility_Laboratory"}) {
    Words(key);
  }
  for (int stage = 0; stage <= 13; ++stage) Words(fmt::format("Tutorial_{}", stage));
  // In English, each of these keys is its own text.
  for (int category = 0; category <= int(Categories::PostTransitionMetals); ++category)
    Words(Category::GetName(Categories(category)));
  for (const Json& task : VRManager::GJD()) {
    // An entry may leave this empty, as free play and the tutorial do.
    if (const std::string& key = task["Unlocked Description"].text(); !key.empty()) Words(key);
  }
}

TEST_F(WordsAndSounds, EachDescriptionIsLongEnoughToTellAndOpensInItsOwnWay) {
  std::map<std::string, std::string> openings;
  for (const Element& element : ElementManager::elements()) {
    std::istringstream text(Words(fmt::format("Description_{}", element.symbol())));
    // Words are split at white space only, so punctuation stays attached: "Helium," and "Helium"
    // would count as different openings.
    std::vector<std::string> words{std::istream_iterator<std::string>(text), {}};
    EXPECT_GE(words.size(), 35U) << element.symbol();
    EXPECT_LE(words.size(), 70U) << element.symbol();
    // Keeps words[2] within bounds; the length check above has already reported such a text.
    if (words.size() < 3) continue;
    const std::string opening = fmt::format("{} {} {}", words[0], words[1], words[2]);
    // emplace keeps the first element that had this opening, so the message can name both.
    const auto [earlier, isNew] = openings.emplace(opening, element.symbol());
    EXPECT_TRUE(isNew) << element.symbol() << " opens like " << earlier->second << ": " << opening;
  }
}

TEST_F(WordsAndSounds, EveryClipDecodesIsHeardAndSaysItsPresentText) {
  // Holds, for each path, the text its clip was made from. Changing a text without making its clip
  // again shows up as a difference below.
  const Json spoken = Resources::LoadJson("Audio/narration").value();
  const auto narration = Narration();
  std::set<std::string> paths = Effects();
  for (const auto& [path, text] : narration) {
    EXPECT_EQ(spoken[path].text(), text) << path << " is older than its text: run tools/audio/remake";
    paths.insert(path);
  }
  // The tutorial's first stage speaks in its place.
  EXPECT_TRUE(AudioClip::Load(RunningTask::NarrationPath(RunningTask::kiTutorial, "DescA"))->isSilent());

  std::vector<float> samples;
  for (const std::string& path : paths) {
    const AudioClipPtr clip = AudioClip::Load(path);
    ASSERT_FALSE(clip->isSilent()) << path;
    // Works both ways: narration must be marked as spoken, and an effect must not be.
    EXPECT_EQ(clip->isSpoken(), narration.contains(path)) << path;
    Decoder decoder(clip->file());
    samples.resize(decoder.sampleCount());
    // The buffer has the length the decoder announced, so a clip that breaks off early fails here.
    ASSERT_EQ(decoder.Read(samples).size(), samples.size()) << path;
    // The loudest sample in either direction. It must be high enough to hear and must stay short
    // of full scale, where sound distorts.
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 0.03f) << path;
    EXPECT_LT(peak, 0.99f) << path;
  }

  uintmax_t bytes = 0;
  for (const fs::path& file : fs::recursive_directory_iterator(AssetFolder::path() + "/Audio")) {
    if (file.extension() != ".opus") continue;
    bytes += fs::file_size(file);
    // Turns a file such as Audio/UI/click.opus back into Audio/UI/click, the form used in paths. A
    // clip that nothing is known to play fails, so unused files cannot pile up.
    EXPECT_TRUE(paths.contains(file.lexically_relative(AssetFolder::path()).replace_extension()))
        << file << " is never played";
  }
  // The limit is on all the clips together.
  EXPECT_LE(bytes, 20'000'000U);
}

}  // namespace
}  // namespace Zorvane
