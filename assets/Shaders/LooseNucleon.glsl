// A proton or neutron outside the atom: a ball with a halo that makes it easy to find from afar.
#pragma blend premultiplied
#pragma depth test
#pragma cull off
#include "Ball.glsl"

const float kReach = 2.4;

#ifdef ON_MESH
flat varying vec3 vToLight;
#endif

#ifdef VERTEX
void main() {
  spread(kReach, pixelAt(centre()) * min(uViewport.x, uViewport.y) / 110.0);
#ifdef ON_MESH
  // It catches more light the nearer it comes to the point in aUv1.
  vec3 toLight = aUv1.xyz - centre();
  vToLight = toLight * facingEye(centre()) * 5.0 / (dot(toLight, toLight) + 9.0);
#endif
}
#else
void main() {
  float cover = ballCover();
  vec3 normal = ballNormal();
  vec3 ball = shadeBall(normal) + 0.16 * vColor.rgb;
#ifdef ON_MESH
  ball += vec3(1.0, 0.8, 0.6) * 0.7 * max(dot(normal, vToLight), 0.0);
#endif
  float halo = max(1.0 - length(vCorner) / kReach, 0.0);
  fragColor = vec4(mix(vColor.rgb * halo * halo * 0.95, ball, cover), cover) * vColor.a;
}
#endif
