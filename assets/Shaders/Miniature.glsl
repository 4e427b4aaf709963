// The grounds of the launch room's campus.
#include "Unfolding.glsl"

#ifdef VERTEX
void reshape(inout vec3 position, inout vec3 color, vec3 normal) { unfold(position, color); }
#endif
