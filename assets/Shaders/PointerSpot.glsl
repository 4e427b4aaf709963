// A ring or dot in "_Color" with a dark edge, over everything. It looks equally large from any distance and at
// any scale: "_Angle" is its radius in radians, and "_Hole" the part of that radius which is left open.
#pragma blend alpha
#pragma depth off
#pragma cull off
#pragma queue 4500
#pragma property _Angle 0.01
#pragma property _Hole 0
#define ON_MESH
#include "Billboard.glsl"

#ifdef VERTEX
uniform float _Angle;

void main() {
  vCorner = corner() * 1.6;
  vColor = _Color;
  vec2 offset = vCorner * _Angle * distance(centre(), uEye.xyz);
  gl_Position = toClip(centre() + facingEye(centre()) * vec3(offset, 0.0));
}
#else
uniform float _Hole;

void main() {
  float fromCentre = length(vCorner);
  float outside = max(fromCentre - 1.0, _Hole > 0.0 ? _Hole - fromCentre : -1.0);
  float bright = clamp(0.5 - outside / fwidth(vCorner.x), 0.0, 1.0);
  float edge = 0.55 * clamp(1.0 - outside / 0.45, 0.0, 1.0);
  fragColor = vec4(vColor.rgb * bright, max(bright, edge) * vColor.a);
}
#endif
