// Deep blue-black, with a glow of "_Tint" straight ahead and a faint slanting band. It is laid out by the width
// of the view, so it looks the same at any zoom.
#pragma property _Tint 0.5 0.5 0.5 0.5
#include "SkyPass.glsl"

uniform vec4 _Tint;

#ifdef FRAGMENT
void main() {
  float halfView = 0.5 * uViewport.z * sqrt(uViewport.x * uViewport.y);
  vec3 place = (normalize(vDirection) - vec3(0.0, 0.0, 1.0)) / halfView;
  float squared = dot(place, place);
  float slant = place.y - 0.45 * place.x;

  float glow = 1.0 / (1.0 + 2.2 * squared);
  float band = 1.0 / (1.0 + 5.0 * slant * slant);
  vec3 color = vec3(0.012, 0.022, 0.058) + vec3(0.012, 0.018, 0.05) * band +
               (vec3(0.0, 0.02, 0.07) + _Tint.rgb * vec3(0.19, 0.16, 0.17)) * glow;
  // Dither, or so dark a gradient shows bands.
  float grain = fract(dot(gl_FragCoord.xy, vec2(0.754877, 0.56984)));
  fragColor = vec4(color + (grain - 0.5) / 255.0, 1.0);
}
#endif
