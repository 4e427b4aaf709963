// The vertex stage of a sky: one triangle over the whole view. Normalise vDirection before using it.

varying vec3 vDirection;

#ifdef VERTEX
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vec4 onNearPlane = uInverseProjection * vec4(corner, -1.0, 1.0);
  vDirection = transpose(mat3(uView)) * (onNearPlane.xyz / onNearPlane.z);
  gl_Position = vec4(corner, 0.0, 1.0);
}
#endif
