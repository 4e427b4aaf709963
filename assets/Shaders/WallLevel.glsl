// The game gives a cell of the wall and its label one colour, scaled in all four channels. Its alpha is thus a
// level: 0.035 off, 0.15 undiscovered, 0.4 a target, 0.7 and more lit. Cell and label each make their own of it.

vec3 hueOf(vec4 color) { return color.rgb / max(max(color.r, color.g), max(color.b, 1e-4)); }

// 0 when off, 1 from a target on.
float awake(float level) { return clamp((level - 0.035) / 0.365, 0.0, 1.0); }

// 0 up to a target, 1 when lit.
float lit(float level) { return clamp((level - 0.4) / 0.3, 0.0, 1.0); }
