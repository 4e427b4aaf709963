// The engine log, written to standard error. Messages are fmt formats.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace Engine::Log {

enum class Level { Info, Warning, Error, Notice };
using Sink = std::function<void(Level, std::string_view)>;

bool enabled();
void setEnabled(bool enabled);
// Sends the lines elsewhere; an empty sink restores standard error.
void setSink(Sink sink);
// Formats nothing while the log is off.
void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, format, fmt::make_format_args(args...));
}
// Something the person at the machine must know: shown even while the log is off.
template <class... Args>
void Notice(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Notice, format, fmt::make_format_args(args...));
}

}  // namespace Engine::Log
