// The light around the nucleus, drawn beneath it.
#define ON_MESH
#include "Puff.glsl"
#pragma queue 2450
