// What every scene needs before anything else: the language, the preferences and the palette.
#pragma once

namespace Zorvane::Content {

// In the headset edition, its start-up manager too.
void AddServices();

}  // namespace Zorvane::Content
