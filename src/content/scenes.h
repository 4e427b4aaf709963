// The way into the game.
#pragma once

namespace Zorvane::Content {

// Registers the scenes, and asks for the first one of the edition that the device calls for.
void StartGame();

}  // namespace Zorvane::Content
