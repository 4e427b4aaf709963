// The vertex colour times "_Color", unlit.
#pragma property _Color 1 1 1 1

varying vec4 vColor;

#ifdef VERTEX
void main() {
  vColor = aColor * _Color;
  gl_Position = toClip(worldPosition());
}
#else
void main() { fragColor = vColor; }
#endif
