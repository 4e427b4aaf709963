// A model that lies flat as a blue plan until a wave of light, running out to "_Reach" as "_Unfolded" goes from
// 0 to 1, raises it.
#pragma property _Unfolded 1
#pragma property _Reach 1
#define RESHAPED
#include "Model.glsl"

#ifdef VERTEX
uniform float _Unfolded;
uniform float _Reach;

void unfold(inout vec3 position, inout vec3 color) {
  const float kWave = 4.0;
  float risen = smoothstep(0.0, kWave, _Unfolded * (_Reach + kWave) - length(position.xz));
  vec3 plan = vec3(0.02, 0.05, 0.13) + vec3(0.08, 0.3, 0.55) * max(color.g, color.b);
  color = mix(plan, color, risen) + vec3(0.4, 1.2, 1.7) * risen * (1.0 - risen);
  position.y *= mix(0.06, 1.0, risen);
}
#endif
