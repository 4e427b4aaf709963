// Gives the Text on its object the words for a key, once the scene's language is there to ask.
#pragma once

#include "engine/core.h"
#include "engine/ui/text.h"
#include "game/ui/localised.h"

namespace Zorvane {

class LocalisedLabel : public Component {
 public:
  explicit LocalisedLabel(std::string key) : msKey(std::move(key)) {}

  void OnStart() override { sceneObject().Require<Text>().setText(Localised(msKey)); }

 private:
  std::string msKey;
};

}  // namespace Zorvane
