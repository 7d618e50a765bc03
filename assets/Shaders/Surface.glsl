// Meshes. Light and fog are worked out for each vertex, which a software rasteriser can afford.
#if defined(TEXTURED) || defined(SHADOWS) || defined(FAILED_LOOK)
#define LAYERED  // the fragment needs the surface's colour apart from what lies over it
VARYING vec3 surface;
#endif
VARYING vec3 over;
#ifdef TRANSPARENT
VARYING float opacity;
#endif
#ifdef TEXTURED
VARYING vec2 texel;
#endif

#ifdef VERTEX
uniform vec4 _Color;
uniform float _Gloss;

// A square root stands in for the sRGB curve.
vec3 Diffuse(vec3 facing) {
  float wrapped = max(dot(facing, toLight) * 0.8 + 0.2, 0.0);
  return sqrt(mix(groundColor, skyColor, facing.y * 0.5 + 0.5) + lightColor * wrapped);
}

// The highlight is broad, so that it does not flicker from vertex to vertex, and lies well towards the light, so that
// it does not bleach the flat tops that face the camera.
float Shine(vec3 facing, vec3 toEye) {
  float highlight = max(1.0 - 8.0 * (1.0 - dot(facing, normalize(4.0 * toLight + toEye))), 0.0);
  float grazing = 1.0 - max(dot(facing, toEye), 0.0);
  return _Gloss * (0.55 * highlight * highlight * highlight + 0.12 * grazing * grazing * grazing);
}

void main() {
  vec4 world = model * vec4(position, 1.0);
  vec3 base = color.rgb * _Color.rgb;
  vec3 added = vec3(0.0);
#ifdef LIT
  vec3 facing = normalize(normalMatrix * normal);
  float shine = Shine(facing, normalize(cameraPosition - world.xyz));
  base *= Diffuse(facing) * (1.0 - shine);
  added = vec3(shine);
#endif
#ifdef FOG
  float depth = dot(world.xyz - cameraPosition, cameraForward);
  float fog = clamp((depth - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
  base *= 1.0 - fog;
  added = mix(added, fogColor, fog);
#endif
#ifdef LAYERED
  surface = base;
  over = added;
#else
  over = base + added;
#endif
#ifdef TRANSPARENT
  opacity = color.a * _Color.a;
#endif
#ifdef TEXTURED
  texel = uv;
#endif
  gl_Position = viewProjection * world;
}
#else
uniform float _EffectAmount;

void main() {
  fragment = vec4(over, 1.0);
#ifdef LAYERED
  vec4 base = vec4(surface, 1.0);
#ifdef TEXTURED
  base *= texture(_MainTex, texel);
#endif
#ifdef FAILED_LOOK
  base.rgb = mix(base.rgb, Luminance(base.rgb) * vec3(0.86, 0.5, 0.48), _EffectAmount);
#endif
#ifdef SHADOWS
  base.rgb *= mix(vec3(1.0), shadowColor, texture(shadowMap, (gl_FragCoord.xy - viewportOrigin) / viewportSize).r);
#endif
  fragment = base + vec4(over * base.a, 0.0);
#endif
#ifdef TRANSPARENT
  fragment *= opacity;
#endif
}
#endif
