// The pointer's beam in "_Color": a ribbon from z = 0 to z = 1 that faces the eye. aUv.x is its side, -1 or 1.
#pragma blend alpha
#pragma depth off
#pragma cull off
#pragma queue 4400

varying vec4 vColor;
varying float vSide;

#ifdef VERTEX
void main() {
  vec3 point = worldPosition();
  vec3 across = normalize(cross(aModel[2].xyz, uEye.xyz - aModel[3].xyz) + vec3(1e-6, 0.0, 0.0));
  float halfWidth = max(0.0014, 1.9 * uViewport.z * distance(point, uEye.xyz));
  vColor = vec4(_Color.rgb, _Color.a * (1.0 - 0.4 * aPosition.z));
  vSide = aUv.x;
  gl_Position = toClip(point + across * aUv.x * halfWidth);
}
#else
void main() { fragColor = vec4(vColor.rgb, vColor.a * (1.0 - vSide * vSide)); }
#endif
