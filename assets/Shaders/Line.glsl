// The segments of a LineMesh, equally wide at any distance and with smooth edges of their own.
// "lineWidth" is a fraction of the screen's shorter side; "aspectRatio" is the screen's width over its height.
#pragma blend alpha
#pragma depth test
#pragma cull off
#pragma property diffuseColor 1 1 1 1
#pragma property lineWidth 0.003
#pragma property aspectRatio 1

varying vec4 vColor;
// Pixels from the middle of the line and from the middle to where it has faded out, both times w, and w.
// Dividing by w undoes the perspective of the interpolation.
varying vec3 vAcross;

#ifdef VERTEX
uniform vec4 diffuseColor;
uniform float lineWidth;
uniform float aspectRatio;

void main() {
  vec4 here = toClip(worldPosition());
  vec4 onward = uViewProjection * vec4(mat3(aModel) * aTangent.xyz, 0.0);
  vec2 along = (onward.xy * here.w - here.xy * onward.w) * uViewport.xy;
  vec2 side = dot(along, along) > 0.0 ? normalize(vec2(-along.y, along.x)) : vec2(0.0);

  bool isTurned = mod(uViewport.w, 2.0) > 0.5;
  float screenHeight = isTurned ? uViewport.x : uViewport.y;
  float pixels = lineWidth * screenHeight * min(aspectRatio, 1.0);
  // A line thinner than a pixel is drawn fainter instead.
  float reach = 0.5 * max(pixels, 1.0) + 0.5;
  vColor = aColor * diffuseColor;
  vColor.a *= min(pixels, 1.0);

  vAcross = vec3(aTangent.w * reach, reach, 1.0) * here.w;
  gl_Position = here + vec4(side * vAcross.x * 2.0 / uViewport.xy, 0.0, 0.0);
}
#else
void main() {
  float cover = clamp((vAcross.y - abs(vAcross.x)) / vAcross.z, 0.0, 1.0);
  fragColor = vec4(vColor.rgb, vColor.a * cover);
}
#endif
