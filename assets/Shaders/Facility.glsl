// A building of the campus. "_EmissionColor" floodlights it; "_RimColor" outlines it and, where aUv.y is 1,
// colours the edge of its plot, the more brightly the purer it is.
#pragma property _EmissionColor 0.5 0.9 0.9 1
#pragma property _RimColor 0.77 0.71 0.77 1
#include "Unfolding.glsl"

#ifdef VERTEX
void reshape(inout vec3 position, inout vec3 color, vec3 normal) {
  float alert = 1.0 - _RimColor.b;
  float grazing = 1.0 - abs(dot(normal, normalize(uEye.xyz - worldPosition())));
  vec3 flooded = color * (0.72 + 0.3 * _EmissionColor.rgb + 0.22 * alert) + 0.08 * alert * _EmissionColor.rgb;
  color = mix(flooded + _RimColor.rgb * 0.16 * grazing * grazing * grazing, color, aUv.x);
  color = mix(color, mix(_RimColor.rgb, vec3(0.6, 0.8, 1.0), 0.35) * (0.4 + 0.6 * alert), aUv.y);
  unfold(position, color);
}
#endif
