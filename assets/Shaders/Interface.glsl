// Panels, text and icons. Each is a signed distance, worked out for a rounded box and read from the atlas for
// the others, so all of them share one draw. "_Value" scales the whole result.
#pragma blend premultiplied
#pragma depth test
#pragma cull off
#pragma property _Color 1 1 1 1
#pragma property _Value 1

varying vec4 vFill;         // Premultiplied.
varying vec2 vPoint;        // From the middle of the box, or in the atlas.
flat varying vec4 vBorder;  // Premultiplied.
flat varying vec4 vShape;   // Half the box less its corners; their radius; the atlas's range, 0 for a box.
flat varying vec2 vEdge;    // The border's width; the width over which a soft edge fades.

#ifdef VERTEX
uniform float _Value;

vec4 premultiplied(vec4 color) {
  color = min(color, 1.0);
  return vec4(color.rgb, 1.0) * min(color.a * _Value, 1.0);
}

void main() {
  vFill = premultiplied(aColor * _Color);
  vBorder = premultiplied(aTangent);
  vPoint = aUv.xy;
  vEdge = aUv.zw;
  vShape = aUv1;
  gl_Position = toClip(aPosition);
}
#else
uniform sampler2D _Atlas;

void main() {
  vec4 slopes = vec4(dFdx(vPoint), dFdy(vPoint));
  float perPixel = inversesqrt(0.5 * dot(slopes, slopes));
  float depth;  // Inside the edge, in the units of vPoint.
  if (vShape.w > 0.0) {
    depth = (textureLod(_Atlas, vPoint, 0.0).r - 0.5) * vShape.w;
    // However small the text, the rim of its quad stays clear.
    perPixel = max(perPixel, 1.0 / vShape.w);
  } else {
    vec2 q = abs(vPoint) - vShape.xy;
    depth = vShape.z - length(max(q, 0.0)) - min(max(q.x, q.y), 0.0);
  }
  float cover = clamp(0.5 + depth * (vEdge.y > 0.0 ? 1.0 / vEdge.y : perPixel), 0.0, 1.0);
  if (vEdge.y > 0.0) cover *= cover * (3.0 - 2.0 * cover);
  float rim = max(cover - clamp(0.5 + (depth - vEdge.x) * perPixel, 0.0, 1.0), 0.0);
  fragColor = vFill * (cover - vBorder.a * rim) + vBorder * rim;
}
#endif
