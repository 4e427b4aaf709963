#include "engine/host/desktop.h"

#include <SDL.h>

#include <csignal>
#include <memory>
#include <utility>

#include "engine/core/log.h"

namespace Engine::Desktop {
namespace {

volatile std::sig_atomic_t sbSignalled = 0;

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

}  // namespace

void CatchEndSignals() {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { sbSignalled = 1; });
}

bool endWasSignalled() { return sbSignalled != 0; }

std::string DefaultDataFolder() {
  const SdlOwned<char> path{SDL_GetPrefPath("", "zorvane"), &SDL_free};
  return path ? path.get() : "";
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

void OpenUrl(std::string_view url) {
  if (SDL_OpenURL(std::string(url).c_str()) != 0) Log::Notice("cannot open {}: {}", url, SDL_GetError());
}

}  // namespace Engine::Desktop
