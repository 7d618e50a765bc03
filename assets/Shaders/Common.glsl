// What the renderer gives every shader. It also defines TEXTURED, FOG and SHADOWS where they apply, so that no
// pixel pays for what it does not use. Fragments leave with their colour multiplied by their alpha.
precision highp float;

uniform mat4 model;
uniform mat3 normalMatrix;
uniform mat4 viewProjection;
uniform vec2 viewportOrigin;
uniform vec2 viewportSize;
uniform vec3 cameraPosition;
uniform vec3 cameraForward;

uniform vec3 toLight;
uniform vec3 lightColor;  // linear, like the two below
uniform vec3 skyColor;
uniform vec3 groundColor;

uniform vec3 fogColor;
uniform vec2 fogRange;

uniform sampler2D _MainTex;
uniform sampler2D shadowMap;  // covers the viewport
uniform vec3 shadowColor;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;  // sRGB
layout(location = 3) in vec3 normal;
layout(location = 4) in vec3 channel3;
#else
#define VARYING in
out vec4 fragment;
#endif

float Luminance(vec3 rgb) { return dot(rgb, vec3(0.299, 0.587, 0.114)); }
