// The proton or neutron that the headset player holds.
#define ON_MESH
#include "LooseNucleon.glsl"
