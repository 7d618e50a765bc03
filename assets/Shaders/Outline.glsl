// The model in one colour, grown on the screen by _OutlineWidth UI units.
#ifdef VERTEX
uniform float _OutlineWidth;

const float kReferenceHeight = 1280.0;

void main() {
  gl_Position = viewProjection * model * vec4(position, 1.0);

  vec3 smoothed = channel3 == vec3(0.0) ? normal : channel3;
  vec4 moved = viewProjection * vec4(normalize(normalMatrix * smoothed), 0.0);
  vec2 onScreen = (moved.xy - gl_Position.xy / gl_Position.w * moved.w) * viewportSize;
  vec2 pixels = onScreen / max(length(onScreen), 0.001) * _OutlineWidth * viewportSize.y / kReferenceHeight;
  gl_Position.xy += 2.0 * pixels / viewportSize * gl_Position.w;
}
#else
uniform vec4 _OutlineColor;

void main() { fragment = vec4(_OutlineColor.rgb, 1.0) * _OutlineColor.a; }
#endif
