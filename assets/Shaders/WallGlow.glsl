// A soft, breathing frame of light around one cell of the wall, on a square two cells wide.
#pragma blend add
#pragma depth test
#pragma cull off
#pragma queue 2560

varying vec2 vPoint;  // In cells, from the middle.
flat varying float vStrength;

#ifdef VERTEX
void main() {
  vPoint = 2.0 * aPosition.xy;
  vStrength = 0.85 + 0.15 * sin(3.0 * uClock.y);
  gl_Position = toClip(worldPosition());
}
#else
void main() {
  float outside = length(max(abs(vPoint) - 0.36, 0.0)) - 0.16;
  float light = max(1.0 - (outside > 0.0 ? outside / 0.4 : -outside / 0.12), 0.0);
  fragColor = vec4(0.8, 0.9, 1.0, light * light * light * vStrength);
}
#endif
