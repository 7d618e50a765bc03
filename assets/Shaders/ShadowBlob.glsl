// The soft shadow of an ellipsoid, whose centre is the vertex's position and whose radii are its normal.
VARYING vec3 blob;  // the place in the shadow, from -1 to 1, and its darkness

#ifdef VERTEX
uniform mat4 toGround;  // to where a point's shadow falls, with its height as z
uniform mat4 groundToScreen;

const float kOverlap = 1.7;  // neighbouring blobs reach into each other, and so read as one shape
const vec2 kFadeHeights = vec2(4.5, 7.0);  // from higher up, a shadow would seem to belong to nothing

void main() {
  vec3 center = (toGround * (model * vec4(position, 1.0))).xyz;
  mat3 axes = mat3(toGround) * mat3(model);
  vec3 x = vec3(axes[0].x, axes[1].x, axes[2].x) * normal * kOverlap;
  vec3 y = vec3(axes[0].y, axes[1].y, axes[2].y) * normal * kOverlap;

  // The ellipse that the ellipsoid projects to, blurred the more the higher it is.
  float sharpArea = dot(x, x) + dot(y, y);
  float blur = 0.1 + 0.04 * center.z;
  float width = sqrt(dot(x, x) + blur * blur);
  float slant = dot(x, y) / width;
  float height = sqrt(max(dot(y, y) + blur * blur - slant * slant, 0.0));
  vec2 corner = center.z > 0.0 ? vec2(width * uv.x, slant * uv.x + height * uv.y) : vec2(0.0);

  blob = vec3(uv, sharpArea / (sharpArea + blur * blur) / (1.0 + 0.15 * center.z));
  blob.z *= 1.0 - smoothstep(kFadeHeights.x, kFadeHeights.y, center.z);
  gl_Position = groundToScreen * vec4(center.xy + corner, 0.0, 1.0);
  gl_Position.z = 0.0;
}
#else
void main() {
  float inside = max(1.0 - dot(blob.xy, blob.xy), 0.0);
  fragment = vec4(inside * inside * blob.z);
}
#endif
