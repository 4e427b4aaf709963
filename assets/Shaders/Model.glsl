// A vertex-coloured model, lit at its vertices by a fixed key light and the sky. aUv.x is 1 on what glows.
// A shader that includes this with RESHAPED defined supplies `reshape`.

varying vec3 vColor;

#ifdef VERTEX
#ifdef RESHAPED
void reshape(inout vec3 position, inout vec3 color, vec3 normal);
#endif

void main() {
  vec3 normal = worldNormal();
  vec3 light = mix(vec3(0.2, 0.23, 0.36), vec3(0.42, 0.48, 0.62), 0.5 + 0.5 * normal.y) +
               vec3(0.68, 0.6, 0.48) * max(dot(normal, vec3(-0.62, 0.6, -0.5)), 0.0);
  vec3 position = aPosition;
  vec3 color = aColor.rgb * mix(light, vec3(1.0), aUv.x);
#ifdef RESHAPED
  reshape(position, color, normal);
#endif
  vColor = color;
  gl_Position = toClip((aModel * vec4(position, 1.0)).xyz);
}
#else
void main() { fragColor = vec4(vColor, 1.0); }
#endif
