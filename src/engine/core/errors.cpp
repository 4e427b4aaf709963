#include "engine/core/errors.h"

#include "engine/core/log.h"

namespace Engine::Errors {
namespace {
int siCount = 0;
std::string ssLastMessage;
}  // namespace

void Report(const std::exception& error) {
  ++siCount;
  // A step that fails every frame would otherwise flood the terminal.
  if (ssLastMessage == error.what()) return;
  ssLastMessage = error.what();
  Log::Notice("error: {}", ssLastMessage);
}

int count() { return siCount; }
const std::string& lastMessage() { return ssLastMessage; }

void BeginRun() {
  siCount = 0;
  ssLastMessage.clear();
}

}  // namespace Engine::Errors
