// A list of listeners, and the token that ends a subscription.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

using Action = std::function<void()>;

// The listener is called for as long as this token lives.
using Subscription = std::shared_ptr<void>;

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // Listens for as long as the event lives. An empty listener is skipped.
  void Add(Listener listener) {
    if (listener) maOwned.push_back(Subscribe(std::move(listener)));
  }
  [[nodiscard]] Subscription Subscribe(Listener listener) {
    if (miDepth == 0) std::erase_if(maListeners, [](const auto& entry) { return entry.expired(); });
    auto token = std::make_shared<Listener>(std::move(listener));
    maListeners.push_back(token);
    return token;
  }
  // Drops the listeners given to Add.
  void Clear() { maOwned.clear(); }

  // Calls the listeners in order. One that joins meanwhile waits for the next time.
  void Invoke(Args... args) {
    struct Depth {
      int& value;
      ~Depth() { --value; }
    } const depth{++miDepth};
    for (size_t i = 0, count = maListeners.size(); i < count; ++i) {
      if (const auto listener = maListeners[i].lock()) (*listener)(args...);
    }
  }

 private:
  std::vector<std::weak_ptr<Listener>> maListeners;
  std::vector<Subscription> maOwned;
  int miDepth = 0;
};

}  // namespace Engine
