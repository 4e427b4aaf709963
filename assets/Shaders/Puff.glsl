// A soft ball of light. Far ones are dim.
#pragma blend add
#pragma depth test
#pragma cull off
#include "Billboard.glsl"

#ifdef VERTEX
void main() {
  spread(1.0);
  vColor.a *= min(130.0 / distance(centre(), uEye.xyz), 1.0);
}
#else
void main() {
  float squared = dot(vCorner, vCorner);
  float window = max(1.0 - squared, 0.0);
  fragColor = vec4(vColor.rgb, vColor.a * window * window / (1.0 + 7.0 * squared));
}
#endif
