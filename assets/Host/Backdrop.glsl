// The bars beside the game in a window of another shape: the shop's wallpaper of cream and sand stripes, a little
// dimmed, with a soft shadow where the game's picture lies on it. Drawn afresh at every size, so it stays sharp.
precision highp float;

uniform vec4 game;   // the game's rectangle in pixels from the bottom left: x, y, width, height
uniform float unit;  // pixels to a unit of the game's screen, which is 1280 units high

#ifdef VERTEX
void main() {
  // One triangle over the whole window.
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  gl_Position = vec4(corner, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
out vec4 color;

const vec3 kCream = vec3(1.0, 0.965, 0.890);
const vec3 kSand = vec3(0.965, 0.875, 0.698);
const vec3 kWood = vec3(0.886, 0.647, 0.361);
const vec3 kWoodDark = vec3(0.541, 0.306, 0.165);
const float kStripeUnits = 56.0;
const float kShadowUnits = 28.0;

void main() {
  vec2 pixel = gl_FragCoord.xy;
  vec2 centre = game.xy + game.zw * 0.5;

  // Stripes as wide as the wallpaper's in the game, with edges one pixel soft.
  float across = abs(fract((pixel.x - centre.x) / (unit * kStripeUnits)) - 0.5);
  float soft = 0.5 / (unit * kStripeUnits);
  float stripe = smoothstep(0.25 - soft, 0.25 + soft, across);
  vec3 paper = mix(kCream, kSand, 0.3 + 0.5 * stripe);

  // Warmer towards the floor, and darker away from the game, so that the eye stays on it.
  vec2 outside = max(max(game.xy - pixel, pixel - (game.xy + game.zw)), 0.0);
  float distance = length(outside) / unit;
  float height = clamp((pixel.y - game.y) / game.w, 0.0, 1.0);
  paper = mix(paper, kWood, 0.3 + 0.25 * (1.0 - height));
  paper = mix(paper, kWoodDark, 0.12 + 0.18 * clamp(distance / 640.0, 0.0, 1.0) + 0.3 * exp(-distance / kShadowUnits));
  color = vec4(paper, 1.0);
}
#endif
