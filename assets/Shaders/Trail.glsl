// The ribbon behind a particle, turned to the eye; it narrows and fades with age.
#pragma blend add
#pragma depth test
#pragma cull off

varying vec2 vPlace;  // Across the ribbon from -1 to 1, and its freshness.
varying vec4 vColor;

#ifdef VERTEX
void main() {
  vec3 toEye = uEye.xyz - aPosition;
  vec3 across = cross(aTangent.xyz, toEye);
  vPlace = vec2(aUv.x, 1.0 - aUv.y);
  vColor = aColor * _Color;
  float halfWidth = max(0.5 * aUv.z * mix(0.25, 1.0, vPlace.y), 1.4 * uViewport.z * length(toEye));
  gl_Position = toClip(aPosition + across * inversesqrt(dot(across, across) + 1e-9) * aUv.x * halfWidth);
}
#else
void main() {
  float middle = 1.0 - vPlace.x * vPlace.x;
  float strength = middle * middle * vPlace.y * vPlace.y;
  vec3 cooled = vColor.rgb * mix(vec3(0.9, 0.55, 1.0), vec3(1.0), vPlace.y);
  fragColor = vec4(cooled + 0.35 * strength * strength, vColor.a * strength);
}
#endif
