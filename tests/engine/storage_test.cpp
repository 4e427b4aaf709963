#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/resources/text_resources.h"
#include "engine/storage/achievements.h"
#include "engine/storage/store.h"
#include "support/allocations.h"
#include "support/test_engine.h"

namespace {

using namespace Engine;
using namespace Testing;
namespace fs = std::filesystem;

// One run of the engine on a data folder that outlives it.
struct Game {
  explicit Game(const std::string& folder, HardwareKind kind = HardwareKind::Tablet)
      : device(SimulatedHardware{kind}), runtime(device, {folder}) {}
  ScriptedDevice device;
  Runtime runtime;
};

// The child's exit status says whether its expectations held.
pid_t Spawn(const Action& body) {
  const pid_t child = fork();
  if (child != 0) return child;
  body();
  std::fflush(stdout);
  _exit(testing::Test::HasFailure());
}

int Join(pid_t child) {
  int status = -1;
  waitpid(child, &status, 0);
  return status;
}

std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Store, KeepsEachTypeAcrossRunsAndEachEditionApart) {
  const TempFolder temp;
  const std::string folder = temp.path() + "/not yet/there?#%41";
  const std::string awkward("'); DROP TABLE entries; --\0é", 29);
  {
    const Game game(folder);
    Store::SetInt("count", -7);
    Store::SetFloat("whole", 2);
    Store::SetString("digits", "12");
    Store::SetString(awkward, awkward);
    Store::SetInt("retyped", 1);
    Store::SetString("retyped", "");
  }
  {
    const Game game(folder, HardwareKind::Headset);
    EXPECT_FALSE(Store::HasKey("count"));
  }
  const Game game(folder);
  EXPECT_TRUE(fs::exists(folder + "/touch.db") && fs::exists(folder + "/headset.db"));
  EXPECT_EQ(Store::GetInt("count"), -7);
  EXPECT_EQ(Store::GetFloat("whole"), 2);
  EXPECT_EQ(Store::GetString(awkward), awkward);
  EXPECT_EQ(Store::GetString("retyped", "absent"), "");

  EXPECT_EQ(Store::GetInt("whole", 99), 99);
  EXPECT_EQ(Store::GetInt("digits", 99), 99);
  EXPECT_EQ(Store::GetFloat("count", 99), 99);
  EXPECT_EQ(Store::GetString("count", "absent"), "absent");

  EXPECT_EQ(AllocationsDuring([&] {
              Store::GetString(awkward);
              Store::SetInt("count", -7);
              Store::Commit();
            }),
            0);
}

TEST(Store, KilledAtAnyMomentHoldsWholeFramesUpToTheLastFinished) {
  const TempFolder folder;
  for (int round = 0; round < 8; ++round) {
    int finishedFrames[2];
    ASSERT_EQ(pipe(finishedFrames), 0);
    const pid_t child = Spawn([&] {
      Game game(folder.path());
      for (int frame = Store::GetInt("first") + 1;; ++frame) {
        for (const char* key : {"first", "middle", "last"}) Store::SetInt(key, frame);
        game.runtime.RunFrame();
        Store::WaitForWriter();
        if (write(finishedFrames[1], &frame, sizeof frame) < 0) return;
      }
    });
    close(finishedFrames[1]);
    int finished = 0;
    for (int seen = 0; read(finishedFrames[0], &finished, sizeof finished) > 0; ++seen) {
      if (seen == round * 37) kill(child, SIGKILL);
    }
    close(finishedFrames[0]);
    ASSERT_TRUE(WIFSIGNALED(Join(child)));

    const Game game(folder.path());
    EXPECT_THAT(Store::GetInt("first"), testing::AnyOf(finished, finished + 1));
    EXPECT_EQ(Store::GetInt("middle"), Store::GetInt("first"));
    EXPECT_EQ(Store::GetInt("last"), Store::GetInt("first"));
  }
}

TEST(Store, SetsEveryDamagedFileAsideAndStartsFresh) {
  const TempFolder folder;
  const std::string file = folder.path() + "/touch.db";
  {
    const Game game(folder.path());
    Store::SetInt("Hydrogen", 1);
  }
  std::string scribbled = Contents(file);
  ASSERT_GT(scribbled.size(), 4200);
  scribbled.replace(4096, 100, 100, '\x7f');

  const std::pair<std::string, const char*> cases[] = {{std::string(500, 'x'), ".damaged"},
                                                       {scribbled, ".damaged-2"}};
  for (const auto& [damaged, suffix] : cases) {
    std::ofstream(file, std::ios::binary) << damaged;
    const LogCapture log;
    Log::setEnabled(false);
    {
      const Game game(folder.path());
      EXPECT_FALSE(Store::HasKey("Helium"));
      Store::SetInt("Helium", 1);
    }
    const Game game(folder.path());
    EXPECT_EQ(Store::GetInt("Helium"), 1);
    EXPECT_EQ(log.Count("set aside"), 1);
    // Its header counts the changes, so only the rest need be the same.
    EXPECT_EQ(Contents(file + suffix).substr(100), damaged.substr(100));
  }
}

