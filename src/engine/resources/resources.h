// Templates, materials and icons by path. Content registers how each is made; it is made when it is first
// loaded, and then kept.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine::Resources {

// A load that is done in a later frame.
struct Request {
  std::string path;
  int priority = 0;
  bool isDone = false;
};

void Register(std::string path, std::function<std::any()> make);

// Holds nothing for an unknown path.
const std::any& LoadAny(std::string_view path);
// An empty T if the path is unknown or names another kind of thing.
template <class T>
T Load(std::string_view path) {
  const T* asset = std::any_cast<T>(&LoadAny(path));
  return asset ? *asset : T{};
}

// One request is served each frame: the one of highest priority, and of those the oldest. Once it is done,
// Load has no work left to do. A request that nobody holds any more is dropped.
std::shared_ptr<const Request> LoadAsync(std::string path, int priority);

// For the frame loop.
void ServeNextRequest();

}  // namespace Engine::Resources
