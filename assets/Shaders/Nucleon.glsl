// A proton or neutron in the nucleus: a ball with true depth, so that neighbours sink into each other, lit by
// the electrons that pass. Draw the far ones first.
#pragma blend alpha
#pragma cull off
#pragma queue 2500
#pragma property _LightColor 0.3 0.72 1
#include "Ball.glsl"

uniform vec4 _LightPositions[4];
uniform int _LightCount;
uniform vec3 _LightColor;

flat varying vec4 vLights[4];  // The direction in the billboard's axes, and the strength.
flat varying vec2 vDepth;      // Of the centre in front of the eye, and the radius.

#ifdef VERTEX
void main() {
  spread(1.1);
  mat3 axes = facingEye(centre());
  for (int i = 0; i < 4; ++i) {
    vec3 toLight = _LightPositions[i].xyz - centre();
    float strength = min(7.0 / length(toLight), 1.0) * inversesqrt(float(max(_LightCount, 1)));
    vLights[i] = i < _LightCount ? vec4(normalize(toLight) * axes, strength) : vec4(0.0);
  }
  vDepth = vec2((uView * vec4(centre(), 1.0)).z, radius());
}
#else
void main() {
  float cover = ballCover();
  if (cover <= 0.0) discard;
  vec3 normal = ballNormal();
  float glow = 0.0;
  for (int i = 0; i < 4; ++i) {
    float facing = max(dot(normal, vLights[i].xyz), 0.0);
    float squared = facing * facing;
    glow += vLights[i].w * squared * squared * (0.3 + 0.45 * (1.0 - normal.z));
  }
  fragColor = vec4(shadeBall(normal) + _LightColor * glow, vColor.a * cover);

  float depth = vDepth.x - normal.z * vDepth.y;
  gl_FragDepth = 0.5 + 0.5 * (uProjection[2].z + uProjection[3].z / depth);
}
#endif
