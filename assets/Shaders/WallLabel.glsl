// The glyphs of the wall's labels: always lighter than their cell, and nearly white on a lit one.
#pragma blend alpha
#pragma depth test
#pragma queue 2550
#include "WallLevel.glsl"

flat varying vec4 vInk;  // The colour; the atlas's range.
varying vec2 vPoint;

#ifdef VERTEX
void main() {
  float level = aColor.a;
  vec3 ink = mix(hueOf(aColor), vec3(1.0), 0.3 + 0.65 * lit(level));
  vec3 faint = vec3(0.2, 0.24, 0.35);
  vInk = vec4(mix(faint, ink, pow(awake(level), 0.75)), aUv1.w);
  vPoint = aUv.xy;
  gl_Position = toClip(aPosition);
}
#else
uniform sampler2D _Atlas;

void main() {
  vec4 slopes = vec4(dFdx(vPoint), dFdy(vPoint));
  float perPixel = max(inversesqrt(0.5 * dot(slopes, slopes)) * vInk.w, 1.0);
  fragColor = vec4(vInk.rgb, clamp(0.5 + (textureLod(_Atlas, vPoint, 0.0).r - 0.5) * perPixel, 0.0, 1.0));
}
#endif
