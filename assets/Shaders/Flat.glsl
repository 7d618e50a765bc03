// The interface and particles: texture times colour.
VARYING vec4 tint;
VARYING vec2 texel;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
  tint = color * _Color;
  tint.rgb *= tint.a;
#ifdef ADDITIVE
  tint.a = 0.0;
#endif
  texel = uv;
  gl_Position = viewProjection * vec4(position, 1.0);
}
#else
uniform float _EffectAmount;

const float kSharpening = -0.6;  // a picture at half its size is still read from its largest level

void main() {
  fragment = tint;
#if defined(TEXTURED) && defined(REPEATING)
  fragment *= textureGrad(_MainTex, vec2(fract(texel.x), texel.y), dFdx(texel), dFdy(texel));
#elif defined(TEXTURED)
  fragment *= texture(_MainTex, texel, kSharpening);
#endif
#ifdef GRAYSCALE
  fragment.rgb = mix(fragment.rgb, vec3(Luminance(fragment.rgb)), _EffectAmount);
#endif
}
#endif
