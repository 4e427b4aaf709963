// A thin line of the same width on the screen wherever it is. aUv holds its direction, and the corner's side.
#pragma blend alpha
#pragma depth off
#pragma cull off

varying vec4 vColor;

#ifdef VERTEX
const float kHalfWidth = 0.75;  // Pixels.

void main() {
  vec3 across = cross(aUv.xyz, aPosition - uEye.xyz);
  across /= max(length(across), 1e-20);
  float pixel = abs((uView * vec4(aPosition, 1.0)).z) * uViewport.z;
  vColor = aColor;
  gl_Position = toClip(aPosition + across * aUv.w * kHalfWidth * pixel);
}
#else
void main() { fragColor = vColor; }
#endif
