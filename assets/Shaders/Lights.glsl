// Stars and the halos of lamps, many billboards in one mesh: aPosition is a light's centre, aUv its corner from
// -1 to 1, aUv1.x its radius in the world and aUv1.y how much it twinkles.
#pragma blend add
#pragma depth test
#pragma cull off
#pragma queue 2400
#include "Billboard.glsl"

#ifdef VERTEX
void main() {
  vec3 light = worldPosition();
  // One that would be smaller than this flickers as the head turns; it is dimmed instead.
  float size = max(aUv1.x, 1.8 * pixelAt(light));
  vCorner = aUv.xy;
  vColor = aColor;
  vColor.a *= aUv1.x / size * (1.0 - aUv1.y * (0.5 + 0.5 * sin(1.7 * uClock.y + aPosition.x)));
  gl_Position = toClip(light + facingEye(light) * vec3(vCorner * size, 0.0));
}
#else
void main() {
  float squared = dot(vCorner, vCorner);
  float window = max(1.0 - squared, 0.0);
  fragColor = vec4(vColor.rgb, vColor.a * window * window / (1.0 + 3.0 * squared));
}
#endif
