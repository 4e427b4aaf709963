// zorvane-drive: plays the game by commands from standard input, and answers each with one line of JSON.
// docs/driver.md lists the commands.

#include <poll.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <iostream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core.h"
#include "engine/host/desktop.h"
#include "engine/storage/store.h"
#include "player/player.h"

namespace {

using namespace Zorvane;
using Answer = nlohmann::ordered_json;

// The words after a command. Each command reads them all before it does anything.
class Arguments {
 public:
  // The stream comes with its reading position: obey has already taken the command's name from it,
  // so the first read here gives the word after the name.
  explicit Arguments(std::istringstream words) : mWords(std::move(words)) {}

  // The word gets a stream of its own, so that eof tells whether all of it was used: "12x" stops
  // at the x and "3.5" read as an int stops at the point, and both are refused. A missing word is
  // an empty string, from which nothing can be read, so it ends in the same error. Both limits are
  // allowed values.
  template <class Number>
  Number Next(const char* what, Number least, Number most) {
    std::string word;
    mWords >> word;
    std::istringstream digits(word);
    Number value{};
    if (!(digits >> value) || !digits.eof() || value < least || value > most) {
      throw ArgumentError(fmt::format("expected {} from {} to {}", what, least, most));
    }
    return value;
  }
  Vec2 Pair(const char* what) {
    constexpr float kfLimit = 1e5f;
    const float first = Next(what, -kfLimit, kfLimit);
    return {first, Next(what, -kfLimit, kfLimit)};
  }
  // Names and files may have spaces in them.
  std::string Rest(const char* what) {
    // With nothing but spaces left, getline fails and the command is refused. Otherwise the first
    // character is not a space, so the trimming below finds an end: "Nucleus \r" gives "Nucleus".
    std::string rest;
    if (!std::getline(mWords >> std::ws, rest)) throw ArgumentError(fmt::format("expected {}", what));
    return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
  }
  // Skips white space but takes no word, so Next can still follow. Once the end is reached it
  // stays true however often it is asked.
  bool atEnd() { return (mWords >> std::ws).eof(); }
  void End() {
    if (!atEnd()) throw ArgumentError("too many arguments");
  }

