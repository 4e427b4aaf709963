// The real programs, started as a person would start them.

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "engine/host/screen.h"
#include "engine/resources/asset_folder.h"
#include "engine/resources/json.h"
#include "play/test_player.h"
#include "program/process.h"

namespace Zorvane {
namespace {

using namespace Testing;
using testing::HasSubstr;
namespace fs = std::filesystem;

// The reason is put into a regular expression, so callers may write .* in it, and signs that mean
// something there count as such. The program has to end by itself with status 1. The notice about
// missing sound is taken out first, as it would otherwise count as a second line.
void expectOneLineFailure(Process& program, const char* reason) {
  EXPECT_EQ(program.Wait(), 1) << reason;
  // A debug build also writes its log.
  const std::string errors = XServer::WithoutNoSound(program.errors());
  if (!Application::isDebugBuild()) {
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
  }
  // The pattern cannot cross a line break and is tied to the end, so the reason has to be in the
  // last line written. In a debug build log lines may come before it.
  EXPECT_THAT(errors, testing::ContainsRegex(fmt::format("zorvane: [^\n]*{}[^\n]*\n$", reason)));
}

// Of the pixels in an area, how many are bright.
int brightPixels(const Picture& picture, Rect area) {
  // The far edges are left out, so an area from 10 to 70 is 60 pixels wide. Nothing is clipped to
  // the picture, so the area has to lie within it.
  int count = 0;
  for (int y = int(area.min.y); y < int(area.max.y); ++y) {
    for (int x = int(area.min.x); x < int(area.max.x); ++x) count += picture.At(x, y).g > 0.6f;
  }
  return count;
}

TEST(Launch, ExplainsItself) {
  Process help({ZORVANE_PROGRAM, "--help"}), version({ZORVANE_PROGRAM, "--version"});
  EXPECT_EQ(help.Wait(), 0);
  EXPECT_THAT(help.output(), testing::AllOf(HasSubstr("--data-dir"), HasSubstr("F11")));
  EXPECT_EQ(version.Wait(), 0);
  EXPECT_THAT(version.output(), testing::StartsWith("zorvane 1."));
}

TEST(Launch, SaysInOneLineWhatIsWrong) {
  const XServer server;
  const TempFolder data;
  // The arguments of a case follow the program and its data folder, and the game must then fail
  // for the reason given.
  const auto fails = [&](const char* reason, std::vector<std::string> arguments, Environment changes = {}) {
    arguments.insert(arguments.begin(), {ZORVANE_PROGRAM, "--data-dir", data.path()});
    // Merging keeps the entries that are already there, so a case's empty DISPLAY wins over the
    // server's. Assigning the other way round would undo the change that the case is about.
    changes.merge(server.environment());
    Process game(arguments, changes);
    expectOneLineFailure(game, reason);
  };
  // A wrong option also says where the right ones are, and a missing headset how to play without one.
  fails("--bogus; zorvane --help shows the options", {"--bogus"});
  fails("toaster not in .*; zorvane --help shows the options", {"--device", "toaster"});
  fails("no display", {}, {{"DISPLAY", ""}});
  // Mesa's override makes the driver report OpenGL 2.1, which stands in for a computer too old for
  // the game.
  fails("OpenGL 3.3", {}, {{"MESA_GL_VERSION_OVERRIDE", "2.1"}});
  fails("cannot find a runtime .*; --device headset plays the headset edition in a window",
        {"--device", "openxr"});
}

TEST(Launch, NeedsItsAssets) {
  const XServer server;
  const TempFolder folder;
  // The game looks for its assets in share/zorvane beside the bin folder it runs from. A copy in a
  // folder of its own therefore finds none until the test puts them there.
  const fs::path program = fs::path(folder.path()) / "bin/zorvane";
  const fs::path assets = fs::path(folder.path()) / "share/zorvane";
  fs::create_directories(program.parent_path());
  fs::copy(ZORVANE_PROGRAM, program);
  const std::vector<std::string> command{program, "--device", "headset", "--data-dir", folder.path()};
  Process withoutAssets(command, server.environment());
  expectOneLineFailure(withoutAssets, "asset folder");

  fs::create_directories(assets);
  fs::copy(AssetFolder::path(), assets, fs::copy_options::recursive);
  // Cut off at 2000 bytes, the tasks are no longer whole JSON, though the file is there and can be
  // opened.
  fs::resize_file(assets / "JSON/game1_tasks.json", 2000);
  Process withBrokenTasks(command, server.environment());
  expectOneLineFailure(withBrokenTasks, "tasks file");
}

// Each edition reads and compiles every shader before its first picture, not when something first shows it.
TEST(Launch, StopsAtOnceForAMissingOrDamagedShader) {
  const XServer server;
  const TempFolder folder;
  const fs::path program = fs::path(folder.path()) / "bin/zorvane";
  const fs::path shaders = fs::path(folder.path()) / "share/zorvane/Shaders";
  fs::create_directories(program.parent_path());
  fs::create_directories(shaders.parent_path());
  fs::copy(ZORVANE_PROGRAM, program);
  fs::copy(AssetFolder::path(), shaders.parent_path(), fs::copy_options::recursive);
  // The shaders are first copied afresh over whatever the last fault left, so that one fault at a
  // time is present. A null text then removes the file, and any other text replaces its content.
  const auto damage = [&](const char* file, const char* text) {
    fs::copy(fs::path(AssetFolder::path()) / "Shaders", shaders,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    text ? void(std::ofstream(shaders / file) << text) : void(fs::remove(shaders / file));
  };
  // The reason is matched as a pattern by expectOneLineFailure. For a shader that does not compile
  // it includes the file and the line, as in Ball.glsl:1.
  struct Fault {
    const char* file;
    const char* text;  // None for a missing file.
    const char* reason;
  };
  for (const Fault& fault : {Fault{"Ball.glsl", "vHMZ^g>2 #'q3", "does not compile: Ball.glsl:1"},
                             Fault{"Ball.glsl", nullptr, "the shader file Ball.glsl is missing"},
                             Fault{"WallGlow.glsl", nullptr, "the shader WallGlow is missing"}}) {
    damage(fault.file, fault.text);
    for (const char* device : {"tablet", "headset"}) {
      SCOPED_TRACE(fmt::format("{} on the {}", fault.reason, device));
      Process game({program, "--device", device, "--data-dir", folder.path()}, server.environment());
      // A game that played on despite the fault would not end by itself, so it is given 20 seconds
      // and looked at every 50 milliseconds.
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!game.HasEnded() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      EXPECT_TRUE(game.HasEnded()) << "still running";
      // Ends a game that is still running, so that the wait in expectOneLineFailure can return.
      // One that has ended by itself already has its status.
      game.Signal(SIGKILL);
      expectOneLineFailure(game, fault.reason);
    }
  }
}

TEST(Launch, NeedsItsTypeface) {
  // The fonts are hidden in a mount namespace of the game's own.
  const std::string hideFonts = "mount -t tmpfs none /usr/share/fonts && exec \"$0\" \"$@\"";
  // A trial with the command "true" shows whether this system lets an ordinary user make the
  // namespaces and mount over the fonts. Where it does not, the test is skipped, since a failure
  // would say nothing about the game.
  if (Process probe({"unshare", "-rm", "sh", "-c", hideFonts, "true"}); probe.Wait() != 0) {
    GTEST_SKIP() << "the fonts cannot be hidden here: " << probe.errors();
  }
  const XServer server;
  const TempFolder data;
  for (const char* device : {"tablet", "headset"}) {
    // After sh -c the script, the next word is $0 and the rest are $@, so exec puts the game in
    // the shell's place and the status waited for is the game's own.
    Process game({"unshare", "-rm", "sh", "-c", hideFonts, ZORVANE_PROGRAM, "--device", device, "--data-dir",
                  data.path()},
                 server.environment());
    expectOneLineFailure(game, "font");
  }
}

TEST(Window, DrawsTakesClicksTurnsAndClosesWithTheProgressKept) {
  // Where things are, from the same game on the scripted device.
  TestPlayer guide(HardwareKind::Tablet);
  // The guide's pixels are good for the real window because both lay out the same tablet screen;
  // with another device the clicks would miss.
  guide.WaitForState(StateTypes::Build);
  const Vec2 card = guide.Locate("ElementCard");

  const XServer server;
  const TempFolder data;
  Process game({ZORVANE_PROGRAM, "--data-dir", data.path()}, server.environment());
  const std::string window = server.GameWindow();
  ASSERT_TRUE(Eventually([&] {
    // The card counts as drawn when more than 200 of the 3600 pixels around its centre are bright,
    // which a window that is still blank cannot reach.
    return brightPixels(server.Photograph(window), {card - 30.0f, card + 30.0f}) > 200;
  })) << game.errors();

  // From hydrogen, {1, 0, 1}, the clicks lead through {1, 1, 1} and {2, 1, 1} to {2, 1, 2}, which
  // is helium.
  for (const char* bucket : {"NeutronBucket", "ProtonBucket", "ElectronBucket"}) {
    const glm::ivec2 pixel = guide.Locate(bucket);
    server.Do(
        {"mousemove", "--window", window, std::to_string(pixel.x), std::to_string(pixel.y), "click", "1"});
  }
  // Reads the progress from outside, with a driver on the same folder while the game may still be
  // running. Two elements found are hydrogen and helium. It is polled while the game runs, as
  // saving may take a moment, and asked once more after the end.
  const auto foundHelium = [&] {
    Process reader({ZORVANE_DRIVER, "--device", "tablet", "--data-dir", data.path()}, {}, "state\n");
    return reader.Wait() == 0 && (*Json::Parse(reader.output()))["found"].integer() == 2;
  };
  EXPECT_TRUE(Eventually(foundHelium));

  server.Do({"windowfocus", "--sync", window, "key", "r"});
  // The window is 1280 wide before the turn, so that is its height once the key has been taken.
  EXPECT_TRUE(Eventually([&] { return server.Photograph(window).height == 1280; }));
  // Shrinks the window to a single pixel, makes it 500 by 400, then hides and shows it again. The
  // pauses give the game time to draw in each condition, and the clean exit below shows that it
  // came through.
  server.Do({"windowsize", "--sync", window,  "1",   "1",         "sleep",  "0.3",
             "windowsize", window,   "500",   "400", "sleep",     "0.3",    "windowunmap",
             "--sync",     window,   "sleep", "0.3", "windowmap", "--sync", window});

  server.Close(window);
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_TRUE(foundHelium());
  if (!Application::isDebugBuild()) {
    EXPECT_EQ(game.errors(), XServer::ksNoSound);
  }
}

// The promotion on the settings screen is opened with xdg-open, and the log says when that fails.
TEST(Window, SaysWhenThePromotionCannotBeOpened) {
  TestPlayer guide(HardwareKind::Tablet);
  guide.WaitForState(StateTypes::Build);
  const Vec2 tab = guide.Locate("SettingsTab");
  guide.Click(tab);
  guide.WaitForState(StateTypes::Settings);
  // The button can be located only once the guide has reached the settings, so the guide goes
  // there first.
  const Vec2 button = guide.Locate("VelmoraButton");

  const XServer server;
  const TempFolder data, tools;
  const std::string opened = tools.path() + "/opened", ignored = tools.path() + "/ignored";
  // Puts a script in the place of xdg-open, or leaves the folder without one. The old script is
  // removed first, so nothing carries over from the case before.
  const auto offer = [&](const std::optional<std::string>& script) {
    fs::remove(tools.path() + "/xdg-open");
    if (script) {
      std::ofstream(tools.path() + "/xdg-open") << "#!/bin/sh\n" << *script << "\n";
      fs::permissions(tools.path() + "/xdg-open", fs::perms::owner_all);
    }
  };
  const std::string address = "https://velmora.example/";
  struct Case {
    std::optional<std::string> xdgOpen;  // None for a desktop without one.
    std::string said;                    // Empty when nothing is to be said.
  };
  // The last script uses nothing but the shell's own commands, because the PATH it runs with holds
  // no other programs. It writes the line on ignored signals before the address, so once the
  // address can be read the other file is complete.
  for (const Case& each :
       {Case{std::nullopt, "cannot open " + address + ": there is no xdg-open"},
        Case{"exit 4", "cannot open " + address + ": xdg-open ended with status 4"},
        Case{
            "while read -r line; do case $line in SigIgn*) echo \"$line\";; esac; done < /proc/$$/status > " +
                ignored + "; echo \"$1\" > " + opened,
            "",
        }}) {
    SCOPED_TRACE(each.xdgOpen.value_or("no xdg-open"));
    offer(each.xdgOpen);
    Environment environment = server.environment();
    // The tools folder is the whole PATH, so the system's own xdg-open cannot be found and opened
    // by mistake.
    environment["PATH"] = tools.path();
    Process game({ZORVANE_PROGRAM, "--data-dir", data.path()}, environment);
    const std::string window = server.GameWindow();
    const auto click = [&](Vec2 pixel) {
      server.Do({"mousemove", "--window", window, std::to_string(int(pixel.x)), std::to_string(int(pixel.y)),
                 "click", "1"});
    };
    // Until the settings screen is up and the button has been pressed.
    ASSERT_TRUE(Eventually([&] {
      // Both presses are repeated in every round, because the first ones may come before the game
      // takes any. The second between them lets the settings screen arrive.
      click(tab);
      std::this_thread::sleep_for(std::chrono::seconds(1));
      click(button);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      // The address in the file means success and the message in the log means failure; either one
      // ends the wait, and the checks below decide which was due.
      return ReadFile(opened) == address + "\n" || game.errors().find("cannot open") != std::string::npos;
    })) << game.errors();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    // A debug build also writes its log.
    const std::string errors = XServer::WithoutNoSound(game.errors());
    if (each.said.empty()) {
      EXPECT_THAT(errors, testing::Not(HasSubstr("zorvane:")));
      // xdg-open is not left ignoring SIGPIPE as the game does.
      const std::string signals = ReadFile(ignored);
      // This has to hold before the next line, which cuts off these seven characters and would
      // throw if no number followed.
      ASSERT_THAT(signals, testing::StartsWith("SigIgn:"));
      // The kernel gives the ignored signals as a hexadecimal mask in which signal n is bit n - 1.
      // SIGPIPE is 13 on Linux, so the bit tested is 0x1000, and it must be clear.
      EXPECT_EQ(std::stoull(signals.substr(7), nullptr, 16) & (1ULL << (SIGPIPE - 1)), 0U) << signals;
    } else {
      EXPECT_THAT(errors, HasSubstr("zorvane: " + each.said));
    }
  }
}

TEST(Window, EndsCleanlyOnASignal) {
  const XServer server;
  for (const auto& [device, signal] :
       {std::pair{"phone", SIGINT}, std::pair{"headset", SIGTERM}, std::pair{"tablet", SIGHUP}}) {
    const TempFolder data;
    Process game({ZORVANE_PROGRAM, "--device", device, "--data-dir", data.path()}, server.environment());
    // Called for the wait alone: the signal has to reach a game that has its window up, not one
    // that is still starting.
    server.GameWindow();
    game.Signal(signal);
    EXPECT_EQ(game.Wait(), 0) << game.errors();
  }
}

// By the XDG rule, and never relative to wherever the game was started from.
TEST(Window, KeepsTheProgressInTheUsersDataFolderOrSaysWhyItCannot) {
  const XServer server;
  const TempFolder home;
  // An empty value here unsets the variable; `env` sets it empty.
  const std::pair<Environment, const char*> cases[]{
      {{{"XDG_DATA_HOME", ""}}, "HOME is not set"},
      {{{"XDG_DATA_HOME", ""}, {"EMPTY_HOME", "1"}}, "HOME is empty"},
      {{{"HOME", "somewhere"}, {"XDG_DATA_HOME", ""}}, "HOME, \"somewhere\", is not an absolute path"},
      {{{"HOME", "/proc"}, {"XDG_DATA_HOME", ""}}, "/proc/.local/share/zorvane cannot be made"},
      {{{"HOME", home.path()}, {"XDG_DATA_HOME", "data"}}, nullptr},
  };
  for (const auto& [changes, reason] : cases) {
    Environment environment = server.environment();
    for (const auto& [name, value] : changes) environment[name] = value;
    environment["HOME"] = "";
    // EMPTY_HOME is a mark for this loop, not a variable for the game, so it is taken out before
    // the launch.
    environment.erase("EMPTY_HOME");
    std::vector<std::string> command{ZORVANE_PROGRAM};
    // HOME is unset in the environment and comes back only through env. The first case has neither
    // mark and runs without HOME, the second runs "env HOME=" and the fourth "env HOME=/proc".
    if (changes.contains("EMPTY_HOME")) command.insert(command.begin(), {"env", "HOME="});
    if (changes.contains("HOME")) command.insert(command.begin(), {"env", "HOME=" + changes.at("HOME")});
    Process game(command, environment);
    server.GameWindow();
    game.Signal(SIGTERM);
    // Having nowhere to save is no reason to stop: the game opens its window and ends as usual in
    // all the cases.
    EXPECT_EQ(game.Wait(), 0);
    if (reason) {
      EXPECT_THAT(game.errors(),
                  HasSubstr(fmt::format("progress cannot be saved: there is no data folder ({}", reason)))
          << game.errors();
    } else {
      EXPECT_THAT(game.errors(), testing::Not(HasSubstr("cannot be saved")));
      // A relative XDG_DATA_HOME is to be ignored under the XDG rule, so the progress goes to the
      // default place under HOME and not to a folder called data.
      EXPECT_TRUE(fs::is_directory(home.path() + "/.local/share/zorvane"));
    }
  }
}

// One progress file is kept by one game at a time; the other edition has a file of its own.
TEST(Window, ASecondCopyOnOneFolderSaysSoAndKeepsNothing) {
  const XServer server;
  const TempFolder data;
  Process first({ZORVANE_PROGRAM, "--data-dir", data.path()}, server.environment());
  // The first game has to be up before another starts, or the second could be the one that gets
  // the file.
  server.GameWindow();
  // Plays a short scripted game on the same folder, without a display, and hands it back ended so
  // that its answers and its log can be read. Ninety frames give a notice time to appear among the
  // texts.
  const auto play = [&](const char* device) {
    auto copy = std::make_unique<Process>(
        std::vector<std::string>{ZORVANE_DRIVER, "--device", device, "--data-dir", data.path()},
        Environment{{"DISPLAY", ""}}, "step 90\ntexts\n");
    EXPECT_EQ(copy->Wait(), 0) << copy->errors();
    return copy;
  };
  const auto second = play("tablet");
  EXPECT_THAT(second->output(), HasSubstr("The game is also open in another window"));
  EXPECT_THAT(second->errors(), HasSubstr("another copy of the game is keeping it"));
  EXPECT_THAT(play("headset")->errors(), testing::Not(HasSubstr("another copy")));

  // The system lets go of the lock of a copy that crashed.
  first.Signal(SIGKILL);
  // The killed game must be gone before the next copy tries the file. Its status is not checked,
  // since it did not end by itself.
  first.Wait();
  EXPECT_THAT(play("tablet")->errors(), testing::Not(HasSubstr("another copy")));
}

// As `zorvane 2>&1 | less` leaves the game once the reader has quit: every line it writes then finds nobody
// to read it, the no-sound notice, the store's refusal and the report at the end alike.
std::vector<std::string> withNobodyReading(std::vector<std::string> command) {
  // Output and errors go into a pipe whose reader, the command ":", ends at once. Waiting for that
  // reader makes sure that the first write already finds the pipe broken, and does not slip into
  // its buffer. The exec then puts the command in bash's place, so signals and status are its own.
  command.insert(command.begin(), {"bash", "-c", R"(exec > >(:) 2>&1; wait $!; exec "$0" "$@")"});
  return command;
}

TEST(Launch, PlaysOnAndEndsAsItWouldWhenNobodyReadsWhatItWrites) {
  const XServer server;
  const TempFolder temp;
  // Not a folder, so that the store has something to say.
  const std::string notes = temp.path() + "/notes.txt";
  std::ofstream(notes) << "notes\n";
  Process game(withNobodyReading({ZORVANE_PROGRAM, "--device", "phone", "--data-dir", notes}),
               server.environment());
  ASSERT_TRUE(Eventually([&] {
    // An early end also stops the wait; the status checked below then tells whether it was a
    // crash.
    return game.HasEnded() || !server.Do({"search", "--onlyvisible", "--name", "^Zorvane$"}).empty();
  }));
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0);

  // The driver's answers are lost, so the picture asked for in its last line is the proof that it
  // was still reading and obeying.
  Process driver(withNobodyReading({ZORVANE_DRIVER, "--device", "tablet", "--data-dir", notes}),
                 {{"DISPLAY", ""}}, "step 30\nstate\nshot " + temp.path() + "/after.png\n");
  EXPECT_EQ(driver.Wait(), 0);
  EXPECT_THAT(ReadFile(temp.path() + "/after.png"), testing::StartsWith("\x89PNG"))
      << "it went on obeying after its answers could not be written";
}

TEST(Driver, AnswersEachLineAndLetsABadOneChangeNothing) {
  const TempFolder data;
  const std::string picture = data.path() + "/a shot.png";
  const std::vector<std::string> bad{"dance",     "step",         "step -1",
                                     "step 5 0",  "move 1",       "press now",
                                     "turn over", "find Nothing", "shot /nowhere/x.png",
                                     ""};
  // The good lines around the bad ones are one before and six after, which with an answer to each
  // makes bad.size() + 7.
  std::string script = "step 90\n";
  for (const std::string& line : bad) script += line + "\n";
  // The picture's name has a space in it, so shot has to take the rest of its line as one path.
  script += "state\nfind ProtonBucket\ntexts\nturn landscape\nstep 60 30\nshot " + picture + "\n";

  Process driver({ZORVANE_DRIVER, "--device", "phone", "--data-dir", data.path(), "--size", "400x700"},
                 {{"DISPLAY", ""}}, script);
  ASSERT_EQ(driver.Wait(), 0) << driver.errors();
  std::vector<Json> answers;
  std::istringstream lines(driver.output());
  // Each answer has to be JSON on a line of its own; value() throws on one that is not.
  for (std::string line; std::getline(lines, line);) answers.push_back(Json::Parse(line).value());
  ASSERT_EQ(answers.size(), bad.size() + 7);

  EXPECT_EQ(answers[0]["state"], "Build");
  EXPECT_EQ(answers[0]["protons"].integer(), 1);
  // Answer 0 belongs to the first step, so the bad line i has answer i + 1. The empty line is owed
  // one too.
  for (size_t i = 0; i < bad.size(); ++i) EXPECT_TRUE(answers[i + 1]["error"].isText()) << bad[i];
  const std::span rest = std::span(answers).subspan(bad.size() + 1);
  // The state asked for after the bad lines equals the one before them, text for text, so none of
  // them moved the game on even by a frame.
  EXPECT_EQ(rest[0].ToString(), answers[0].ToString());
  EXPECT_GT(rest[1]["y"].integer(), 350);
  EXPECT_THAT(rest[2].ToString(), HasSubstr("Hydrogen"));
  // The rest are the answers to state, find, texts, turn, step and shot in that order. This is the
  // step after the turn, by when 400 by 700 has become 700 by 400.
  EXPECT_EQ(rest[4]["size"].ToString(), "[700,400]");
  EXPECT_GT(rest[5]["triangles"].integer(), 0);
  EXPECT_THAT(ReadFile(picture), testing::StartsWith("\x89PNG"));
}

// As the game does, closing the store: its log is folded back in and gone.
TEST(Driver, EndsOnASignalAsTheGameDoes) {
  TestPlayer guide(HardwareKind::Phone);
  guide.WaitForState(StateTypes::Build);
  std::string script = "step 60\n";
  // The order leads from hydrogen through {1, 1, 1}, {2, 1, 1} and {2, 2, 1} to helium with two of
  // each.
  for (const char* bucket : {"NeutronBucket", "ProtonBucket", "NeutronBucket", "ElectronBucket"}) {
    const glm::ivec2 pixel = guide.Locate(bucket);
    script += fmt::format("move {} {}\npress\nstep 1\nrelease\nstep 30\n", pixel.x, pixel.y);
  }
  // One for the first step, then five lines for each of the four buckets: 21 answers.
  const int answersBeforeTheLongStep = 1 + 4 * 5;
  // The step is far too long to finish before the signal, and the state after it must stay
  // unanswered.
  script += "step 100000000\nstate\n";

  const TempFolder data;
  Process driver({ZORVANE_DRIVER, "--device", "phone", "--data-dir", data.path()}, {{"DISPLAY", ""}}, script);
  ASSERT_TRUE(Eventually([&] {
    // With 21 answers out, the driver is inside the long step, which is when the signal is to
    // arrive. Its early end stops the wait too.
    return std::ranges::count(driver.output(), '\n') == answersBeforeTheLongStep || driver.HasEnded();
  }));
  driver.Signal(SIGTERM);
  EXPECT_EQ(driver.Wait(), 0) << driver.errors();
  const std::string answers = driver.output();
  EXPECT_EQ(std::ranges::count(answers, '\n'), answersBeforeTheLongStep + 1)
      << "it answers the step it was in";
  // The output ends in a line break, so the search starts before that one and finds the break
  // ahead of the last line. The piece then begins with a break, which JSON allows as white space.
  EXPECT_EQ((*Json::Parse(answers.substr(answers.rfind('\n', answers.size() - 2))))["found"].integer(), 2);
  // SQLite removes its write-ahead log when the last connection closes properly; a file left here
  // would mean that the store was not closed.
  EXPECT_FALSE(fs::exists(data.path() + "/touch.db-wal"));

  Process reader({ZORVANE_DRIVER, "--device", "phone", "--data-dir", data.path()}, {{"DISPLAY", ""}},
                 "state\n");
  ASSERT_EQ(reader.Wait(), 0);
  EXPECT_EQ((*Json::Parse(reader.output()))["found"].integer(), 2);
}

// A damaged progress file is set aside at the start with nothing read from it, which leaves the store
// nothing to write: the driver's wait for the disk before each frame ends at once.
TEST(Driver, AnswersItsFirstStepAfterADamagedFileIsSetAside) {
  const TempFolder data;
  std::string noise(5000, '\0');
  // The seed is fixed, so the file is damaged in the same way in every run.
  std::mt19937 random(21);
  for (char& byte : noise) byte = char(random());
  std::ofstream(data.path() + "/touch.db", std::ios::binary) << noise;

  Process driver({ZORVANE_DRIVER, "--device", "tablet", "--data-dir", data.path()}, {{"DISPLAY", ""}},
                 "step 1\nstep 60\n");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{20};
  while (!driver.HasEnded() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds{10});
  }
  // It has to stop here if the driver hangs, since waiting for its status would then hang as well.
  ASSERT_TRUE(driver.HasEnded()) << "no answer within 20 s: " << driver.output();
  EXPECT_EQ(driver.Wait(), 0) << driver.errors();
  std::istringstream lines(driver.output());
  int answers = 0;
  for (std::string line; std::getline(lines, line); ++answers) {
    EXPECT_EQ((*Json::Parse(line))["state"], "Build") << line;
  }
  EXPECT_EQ(answers, 2);
  EXPECT_THAT(driver.errors(), HasSubstr("was damaged and has been set aside"));
}

TEST(Driver, TakesOnlyASeedThatFitsAndSaysWhyNot) {
  const TempFolder data;
  const auto drive = [&](const std::string& seed) {
    return std::make_unique<Process>(std::vector<std::string>{ZORVANE_DRIVER, "--device", "phone",
                                                              "--data-dir", data.path(), "--seed", seed},
                                     Environment{{"DISPLAY", ""}}, "state\n");
  };
  // Too low, one above the largest 64-bit number, far above it, nothing at all, and a number with
  // letters after it. The last must be refused whole and not read as 12.
  for (const std::string seed : {"-1", "18446744073709551616", "100000000000000000000000", "", "12abc"}) {
    SCOPED_TRACE(seed);
    const auto driver = drive(seed);
    // An empty value is shown as a pair of quotes, so that the message does not seem to lack a
    // word.
    const std::string shown = seed.empty() ? "\"\"" : seed;
    expectOneLineFailure(
        *driver, fmt::format("--seed: Value {} not in range 0 to 18446744073709551615", shown).c_str());
    // The refusal comes before any line is obeyed, so the state asked for has no answer.
    EXPECT_EQ(driver->output(), "");
  }
  // Both ends of the range belong to it.
  for (const std::string seed : {"0", "18446744073709551615"}) {
    const auto driver = drive(seed);
    ASSERT_EQ(driver->Wait(), 0) << driver->errors();
    EXPECT_EQ((*Json::Parse(driver->output()))["state"], "Build") << seed;
  }
}

}  // namespace
}  // namespace Zorvane
