// The electron that the headset player holds.
#define ON_MESH
#include "Electron.glsl"
