// The headset's achievement service, kept locally beside the player's progress. A request is carried out
// at once; its reply waits until DeliverReplies is called.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Achievements {

struct Update {
  std::string name;
  bool justUnlocked = false;  // By this request.
};

struct Progress {
  std::string name;
  bool isUnlocked = false;
  std::string unlockTime;  // As "2030-01-31 16:05:09 UTC".
};

// Empty for an error: the service was not initialised, or the name was empty.
template <class Data>
using Reply = std::optional<Data>;
template <class Data>
using Handler = std::function<void(const Reply<Data>&)>;

// Each application identifier has achievements of its own.
void Initialise(std::string_view applicationId = "");
bool isInitialised();

// Any name is accepted. The handler may be empty.
void Unlock(std::string_view name, Handler<Update> onReply = {});
// Lists, by name, the achievements that the service has been told of.
void GetAllProgress(Handler<std::vector<Progress>> onReply);

// In the order of the requests. A request made by a handler is answered next time.
void DeliverReplies();

// For the frame loop. Replies still waiting are dropped.
void Close();

}  // namespace Engine::Achievements
