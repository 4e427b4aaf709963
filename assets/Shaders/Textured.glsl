// The texture "_MainTex", read with its mipmap bias, times "_Color", unlit.
#pragma property _Color 1 1 1 1

varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX
void main() {
  vColor = _Color;
  vUv = aUv.xy;
  gl_Position = toClip(worldPosition());
}
#else
uniform sampler2D _MainTex;
uniform float _MainTexBias;

void main() { fragColor = vColor * texture(_MainTex, vUv, _MainTexBias); }
#endif
