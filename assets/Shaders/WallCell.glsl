// A cell of the wall: a target is outlined, a lit cell is filled as well. aUv.x is 1 on the rim.
#pragma property _Color 0 0 0 0
#pragma property _EmissionColor 0 0 0 0
#include "WallLevel.glsl"

varying vec3 vColor;

#ifdef VERTEX
void main() {
  vec4 given = max(_Color, _EmissionColor);
  float level = given.a;
  float face = (0.02 + 0.09 * awake(level) + 0.27 * lit(level)) * (1.0 + 0.4 * aPosition.y);
  float rim = 0.09 + (0.15 + 0.55 * awake(level)) * awake(level) + 0.15 * lit(level);
  vColor = vec3(0.025, 0.042, 0.115) + hueOf(given) * mix(face, rim, aUv.x);
  gl_Position = toClip(worldPosition());
}
#else
void main() { fragColor = vec4(vColor, 1.0); }
#endif
