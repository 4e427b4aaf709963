/*
 * Filters, formats and writes each message, to the sink if one is set and otherwise to standard
 * error.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>

namespace Engine::Log {
namespace {
bool sbEnabled = true;
Sink sSink;
}  // namespace

bool enabled() { return sbEnabled; }
void setEnabled(bool enabled) { sbEnabled = enabled; }
void setSink(Sink sink) { sSink = std::move(sink); }

void Write(Level level, fmt::string_view format, fmt::format_args args) {
  if (!sbEnabled && level != Level::Notice) return;
  const std::string line = fmt::vformat(format, args);
  if (sSink) return sSink(level, line);
  // Indexed by Level, so the order must follow the enum; at() throws on a level beyond it.
  constexpr std::array kaPrefixes{"", "warning: ", "error: ", "zorvane: "};
  std::fprintf(stderr, "%s%s\n", kaPrefixes.at(size_t(level)), line.c_str());
}

}  // namespace Engine::Log
