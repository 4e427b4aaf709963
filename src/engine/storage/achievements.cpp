/*
 * Records unlocked achievements as keys in the store and queues the replies as closures. Each
 * request does its work and fixes its answer at once, so a waiting reply does not see later
 * changes. Unlock times are only set in the store here; saving them is left to its next commit.
 */
#include "engine/storage/achievements.h"

#include <fmt/chrono.h>

#include <utility>

#include "engine/core/errors.h"
#include "engine/core/event.h"
#include "engine/storage/store.h"

namespace Engine::Achievements {
namespace {

// An achievement's key in the store is this and its name; the value is its unlock time.
std::string ssKeyPrefix;
std::vector<Action> saReplies;

template <class Data>
void queue(Handler<Data> handler, Reply<Data> reply) {
  if (handler)
    saReplies.emplace_back([handler = std::move(handler), reply = std::move(reply)] { handler(reply); });
}

}  // namespace

void Initialise(std::string_view applicationId) {
  // The fixed part keeps the prefix from being empty for any identifier, so it also serves as the
  // sign of being initialised.
  ssKeyPrefix = fmt::format("achievement/{}/", applicationId);
}

bool isInitialised() { return !ssKeyPrefix.empty(); }

void Unlock(std::string_view name, Handler<Update> onReply) {
  if (!isInitialised() || name.empty()) return queue<Update>(std::move(onReply), std::nullopt);
  const std::string key = ssKeyPrefix + std::string(name);
  const bool isNew = !Store::HasKey(key);
  // Written only for a new key, so the time of the first unlock stays.
  if (isNew) Store::SetString(key, fmt::format("{:%F %T} UTC", fmt::gmtime(std::time(nullptr))));
  queue<Update>(std::move(onReply), Update{std::string(name), isNew});
}

void GetAllProgress(Handler<std::vector<Progress>> onReply) {
  Reply<std::vector<Progress>> reply;
  if (isInitialised()) {
    reply.emplace();
    for (const std::string& key : Store::KeysStartingWith(ssKeyPrefix)) {
      // Cutting off the prefix leaves the name: "achievement/7/first" gives "first".
      reply->push_back({key.substr(ssKeyPrefix.size()), true, std::string(Store::GetString(key))});
    }
  }
  queue(std::move(onReply), std::move(reply));
}

void DeliverReplies() {
  // The list is emptied before any handler runs, so a request made by a handler joins a new list
  // and does not disturb this loop.
  for (const Action& reply : std::exchange(saReplies, {})) Guarded(reply);
}

void Close() {
  ssKeyPrefix.clear();
  saReplies.clear();
}

}  // namespace Engine::Achievements
