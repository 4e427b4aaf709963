// An electron of the headset's cloud: never so small that it could be taken for a mote.
#define LEAST_RADIUS (pixelAt(centre()) * min(uViewport.x, uViewport.y) / 34.0)
#include "Electron.glsl"
