// Wide, dark gradients of vertex colours: dithered, or they show bands. They are drawn after the other solid
// things, so that no pixel is spent on what those hide.
#pragma queue 2300

varying vec3 vColor;

#ifdef VERTEX
void main() {
  vColor = aColor.rgb - 0.5 / 255.0;
  gl_Position = toClip(worldPosition());
}
#else
void main() { fragColor = vec4(vColor + fract(dot(gl_FragCoord.xy, vec2(0.754877, 0.56984))) / 255.0, 1.0); }
#endif
