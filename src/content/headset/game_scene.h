// The headset edition's game scene: the atom ahead in the streaming cloud, its card to the left, and the wall
// of elements behind it.
#pragma once

namespace Zorvane::Content {

void BuildHeadsetGameScene();

}  // namespace Zorvane::Content
