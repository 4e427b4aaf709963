// One see-through colour over whatever is behind it.
#include "FlatColor.glsl"
#pragma blend alpha
#pragma depth test
#pragma cull off
