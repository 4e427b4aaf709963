// An electron: a white-hot point in a glow of "_Color".
#pragma blend add
#pragma depth test
#pragma cull off
#include "Billboard.glsl"

#ifdef VERTEX
#ifndef LEAST_RADIUS
#define LEAST_RADIUS 0.0
#endif

void main() { spread(1.0, LEAST_RADIUS); }
#else
void main() {
  float squared = dot(vCorner, vCorner);
  float window = max(1.0 - squared, 0.0);
  float glow = 1.5 * window * window / (1.0 + 16.0 * squared);
  float core = 1.0 - smoothstep(0.008, 0.05, squared);
  // A fading core turns blue, not grey like a neutron.
  vec3 heat = mix(vColor.rgb * vColor.rgb, vec3(0.9), vColor.a * vColor.a * vColor.a);
  fragColor = vec4(vColor.rgb * glow + heat * core, vColor.a);
}
#endif