TEST(Store, AFolderThatCannotBeWrittenIsReportedOnceAndStillRead) {
  const TempFolder folder;
  {
    const Game game(folder.path());
    Store::SetInt("Helium", 1);
  }
  fs::permissions(folder.path() + "/touch.db", fs::perms{0444});
  fs::permissions(folder.path(), fs::perms{0555});
  EXPECT_EQ(Join(Spawn([&] {
              constexpr uid_t kiNobody = 65534;
              ASSERT_TRUE(getuid() != 0 || setuid(kiNobody) == 0);
              for (const std::string& path : {folder.path(), folder.path() + "/below"}) {
                const LogCapture log;
                {
                  Game game(path);
                  EXPECT_EQ(Store::HasKey("Helium"), path == folder.path());
                  for (int frame = 1; frame < 4; ++frame) {
                    Store::SetInt("frame", frame);
                    game.runtime.RunFrame();
                    EXPECT_EQ(Store::GetInt("frame"), frame);
                  }
                }
                EXPECT_EQ(log.Count("cannot be saved"), 1);
              }
            })),
            0);
  fs::permissions(folder.path(), fs::perms::owner_all);
}

TEST(Store, ChangesMadeWhileTheDiskWasFullAreSavedOnceThereIsRoom) {
  const TempFolder folder;
  EXPECT_EQ(Join(Spawn([&] {
              const LogCapture log;
              Game game(folder.path());
              std::signal(SIGXFSZ, SIG_IGN);
              rlimit roomy{};
              getrlimit(RLIMIT_FSIZE, &roomy);
              const rlimit full{1, roomy.rlim_max};
              setrlimit(RLIMIT_FSIZE, &full);
              Store::SetInt("Helium", 1);
              game.runtime.RunFrame();
              Store::WaitForWriter();
              setrlimit(RLIMIT_FSIZE, &roomy);
              EXPECT_EQ(log.Count("cannot be saved"), 1);
            })),
            0);
  const Game game(folder.path());
  EXPECT_EQ(Store::GetInt("Helium"), 1);
}

TEST(Store, TwoRunningCopiesKeepEachOthersProgress) {
  const TempFolder folder;
  const auto play = [&](const std::string& player) {
    return Spawn([&] {
      const LogCapture log;
      Game game(folder.path());
      for (int frame = 0; frame < 300; ++frame) {
        Store::SetInt(player + std::to_string(frame), frame);
        game.runtime.RunFrame();
      }
      Store::Close();
      EXPECT_EQ(log.Count(".db"), 0);
    });
  };
  for (const pid_t child : {play("ada"), play("bob")}) EXPECT_EQ(Join(child), 0);
  const Game game(folder.path());
  EXPECT_EQ(Store::KeysStartingWith("ada").size(), 300);
  EXPECT_EQ(Store::KeysStartingWith("bob").size(), 300);
}

TEST(Achievements, AnswerThroughThePumpAndOutliveTheRun) {
  const TempFolder folder;
  std::vector<std::string> replies;
  const auto note = [&](const Achievements::Reply<Achievements::Update>& reply) {
    replies.push_back(!reply ? "error" : reply->name + (reply->justUnlocked ? " new" : " again"));
  };
  {
    Game game(folder.path(), HardwareKind::Headset);
    Achievements::Unlock("Early", note);
    Achievements::Initialise();
    Achievements::Unlock("First", note);
    Achievements::Unlock("First", note);
    game.runtime.RunFrame();
    EXPECT_TRUE(replies.empty());
    Achievements::DeliverReplies();
    Achievements::DeliverReplies();
    EXPECT_THAT(replies, testing::ElementsAre("error", "First new", "First again"));
  }
  const Game game(folder.path(), HardwareKind::Headset);
  Achievements::Initialise();
  std::vector<Achievements::Progress> all;
  Achievements::GetAllProgress([&](const auto& reply) { all = reply.value(); });
  Achievements::DeliverReplies();
  ASSERT_EQ(all.size(), 1);
  EXPECT_EQ(all[0].name, "First");
  EXPECT_TRUE(all[0].isUnlocked);
  EXPECT_THAT(all[0].unlockTime, testing::MatchesRegex("[0-9-]{10} [0-9:]{8} UTC"));
}

TEST(Json, ReadsForgivinglyAndWritesCompactly) {
  const Json json = Json::Parse(R"([{"Task": "", "Notes": [2, 3.9, "7", 1e30], "On": true}, null])").value();
  EXPECT_EQ(json.count(), 2);
  EXPECT_TRUE(json[0]["Task"] == "");
  EXPECT_FALSE(json[0]["task"] == "");
  EXPECT_TRUE(json[5]["Notes"][-1].isEmpty());
  std::vector<int> notes;
  for (const Json& note : json[0]["Notes"]) notes.push_back(note.integer());
  EXPECT_THAT(notes, testing::ElementsAre(2, 3, 7, 0));

  EXPECT_EQ(Json::Parse(R"({"a": [1, null], "b": true})")->ToString(), R"({"a":[1,null],"b":true})");
  EXPECT_EQ(Json::ArrayOf(std::vector<std::string>{"Lab", "a \"b\""}).ToString(), R"(["Lab","a \"b\""])");
  EXPECT_EQ(Json::ArrayOf({}).ToString(), "[]");
  for (const std::string& malformed :
       {std::string{}, std::string{"[1,"}, std::string(100000, '[') + std::string(100000, ']')}) {
    EXPECT_FALSE(Json::Parse(malformed));
  }
}

TEST(Resources, LoadTextsByPathFromInsideTheAssetFolder) {
  EXPECT_EQ(Resources::LoadJson("JSON/game1_tasks").value()[27]["Title"].text(), "Free Play");
  EXPECT_FALSE(Resources::LoadText("JSON/absent"));
  EXPECT_FALSE(Resources::LoadText("../CMakePresets"));
}

}  // namespace
