/*
 * Finds the asset folder and resolves relative paths inside it. The folder is searched for on
 * first need and then remembered, and lookups, reads and cache keys all go through that one
 * remembered path.
 */
#include "engine/resources/asset_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/errors.h"

namespace Engine::AssetFolder {
namespace {

namespace fs = std::filesystem;

std::string ssPath;

std::string search() {
  std::error_code ignored;
  // On Linux this link leads to the running program, so the result does not depend on the working
  // directory.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  const fs::path installed = programFolder / ZORVANE_ASSETS_FROM_INSTALLED_PROGRAM;
  for (const fs::path& folder : {installed, programFolder / ZORVANE_ASSETS_FROM_BUILT_PROGRAM}) {
    if (fs::is_directory(folder / "Shaders", ignored)) return folder.lexically_normal();
  }
  throw FatalError("the asset folder is missing: expected it at " + installed.lexically_normal().string());
}

}  // namespace

const std::string& path() {
  if (ssPath.empty()) ssPath = search();
  return ssPath;
}

void setPath(std::string path) { ssPath = std::move(path); }

std::string CacheKey(std::string_view relative) { return (fs::path(path()) / relative).string(); }

std::optional<std::string> Locate(std::string_view relative) {
  const fs::path inside{relative};
  // Joining an absolute path would replace the folder altogether. Any ".." component is refused,
  // even in "a/../b", which would stay inside.
  if (inside.is_absolute() || std::ranges::find(inside, "..") != inside.end()) return std::nullopt;
  const fs::path file = path() / inside;
  std::error_code ignored;
  if (!fs::is_regular_file(file, ignored)) return std::nullopt;
  return file.string();
}

std::optional<std::string> Read(std::string_view relative) {
  const auto file = Locate(relative);
  if (!file) return std::nullopt;
  const std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream contents;
  // For an empty file this sets the fail bit of contents, but str() still gives an empty text, so
  // the file does not count as missing.
  contents << in.rdbuf();
  return std::move(contents).str();
}

}  // namespace Engine::AssetFolder
