#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace Testing {

using namespace Engine;

TempFolder::TempFolder(const std::string& parent)
    : msPath((parent.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(parent)) /
             "zorvane-test-XXXXXX") {
  if (!mkdtemp(msPath.data())) throw Error("cannot make " + msPath);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(msPath, ignored);
}

LogCapture::LogCapture() : mbWasEnabled(Log::enabled()) {
  Log::setEnabled(true);
  Log::setSink([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
}

LogCapture::~LogCapture() {
  Log::setSink({});
  Log::setEnabled(mbWasEnabled);
}

int LogCapture::Count(std::string_view text) const {
  return int(std::ranges::count_if(lines, [&](auto& line) { return line.find(text) != std::string::npos; }));
}

TestEngine::TestEngine(HardwareKind kind, RunOptions::Sound sound)
    : device(SimulatedHardware{kind}), runtime(device, {dataFolder.path(), 1, sound}) {}

TestEngine::~TestEngine() { EXPECT_EQ(Errors::count(), expectedErrors) << Errors::lastMessage(); }

void TestEngine::Step(int frames) {
  for (int i = 0; i < frames; ++i) runtime.RunFrame();
}

void TestEngine::RunFor(float realSeconds) { Step(int(std::lround(realSeconds / device.frameSeconds))); }

}  // namespace Testing
