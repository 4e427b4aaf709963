// The backdrop's motes, many billboards in one mesh: aPosition is a mote's centre, aUv its corner from -1 to 1
// and aUv1.x its relative size. They are sharp at "_FocalDistance", blurred "_FocalLength" nearer or further,
// and gone "_FocalMax" beyond. Their size is a fraction of the picture, so zooming leaves them faint.
#pragma blend add
#pragma depth test
#pragma cull off
#pragma queue 2400
#pragma property _FocalDistance 80
#pragma property _FocalLength 70
#pragma property _FocalMax 150
#include "Billboard.glsl"

uniform float _FocalDistance;
uniform float _FocalLength;
uniform float _FocalMax;

#ifdef VERTEX
void main() {
  vec3 mote = worldPosition();
  float away = distance(mote, uEye.xyz);
  float beyond = away - _FocalDistance;
  float blur = min(abs(beyond) / _FocalLength, 1.0) + 2.0 * max(-beyond / _FocalDistance, 0.0);
  float swell = 1.0 + 1.7 * blur * blur;
  // A volume is taken away once it is wholly behind the eye.
  float presence = (1.0 - smoothstep(0.5, 1.0, beyond / _FocalMax)) * smoothstep(3.0, 14.0, away) *
                   smoothstep(-20.0, 0.0, mote.z - uEye.z);
  float pixels = max(aUv1.x * min(uViewport.x, uViewport.y) / 400.0, 1.3) * min(swell, 9.0);

  vCorner = aUv.xy;
  // A wide view holds many more of them, and free particles must still stand out.
  float calm = 1.0 / (1.0 + 1.1 * uViewport.z * min(uViewport.x, uViewport.y));
  vColor = vec4(aColor.rgb, aColor.a * presence * calm / swell);
  float size = vColor.a > 0.004 ? pixels * pixelAt(mote) : 0.0;
  gl_Position = uProjection * (uView * vec4(mote, 1.0) + vec4(vCorner * size, 0.0, 0.0));
}
#else
void main() { fragColor = vec4(vColor.rgb, vColor.a * clamp(1.5 - 1.5 * length(vCorner), 0.0, 1.0)); }
#endif
