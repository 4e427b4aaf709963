/*
 * Keeps a maker for each path and the asset it made, along with a list of waiting requests. Direct
 * loads and served requests both go through LoadAny, which calls the maker when no asset is held
 * yet.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/errors.h"

namespace Engine::Resources {
namespace {

struct Entry {
  std::function<std::any()> make;
  std::any asset;
};

std::map<std::string, Entry, std::less<>> saEntries;
std::vector<std::shared_ptr<Request>> saRequests;

}  // namespace

void Register(std::string path, std::function<std::any()> make) {
  // Registering a path again also drops the asset made before.
  saEntries[std::move(path)] = {std::move(make), {}};
}

const std::any& LoadAny(std::string_view path) {
  static const std::any sNothing;
  const auto found = saEntries.find(path);
  if (found == saEntries.end()) return sNothing;
  Entry& entry = found->second;
  // If the maker throws, the asset stays empty and the next load tries again.
  if (!entry.asset.has_value()) entry.asset = entry.make();
  return entry.asset;
}

std::shared_ptr<const Request> LoadAsync(std::string path, int priority) {
  return saRequests.emplace_back(std::make_shared<Request>(Request{std::move(path), priority}));
}

void ServeNextRequest() {
  // A count of 1 means that only this list still holds the request.
  std::erase_if(saRequests, [](const auto& request) { return request.use_count() == 1; });
  if (saRequests.empty()) return;
  // Among equals max_element gives the first, which is the oldest.
  const auto next = std::ranges::max_element(saRequests, {}, &Request::priority);
  const std::shared_ptr<Request> request = *next;
  saRequests.erase(next);
  Guarded([&] { LoadAny(request->path); });
  request->isDone = true;
}

}  // namespace Engine::Resources
