// The vertex colour times "diffuseColor", unlit and translucent: the areas that go with the shader "Line".
#pragma blend alpha
#pragma depth test
#pragma property diffuseColor 1 1 1 1

varying vec4 vColor;

#ifdef VERTEX
uniform vec4 diffuseColor;

void main() {
  vColor = aColor * diffuseColor;
  gl_Position = toClip(worldPosition());
}
#else
void main() { fragColor = vColor; }
#endif
