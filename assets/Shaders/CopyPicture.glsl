// Copies a finished picture pixel for pixel, taking the gamma out if the target holds linear light.
#include "SkyPass.glsl"

#ifdef FRAGMENT
uniform sampler2D _Picture;
uniform int _AsLinearLight;

void main() {
  vec3 color = texelFetch(_Picture, ivec2(gl_FragCoord.xy), 0).rgb;
  vec3 light = mix(color / 12.92, pow((color + 0.055) / 1.055, vec3(2.4)), step(0.04045, color));
  fragColor = vec4(_AsLinearLight != 0 ? light : color, 1.0);
}
#endif
