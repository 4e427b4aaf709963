// What every shader starts with. Colours are as the screen shows them; nothing converts them.

layout(std140) uniform Frame {
  mat4 uView;  // Left-handed: the eye looks along +z.
  mat4 uProjection;
  mat4 uViewProjection;
  mat4 uInverseProjection;
  vec4 uEye;       // World position.
  vec4 uViewport;  // Width and height in pixels; the size of a pixel at depth 1; quarter turns of the picture.
  vec4 uClock;     // Game time since the scene was loaded; real time.
};

#ifdef VERTEX
#define varying out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aUv;
layout(location = 5) in vec4 aUv1;

// One value per instance. The fragment stage needs the three colours passed on.
layout(location = 6) in mat4 aModel;
layout(location = 10) in vec4 _Color;
layout(location = 11) in vec4 _EmissionColor;
layout(location = 12) in vec4 _RimColor;

vec3 worldPosition() { return (aModel * vec4(aPosition, 1.0)).xyz; }

vec3 worldNormal() {
  mat3 m = mat3(aModel);
  return normalize(mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * aNormal);
}

vec4 toClip(vec3 world) { return uViewProjection * vec4(world, 1.0); }
#else
#define varying in

out vec4 fragColor;
#endif
