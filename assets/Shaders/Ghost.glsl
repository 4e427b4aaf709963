// A shape that shows only towards its outline, in "_EdgeColor", swollen by "_TranslateByNormals".
#pragma blend add
#pragma depth test
#pragma queue 2950
#pragma property _EdgeColor 1 1 1 0
#pragma property _TranslateByNormals 0

varying vec3 vNormal;
varying vec3 vToEye;

#ifdef VERTEX
uniform float _TranslateByNormals;

void main() {
  vNormal = worldNormal();
  vec3 point = worldPosition() + 0.5 * _TranslateByNormals * vNormal;
  vToEye = uEye.xyz - point;
  gl_Position = toClip(point);
}
#else
uniform vec4 _EdgeColor;

void main() {
  float edge = 1.0 - abs(dot(normalize(vNormal), normalize(vToEye)));
  fragColor = vec4(_EdgeColor.rgb * vec3(0.7, 0.87, 1.0), _EdgeColor.a * (0.08 + 0.7 * edge * edge));
}
#endif
