// What the headset scenes share: the pointer's looks and the scene fader in all three, and the interface
// manager in the launch room and the game scene, the two that show popups.
#pragma once

#include "game/headset/headset_pointer.h"
#include "game/ui/ui_manager_vr.h"

namespace Zorvane::Content {

// Gives it its controller models, ray and hit spot, and its object the narration's audio source.
void EquipPointer(HeadsetPointer& pointer);

// The scene starts black and fades in.
void AddSceneFader();

// A manager with the popup template and two canvases straight ahead of the eye, which looks along +z. Popups
// are drawn over everything; keep whatever else can be pointed at farther away than they are. The templates
// of the screens are the caller's to set. Add it before anything that shows a popup as it starts.
UIManagerVR& AddHeadsetInterface(Vec3 eyePosition, float popupDistance = 12, float mainDistance = 20);

}  // namespace Zorvane::Content
