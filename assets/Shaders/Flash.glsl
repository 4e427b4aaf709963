// The star of light at a decay; "_Value" is its brightness.
#pragma blend add
#pragma depth off
#pragma cull off
#pragma property _Value 1
#define ON_MESH
#include "Billboard.glsl"

uniform float _Value;

#ifdef VERTEX
void main() { spread(1.0); }
#else
void main() {
  float squared = dot(vCorner, vCorner);
  float window = max(1.0 - squared, 0.0);
  float rays = 0.5 / (1.0 + 260.0 * abs(vCorner.x * vCorner.y));
  float light = window * window * (1.3 / (1.0 + 22.0 * squared) + rays) * _Value;
  fragColor = vec4(vColor.rgb * light, vColor.a);
}
#endif
