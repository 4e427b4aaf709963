// The shaders that the game reads at launch are all that it has.

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "content/scenes.h"
#include "engine/render/shader.h"
#include "engine/resources/asset_folder.h"

namespace Zorvane {
namespace {

namespace fs = std::filesystem;
namespace AssetFolder = Engine::AssetFolder;
using Engine::Shader;

TEST(Shaders, EveryFileIsReadAtLaunchSoThatADamagedOneIsFoundThere) {
  std::set<std::string> read;
  for (const std::string_view name : Content::Shaders()) {
    const std::vector<std::string>& files = Shader::Require(name).files;
    read.insert(files.begin(), files.end());
  }
  // The engine's own: the copy of a picture into a headset's eye, and the editor's lines. Textured is the
  // library's, for materials loaded by path, which the game does not use.
  std::set<std::string> unread;
  const fs::path folder = fs::path(AssetFolder::path()) / "Shaders";
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string file = fs::relative(entry.path(), folder).string();
    if (entry.is_regular_file() && !read.contains(file)) unread.insert(file);
  }
  EXPECT_THAT(unread, testing::ElementsAre("CopyPicture.glsl", "DebugLine.glsl", "Textured.glsl"));
}

}  // namespace
}  // namespace Zorvane
