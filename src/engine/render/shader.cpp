/*
 * Loads shaders by name and keeps them for later calls. A new one is parsed from Common.glsl and
 * then its own file: directives set its state, properties and queue or pull in other files, and
 * the remaining lines become its source. The finished shader moves into a map that owns it, and a
 * second list points to it in order of loading.
 */
#include "engine/render/shader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/resources/asset_folder.h"

namespace Engine {
namespace {

class Parser {
 public:
  explicit Parser(Shader& shader) : mShader(shader) {}

  void Include(const std::string& file) {
    const auto text = AssetFolder::Read("Shaders/" + file);
    if (!text) throw FatalError("the shader file " + file + " is missing");
    // The file is listed before its lines are read, so files that include each other do not
    // recurse without end, and each one enters the source once.
    if (std::ranges::find(mShader.files, file) != mShader.files.end()) return;
    const int number = int(mShader.files.size());
    mShader.files.push_back(file);
    std::istringstream lines(*text);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) read(line, {number, ++lineNumber});
  }

  // To be asked after the last Include, as any line may still change the blending or name a queue.
  // A named queue wins over the one that follows from the blending.
  int queue() const {
    return miQueue.value_or(mShader.state.blend == RenderState::Blend::Off ? Queue::Opaque : Queue::Blended);
  }

 private:
  void read(const std::string& line, Shader::Place place) {
    std::istringstream words(line);
    // Numbers are read with a decimal point whatever the global locale is.
    words.imbue(std::locale::classic());
    std::string directive, word;
    words >> directive >> word;
    // Cuts off the first and last character, so "Other.glsl" loses its quotes. The included lines
    // land where the directive stood.
    if (directive == "#include" && word.size() > 2) return Include(word.substr(1, word.size() - 2));
    if (directive == "#pragma") return readPragma(word, words);
    mShader.source += line + '\n';
    // Lines taken out above leave no trace in the source, so its line numbers drift from the
    // file's. One place for each source line keeps the two matched.
    mShader.origins.push_back(place);
  }

  void readPragma(const std::string& kind, std::istream& words) {
    RenderState& state = mShader.state;
    if (kind == "blend") {
      // The words must stand in the order of the enumerators, as choice() answers with a position:
      // "premultiplied" gives 2, which is Blend::Premultiplied. Depth and cull work the same way.
      state.blend = RenderState::Blend(choice(words, {"off", "alpha", "premultiplied", "add"}));
    } else if (kind == "depth") {
      state.depth = RenderState::Depth(choice(words, {"write", "test", "off"}));
    } else if (kind == "cull") {
      state.cull = RenderState::Cull(choice(words, {"back", "front", "off"}));
    } else if (kind == "queue") {
      words >> miQueue.emplace();
    } else if (kind == "property") {
      Shader::Property& property = mShader.properties.emplace_back();
      // Where the line ends early, the remaining components keep their initial values.
      words >> property.name >> property.value.x >> property.value.y >> property.value.z >> property.value.w;
    } else {
      fail(kind);
    }
  }

  int choice(std::istream& words, std::initializer_list<std::string_view> options) const {
    std::string word;
    // If the word is missing, it stays empty, matches no option and fails like an unknown one.
    words >> word;
    const auto* found = std::ranges::find(options, word);
    if (found == options.end()) fail(word);
    return int(found - options.begin());
  }

  [[noreturn]] void fail(const std::string& word) const {
    throw FatalError("the shader " + mShader.name + " has a #pragma with the unknown word \"" + word + "\"");
  }

  Shader& mShader;
  std::optional<int> miQueue;
};

std::vector<const Shader*>& inOrder() {
  static std::vector<const Shader*> saInOrder;
  return saInOrder;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
  static std::map<std::string, Shader, std::less<>> saLoaded;
  if (const auto found = saLoaded.find(name); found != saLoaded.end()) return &found->second;

  const std::string file = std::string(name) + ".glsl";
  // Checked before parsing, since Include throws for a missing file. The null is not remembered,
  // so the next call looks for the file again.
  if (!AssetFolder::Locate("Shaders/" + file)) return nullptr;
  Shader shader;
  shader.index = int(saLoaded.size());
  shader.name = name;
  Parser parser(shader);
  parser.Include("Common.glsl");
  parser.Include(file);
  shader.queue = parser.queue();
  // The nodes of a std::map stay where they are, so these pointers remain valid as more shaders
  // are loaded.
  return inOrder().emplace_back(&saLoaded.emplace(name, std::move(shader)).first->second);
}

std::span<const Shader* const> Shader::Loaded() { return inOrder(); }

const Shader& Shader::Require(std::string_view name) {
  const Shader* shader = Find(name);
  if (!shader) throw FatalError("the shader " + std::string(name) + " is missing");
  return *shader;
}

}  // namespace Engine
