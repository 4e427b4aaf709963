// A hand controller in its vertex colours, whose alpha is 0 where they glow.
varying vec4 vColor;
varying vec3 vNormal;

#ifdef VERTEX
void main() {
  vColor = aColor;
  vNormal = mat3(uView) * worldNormal();
  gl_Position = toClip(worldPosition());
  // Its depth is squeezed to the very front, so that the near plane never cuts it open.
  gl_Position.z = gl_Position.w * (0.05 * gl_Position.w - 1.0);
}
#else
void main() {
  vec3 normal = normalize(vNormal);
  float lit = 0.5 + 0.5 * dot(normal, vec3(-0.45, 0.8, -0.4));
  float edge = 1.0 - abs(dot(normal, vec3(-0.33, 0.33, -0.88)));
  vec3 shaded = vColor.rgb * (0.3 + 0.85 * lit * lit) + vec3(0.16, 0.26, 0.46) * edge * edge +
                0.2 * pow(lit, 24.0);
  fragColor = vec4(mix(vColor.rgb, shaded, vColor.a), 1.0);
}
#endif
