// A round badge with a minus sign, or with a plus sign when "_Plus" is 1. It is never too small to read.
#pragma blend alpha
#pragma depth off
#pragma cull off
#pragma queue 3001
#pragma property _Plus 0
#include "Billboard.glsl"

#ifdef VERTEX
void main() {
  vCorner = corner() * 1.1;
  vColor = _Color;
  // Upright in the world, however the screen is turned.
  vec3 toEye = normalize(uEye.xyz - centre());
  vec3 right = normalize(cross(toEye, vec3(0.0, 1.0, 0.0)));
  float size = max(1.1 * radius(), pixelAt(centre()) * min(uViewport.x, uViewport.y) / 42.0);
  gl_Position = toClip(centre() + size * (right * vCorner.x + cross(right, toEye) * vCorner.y));
}
#else
uniform float _Plus;

float bar(vec2 at) { return length(vec2(max(abs(at.x) - 0.42, 0.0), at.y)) - 0.125; }

void main() {
  float fromCentre = length(vCorner);
  float pixel = fwidth(vCorner.x) + fwidth(vCorner.y);
  float toSign = min(bar(vCorner), _Plus > 0.5 ? bar(vCorner.yx) : 1.0);
  float white = clamp(0.5 - min(toSign, 0.89 - fromCentre) / (0.7 * pixel), 0.0, 1.0);
  fragColor = vec4(mix(vColor.rgb, vec3(1.0), white), clamp(0.5 + (1.0 - fromCentre) / pixel, 0.0, 1.0));
}
#endif
