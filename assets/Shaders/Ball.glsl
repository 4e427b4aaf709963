// Shades a billboard as a glossy ball.
#include "Billboard.glsl"

#ifdef FRAGMENT
// In the billboard's axes.
vec3 ballNormal() { return vec3(vCorner, sqrt(max(1.0 - dot(vCorner, vCorner), 0.0))); }

// How much of the pixel the ball covers.
float ballCover() {
  float fromCentre = length(vCorner);
  return clamp((1.0 - fromCentre) / fwidth(fromCentre) + 0.5, 0.0, 1.0);
}

// A tight spot for a normal that lies along `halfway`.
float gloss(vec3 normal, vec3 halfway) {
  float spot = max(1.0 - 9.0 * (1.0 - dot(normal, halfway)), 0.0);
  spot *= spot;
  return spot * spot;
}

vec3 shadeBall(vec3 normal) {
  float lit = 0.5 + 0.5 * dot(normal, vec3(-0.48, 0.58, 0.66));
  float edge = 1.0 - normal.z;
  vec3 shadow = vColor.rgb * vec3(0.2, 0.17, 0.26);
  vec3 body = mix(shadow, vColor.rgb * 1.08, lit * lit) * (1.0 - 0.3 * edge);
  vec3 rim = mix(vColor.rgb, vec3(0.45, 0.65, 1.0), 0.45) * edge * edge * (1.0 - lit) * 0.95;
  return body + rim + vec3(1.0, 0.96, 0.9) * 0.62 * gloss(normal, vec3(-0.263, 0.318, 0.911));
}
#endif