 private:
  std::istringstream mWords;
};

// The game's own values come from a single status, taken before the answer is built. The size has
// two plain numbers in its braces, which JSON reads as an array, not as a key with its value.
Answer state(Player& player) {
  const Player::Status status = player.status();
  return {{"scene", status.scene},
          {"state", ToString(status.state)},
          {"popup", status.popup},
          {"tutorial", status.tutorial},
          {"protons", status.atom.protons()},
          {"neutrons", status.atom.neutrons()},
          {"electrons", status.atom.electrons()},
          {"decaying", status.decaying},
          {"holding", status.holding},
          {"found", status.found},
          {"timeScale", status.timeScale},
          {"objects", status.objects},
          {"errors", status.errors},
          {"sounds", Engine::Audio::playingPaths()},
          {"size", {int(player.size().x), int(player.size().y)}}};
}

// The place given is the middle of the whole text, even when part of it is cut off, so for a
// clipped text it may lie outside the picture.
Answer texts(Player& player) {
  // Starting from an array makes an empty list answer [] and not null.
  Answer list = Answer::array();
  for (const auto& [text, area, clipped] : player.Texts()) {
    list.push_back({{"text", text},
                    {"x", area.center().x},
                    {"y", area.center().y},
                    {"width", area.width()},
                    {"height", area.height()},
                    {"clipped", clipped}});
  }
  return {{"texts", list}};
}

Answer particles(Player& player) {
  Answer list = Answer::array();
  for (const auto& [kind, pixel] : player.Particles()) {
    list.push_back({{"kind", ToString(kind)}, {"x", pixel.x}, {"y", pixel.y}});
  }
  return {{"particles", list}};
}

// Zero frames are allowed: that sets the frame rate and reports the state. After the player has
// quit, the frames still due are dropped and the state is answered all the same.
Answer step(Player& player, Arguments& arguments) {
  const int frames = arguments.Next("a number of frames", 0, 100'000'000);
  // The rate is not remembered from one step to the next. "step 30 120" plays a quarter of a
  // second, and a plain "step 30" after it plays half a second at 60 again.
  const float hertz = arguments.atEnd() ? 60 : arguments.Next("a frame rate", 0.01f, 10'000.0f);
  arguments.End();
  player.setFrameRate(hertz);
  for (int frame = 0; frame < frames && !player.hasEnded(); ++frame) {
    // Frames come here far faster than a disk syncs, so the game waits for the disk before each of them, as
    // if it were fast: the same script then plays the same game on any disk.
    while (!Engine::Store::HasSettled(Engine::Store::Mark()) && !Engine::Desktop::endWasSignalled()) {
      std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    player.Step();
  }
  return state(player);
}

// No frame runs here. The pointer is moved on the device and the answer is an empty object, so a
// script has to step before the game can go on with it.
Answer move(Player& player, Arguments& arguments) {
  const Vec2 pixel = arguments.Pair("a pixel");
  arguments.End();
  player.Move(pixel);
  return Answer::object();
}

Answer look(Player& player, Arguments& arguments) {
  const Vec2 degrees = arguments.Pair("an angle");
  arguments.End();
  player.Look(degrees.x, degrees.y);
  return Answer::object();
}

Answer turn(Player& player, Arguments& arguments) {
  const std::string way = arguments.Rest("portrait or landscape");
  // The whole rest of the line must match, so "portrait now" fails here and no call to End is
  // needed. Asking for the way the picture already lies changes nothing.
  if (way != "portrait" && way != "landscape") throw ArgumentError("expected portrait or landscape");
  player.Turn(way == "portrait");
  return Answer::object();
}

Answer find(Player& player, Arguments& arguments) {
  const std::string name = arguments.Rest("a name");
  const auto pixel = player.Find(name);
  // An object that is missing and one that is behind the player both come back from Find as
  // nothing, so they share this error.
  if (!pixel) throw ArgumentError("no active object ahead is named " + name);
  return {{"x", pixel->x}, {"y", pixel->y}};
}

Answer shot(Player& player, Arguments& arguments) {
  const std::string file = arguments.Rest("a file");
  // Photograph redraws, so it comes before the counts are read from the draw list.
  player.Photograph().WritePng(file);
  const DrawList& list = player.runtime.drawList();
  return {{"drawCalls", list.drawCallCount()}, {"triangles", list.triangleCount()}};
}

using Command = std::function<Answer(Player&, Arguments&)>;

// Makes a command of a function that takes no arguments. The check for leftover words comes first,
// so "state now" is refused without asking the game.
Command query(Answer (*answer)(Player&)) {
  return [answer](Player& player, Arguments& arguments) {
    arguments.End();
    return answer(player);
  };
}

// Does the same for input without arguments: "press 3" is refused before anything is pressed. The
// empty object tells the script that the command was carried out.
Command button(void (Player::*action)()) {
  return [action](Player& player, Arguments& arguments) {
    arguments.End();
    (player.*action)();
    return Answer::object();
  };
}

// The try covers the whole function, so a bad name, a bad argument and an error in the command
// itself all become an answer, and the next line is still read.
Answer obey(Player& player, const std::string& line) try {
  static const std::map<std::string, Command> kaCommands{{"step", step},
                                                         {"move", move},
                                                         {"press", button(&Player::Press)},
                                                         {"release", button(&Player::Release)},
                                                         {"back", button(&Player::Back)},
                                                         {"look", look},
                                                         {"turn", turn},
                                                         {"state", query(state)},
                                                         {"texts", query(texts)},
                                                         {"find", find},
                                                         {"particles", query(particles)},
                                                         {"shot", shot}};
  std::istringstream words(line);
  std::string name;
  // On a blank line the name stays empty and matches no command, so that line too gets its one
  // answer, an error.
  words >> name;
  const auto command = kaCommands.find(name);
  if (command == kaCommands.end()) throw ArgumentError("unknown command: " + name);
  Arguments arguments(std::move(words));
  return command->second(player, arguments);
} catch (const FatalError&) {
  // Handlers are tried in order, so this one stands first. The error leaves obey and with it the
  // reading loop in main, instead of turning into an answer.
  throw;
} catch (const Error& error) {
  return {{"error", error.what()}};
}

// A whole number in decimal. The option's own reading would turn a negative seed round to a huge one, one too
// large into the largest, and an empty one into 0; a leading 0 would make it octal.
CLI::Validator SeedInRange() {
  return {[](std::string& text) -> std::string {
            uint64_t seed = 0;
            const char* end = text.data() + text.size();
            // For an unsigned type from_chars takes neither a sign nor leading spaces, so "-1"
            // fails at once. "12a" stops before its end, and 18446744073709551616 is reported as
            // out of range.
            const auto [stop, error] = std::from_chars(text.data(), end, seed);
            if (text.empty() || error != std::errc() || stop != end) {
              return fmt::format("Value {} not in range 0 to {}", text.empty() ? "\"\"" : text,
                                 std::numeric_limits<uint64_t>::max());
            }
            // The option reads the text again after this check, so the text is rewritten in plain
            // decimal: "010" becomes "10". The empty string returned next means that the value is
            // accepted.
            text = std::to_string(seed);
            return {};
          },
          "", "SeedInRange"};
}

// The next line of standard input, the last one with or without its newline; nothing once the input ends or
// a signal asks the program to end, whichever comes first.
class Lines {
 public:
  std::optional<std::string> Next() {
    while (!Engine::Desktop::endWasSignalled()) {
      // One read may bring several lines, so the buffer is searched before waiting. If "press" and
      // "step" arrive together, the second call finds "step" here; polling first could wait
      // forever for input that has already come.
      if (const size_t end = mBuffer.find('\n'); end != std::string::npos) {
        std::string line = mBuffer.substr(0, end);
        mBuffer.erase(0, end + 1);
        return line;
      }
      // A last line without a newline is handed out once: the exchange empties the buffer, so the
      // next call returns nothing.
      if (mbAtEnd) return mBuffer.empty() ? std::nullopt : std::optional(std::exchange(mBuffer, {}));
      pollfd waiting[]{{STDIN_FILENO, POLLIN, 0}, {Engine::Desktop::endSignalFile(), POLLIN, 0}};
      // An interrupted poll leaves revents at zero, so it falls through to the continue below and
      // the loop looks for the signal again.
      if (poll(waiting, 2, -1) < 0 && errno != EINTR) return std::nullopt;
      // A pipe closed at the other end may report POLLHUP without POLLIN. It must still be read,
      // to get the 0 that marks the end; otherwise this loop would spin.
      if (!(waiting[0].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char chunk[4096];
      const ssize_t count = read(STDIN_FILENO, chunk, sizeof chunk);
      if (count < 0 && errno == EINTR) continue;
      mbAtEnd = count <= 0;
      if (count > 0) mBuffer.append(chunk, size_t(count));
    }
    return std::nullopt;
  }

 private:
  std::string mBuffer;
  bool mbAtEnd = false;
};

}  // namespace

int main(int argc, char** argv) try {
  std::string device;
  std::vector<int> size;
  RunOptions run{.dataFolder = {}, .seed = 1};
  CLI::App options{"Plays Zorvane by commands from standard input.", "zorvane-drive"};
  options.add_option("--device", device)
      ->required()
      ->check(CLI::IsMember({"phone", "tablet", "headset", "headset-go", "headset-gaze"}));
  options.add_option("--data-dir", run.dataFolder, "Where progress is kept")->required();
  options.add_option("--seed", run.seed)->check(SeedInRange());
  // "800x600" is split at the x into two numbers, each checked against the range. Without the
  // option the vector stays empty, and no size is passed on to the hardware.
  options.add_option("--size", size, "WxH, in pixels")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(1, 8192));
  try {
    options.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Asking for help arrives as an exception too; it is printed and gives exit code 0. Other
    // mistakes in the options go on to the handler at the end, which returns 1.
    return options.exit(request);
  }

  // Ended by a signal, it closes the store as the game does. An answer or a line of the log that nobody is
  // left to read is dropped.
  Engine::Desktop::CatchEndSignals();
  std::signal(SIGPIPE, SIG_IGN);
  const auto pixels = size.empty() ? std::nullopt : std::optional(glm::ivec2{size[0], size[1]});
  // HardwareKindNamed has to know each name that --device accepts, or value() throws. The
  // constructor runs the first frame, so a first "state" already describes a started game.
  Player player(SimulatedHardware{HardwareKindNamed(device).value(), pixels}, run);
  Lines input;
  while (const std::optional<std::string> line = input.Next()) {
    // The flush lets a script at the other end of a pipe read each answer before it sends the next
    // command. Without the replace handler, dump would throw on text that is not valid UTF-8.
    std::cout << obey(player, *line).dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
  }
  return 0;
} catch (const std::exception& error) {
  Log::Notice("{}", error.what());
  return 1;
}
