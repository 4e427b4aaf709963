// An electron shell as a bubble that shows only at its edge; "_FresnelScale" is how brightly. The mesh is the
// band of that edge, so no pixel is spent on the clear middle: aPosition is a point of the unit circle, and
// aUv.x runs from 0 on the band's inner side to 1 on its outer.
#pragma blend add
#pragma depth test
#pragma cull off
#pragma queue 2900
#pragma property _FresnelScale 1
#define ON_MESH
#include "Billboard.glsl"

uniform float _FresnelScale;

varying float vPixel;  // In band widths, like vCorner.x, which is 0 on the edge and negative inside it.

#ifdef VERTEX
void main() {
  float shell = 2.0 * radius();
  float away = distance(centre(), uEye.xyz);
  // From nearby, a ball's outline is wider than the ball.
  float outline = shell * inversesqrt(max(1.0 - shell * shell / (away * away), 0.25));
  float band = min(0.4 * outline, 0.8 + 0.5 * _FresnelScale);
  vPixel = pixelAt(centre()) / max(band, 1e-3);
  vCorner = vec2(mix(-1.0, 2.0 * vPixel, aUv.x), 0.0);
  // Brightest where the key light strikes it, with a fainter reflection opposite.
  float lit = dot(aPosition.xy, vec2(-0.64, 0.77));
  vColor = vec4(mix(_RimColor.rgb, _Color.rgb, 0.5 + 0.5 * lit), 0.55 + 0.12 * lit + 0.33 * lit * lit);
  vColor.a *= 0.26 + 0.3 * sqrt(_FresnelScale);
  gl_Position = toClip(centre() + facingEye(centre()) * aPosition * (outline + vCorner.x * band));
}
#else
void main() {
  float pixels = vCorner.x / vPixel;
  float inside = clamp(1.0 + vCorner.x, 0.0, 1.0);
  float fresnel = inside * inside * inside * clamp(0.5 - pixels, 0.0, 1.0);
  float line = max(1.0 - abs(pixels) / 1.4, 0.0);
  fragColor = vec4(vColor.rgb, vColor.a * (0.5 * fresnel + 0.7 * line));
}
#endif
