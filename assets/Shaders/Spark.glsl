// A spark, drawn out along its velocity. Far ones are dim.
#pragma blend add
#pragma depth test
#pragma cull off
#include "Billboard.glsl"

const float kStreakSeconds = 0.035;

#ifdef VERTEX
void main() {
  mat3 axes = facingEye(centre());
  vec2 streak = (aTangent.xyz * axes).xy * kStreakSeconds + 1e-4;
  vec2 along = normalize(streak);
  float width = max(radius(), 1.5 * pixelAt(centre()));
  vCorner = corner();
  vColor = aColor * _Color;
  vColor.a *= min(130.0 / distance(centre(), uEye.xyz), 1.0) * radius() / width;
  vec2 offset = (along * width + streak) * vCorner.x + vec2(-along.y, along.x) * width * vCorner.y;
  gl_Position = toClip(centre() + axes * vec3(offset, 0.0));
}
#else
void main() {
  float glow = max(1.0 - dot(vCorner, vCorner), 0.0);
  glow *= glow;
  fragColor = vec4(vColor.rgb * 1.15 + 0.25 * glow * glow, vColor.a * glow);
}
#endif
