#include "engine/host/desktop.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>
#include <utility>

#include "engine/core/log.h"

namespace Engine::Desktop {
namespace {

volatile std::sig_atomic_t sbSignalled = 0;
int saEndPipe[2] = {-1, -1};

void noteEnd(int) {
  const int error = errno;
  sbSignalled = 1;
  if (saEndPipe[1] >= 0) {
    const char byte = 0;
    [[maybe_unused]] const auto ignored = write(saEndPipe[1], &byte, 1);
  }
  errno = error;
}

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

}  // namespace

void CatchEndSignals() {
  if (saEndPipe[0] < 0 && pipe2(saEndPipe, O_CLOEXEC | O_NONBLOCK) != 0) saEndPipe[0] = saEndPipe[1] = -1;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, noteEnd);
}

bool endWasSignalled() { return sbSignalled != 0; }

int endSignalFile() { return saEndPipe[0]; }

// By the XDG rule: $XDG_DATA_HOME if it is an absolute path, otherwise $HOME/.local/share. A relative
// path would follow whatever folder the game was started from.
DataFolder DefaultDataFolder() {
  namespace fs = std::filesystem;
  fs::path base;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
    base = data;
  } else {
    const char* home = std::getenv("HOME");
    if (!home) return {"", "there is no data folder (HOME is not set)"};
    if (!*home) return {"", "there is no data folder (HOME is empty)"};
    if (!fs::path(home).is_absolute()) {
      return {"", fmt::format("there is no data folder (HOME, \"{}\", is not an absolute path)", home)};
    }
    base = fs::path(home) / ".local/share";
  }
  const fs::path folder = base / "zorvane";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error)
    return {"",
            fmt::format("there is no data folder ({} cannot be made: {})", folder.string(), error.message())};
  return {folder.string(), ""};
}

DeviceLanguage Language() {
  using enum DeviceLanguage;
  constexpr std::pair<std::string_view, DeviceLanguage> kaCodes[]{
      {"en", English}, {"fr", French},  {"it", Italian}, {"de", German},    {"es", Spanish}, {"ja", Japanese},
      {"ko", Korean},  {"zh", Chinese}, {"ru", Russian}, {"nb", Norwegian}, {"da", Danish}};
  const SdlOwned<SDL_Locale> locales{SDL_GetPreferredLocales(), &SDL_free};
  if (!locales || !locales->language) return English;
  for (const auto& [code, language] : kaCodes) {
    if (code == locales->language) return language;
  }
  return Unknown;
}

// xdg-open runs as a child of the game, without a shell between them. Whether it could be started is known at
// once; how it fared, when it ends, which may be long after.
void OpenUrl(std::string_view url) {
  std::string program = "xdg-open", address(url);
  char* arguments[]{program.data(), address.data(), nullptr};
  pid_t child = 0;
  // The game drops what nobody reads; xdg-open and what it starts end as programs usually do.
  posix_spawnattr_t setUp{};
  posix_spawnattr_init(&setUp);
  sigset_t defaults{};
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&setUp, &defaults);
  posix_spawnattr_setflags(&setUp, POSIX_SPAWN_SETSIGDEF);
  const int error = posix_spawnp(&child, program.c_str(), nullptr, &setUp, arguments, environ);
  posix_spawnattr_destroy(&setUp);
  if (error) {
    const bool isMissing = error == ENOENT;
    Log::Notice("cannot open {}: {}", url,
                isMissing ? "there is no xdg-open to open web addresses with" : std::strerror(error));
    return;
  }
  // The log is set up before the first frame, and only the real program opens addresses, so the line can be
  // written from here.
  std::thread([child, address] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status)) {
      Log::Notice("cannot open {}: xdg-open was stopped by signal {}", address, WTERMSIG(status));
    } else if (WEXITSTATUS(status) != 0) {
      Log::Notice("cannot open {}: xdg-open ended with status {}", address, WEXITSTATUS(status));
    }
  }).detach();
}

}  // namespace Engine::Desktop
