// A quad that faces the eye. It is one particle of a particle system or, with ON_MESH defined, a unit square
// placed and scaled by its object.

varying vec2 vCorner;  // From -1 to 1 across the particle's own size.
varying vec4 vColor;

#ifdef VERTEX
#ifdef ON_MESH
vec3 centre() { return aModel[3].xyz; }
vec2 corner() { return aUv.xy * 2.0 - 1.0; }
float radius() { return 0.5 * length(aModel[0].xyz); }
#else
vec3 centre() { return aPosition; }
vec2 corner() { return aUv.xy; }
float radius() { return 0.5 * aUv.z; }
#endif

// Right, up, and towards the eye.
mat3 facingEye(vec3 from) {
  vec3 toEye = normalize(uEye.xyz - from);
  vec3 right = normalize(cross(toEye, vec3(uView[0].y, uView[1].y, uView[2].y)));
  return mat3(right, cross(right, toEye), toEye);
}

// The width of a pixel there, in the world.
float pixelAt(vec3 position) { return uViewport.z * distance(position, uEye.xyz); }

// `reach` makes the quad that many times as wide as the particle, whose radius is at least `leastRadius`.
void spread(float reach, float leastRadius) {
  vCorner = corner() * reach;
  vColor = aColor * _Color;
  gl_Position = toClip(centre() + facingEye(centre()) * vec3(vCorner * max(radius(), leastRadius), 0.0));
}

void spread(float reach) { spread(reach, 0.0); }
#endif
