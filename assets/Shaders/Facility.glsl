// A building of the campus. "_EmissionColor" floodlights it; "_RimColor" outlines it and, where aUv.y is 1,
// colours the edge of its plot, the more brightly the purer it is.
#pragma property _EmissionColor 0.5 0.9 0.9 1
#pragma property _RimColor 0.77 0.71 0.77 1
#include "Unfolding.glsl"

#ifdef VERTEX
void reshape(inout vec3 position, inout vec3 color, vec3 normal) {
  float alert = 1.0 - _RimColor.b;
  float grazing = 1.0 - abs(dot(normal, normalize(uEye.xyz - worldPosition())));
  vec3 flooded = color * (0.72 + 0.3 * _EmissionColor.rgb) + vec3(0.3, 0.24, 0.0) * _EmissionColor.rgb * (1.0 - _EmissionColor.b) * alert;
  color = mix(flooded + _RimColor.rgb * 0.16 * grazing * grazing * grazing, color, aUv.x);
  color = mix(color, _RimColor.rgb * (0.35 + 0.65 * alert), aUv.y);
  unfold(position, color);
}
#endif
