// The pointer's beam in "_Color": a ribbon from z = 0 to z = 1 that faces the eye. aUv.x is its side, -1 or 1.
#pragma blend alpha
#pragma depth off
#pragma cull off
#pragma queue 4400

varying vec4 vColor;
varying vec2 vSide;  // The distance from the middle, and half the width: the ribbon widens.

#ifdef VERTEX
void main() {
  vec3 point = worldPosition();
  vec3 across = normalize(cross(aModel[2].xyz, uEye.xyz - aModel[3].xyz) + vec3(1e-6, 0.0, 0.0));
  float halfWidth = max(0.0014, 1.4 * uViewport.z * distance(point, uEye.xyz));
  vColor = vec4(_Color.rgb, _Color.a * (1.0 - 0.4 * aPosition.z));
  vSide = vec2(aUv.x, 1.0) * halfWidth;
  gl_Position = toClip(point + across * aUv.x * halfWidth);
}
#else
void main() {
  float side = vSide.x / vSide.y;
  fragColor = vec4(vColor.rgb, vColor.a * max(1.0 - side * side, 0.0));
}
#endif
