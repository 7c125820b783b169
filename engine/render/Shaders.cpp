/*
 * Holds the GLSL text of four vertex and fragment pairs: lit surfaces, depth only, the sky and
 * coloured lines. The lit and depth pairs build the model matrix from the same instance
 * attributes, and the lit fragment stage compares against a depth map to find shadow. Each vertex
 * stage's outputs must match its fragment stage's inputs by name and type. C++ code sets uniforms
 * by name, as SkyPass does, so a uniform renamed here must be renamed there too.
 */
#include "render/Shaders.h"

namespace vigil::shaders {

// The normal leaves here unnormalised and the fragment stage brings it to unit length. Only the
// shadow lookup is shifted along the normal, which helps keep a surface from shadowing itself.
// Where u comes from x, an a_position.x of -0.5 to 0.5 under a model axis of length 4 gives -2 to
// 2 before u_patternScale.
const std::string_view litVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 i_model0;
layout(location = 3) in vec4 i_model1;
layout(location = 4) in vec4 i_model2;
layout(location = 5) in vec4 i_model3;
layout(location = 6) in vec4 i_color;
layout(location = 7) in vec4 i_emission;

uniform mat4 u_viewProjection;
uniform mat4 u_shadowMatrix;
uniform float u_normalOffset;
uniform vec2 u_patternScale;

out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_emission;
out vec4 v_shadow;

void main() {
  mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
  vec4 world = model * vec4(a_position, 1.0);
  // The cofactor matrix turns normals like the inverse transpose does, up to a scale that the
  // normalisation drops, without an inverse per vertex; the determinant's sign keeps mirrored
  // shapes facing out.
  mat3 m = mat3(model);
  mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  vec3 normal = cofactor * a_normal * sign(dot(m[0], cofactor[0]));
  // Patterns are laid out in metres on the face's two widest axes, so they keep their size on
  // shapes of any size.
  vec3 p = a_position * vec3(length(m[0]), length(m[1]), length(m[2]));
  vec3 n = abs(a_normal);
  vec2 uv = n.x > max(n.y, n.z) ? p.zy : (n.y > n.z ? p.xz : p.xy);
  v_uv = uv * u_patternScale;
  v_world = world.xyz;
  v_normal = normal;
  v_color = i_color;
  v_emission = i_emission;
  float len = length(normal);
  vec3 unit = len > 0.0 ? normal / len : vec3(0.0, 1.0, 0.0);
  v_shadow = u_shadowMatrix * vec4(world.xyz + unit * u_normalOffset, 1.0);
  gl_Position = u_viewProjection * world;
}
)";

// Points outside the shadow map count as fully lit. The emission's alpha carries smoothness: the
// highlight exponent goes from 4 at 0 to 2048 at 1, and the highlight is also multiplied by
// smoothness, so it vanishes at 0. Shadow dims the diffuse light and the highlight, not ambient or
// emission. With fog from 10 to 60, u_fog.y is 0.02, and a point 35 away gets (35 - 10) * 0.02 =
// 0.5.
const std::string_view litFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_emission;
in vec4 v_shadow;

uniform vec3 u_lightDirection;  // toward the light
uniform vec3 u_lightColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform vec3 u_eye;
uniform vec3 u_fogColor;
uniform vec3 u_fog;  // start, 1 / (end - start), 1 when on
uniform sampler2DShadow u_shadowMap;
uniform vec2 u_shadowTexel;
uniform float u_shadowStrength;
uniform int u_receiveShadows;
uniform sampler2D u_pattern;
uniform int u_usePattern;

out vec4 o_color;

float sunlight(vec4 s) {
  vec3 p = s.xyz / s.w;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // Four bilinear comparisons around the point: sixteen texels of soft edge.
  vec2 o = u_shadowTexel * 0.75;
  float sum = texture(u_shadowMap, vec3(p.xy + vec2(-o.x, -o.y), p.z));
  sum += texture(u_shadowMap, vec3(p.xy + vec2(o.x, -o.y), p.z));
  sum += texture(u_shadowMap, vec3(p.xy + vec2(-o.x, o.y), p.z));
  sum += texture(u_shadowMap, vec3(p.xy + vec2(o.x, o.y), p.z));
  return sum * 0.25;
}

void main() {
  float len = length(v_normal);
  vec3 n = len > 0.0 ? v_normal / len : vec3(0.0, 1.0, 0.0);
  if (!gl_FrontFacing) n = -n;
  vec4 albedo = v_color;
  if (u_usePattern != 0) albedo *= texture(u_pattern, v_uv);
  float lit = 1.0;
  if (u_receiveShadows != 0) lit = mix(1.0, sunlight(v_shadow), u_shadowStrength);
  float diffuse = max(dot(n, u_lightDirection), 0.0);
  vec3 ambient = mix(u_ambientGround, u_ambientSky, 0.5 + 0.5 * n.y);
  vec3 view = normalize(u_eye - v_world);
  vec3 halfway = normalize(u_lightDirection + view);
  float smoothness = v_emission.a;
  float highlight = pow(max(dot(n, halfway), 0.0), exp2(2.0 + 9.0 * smoothness));
  vec3 color = albedo.rgb * (ambient + u_lightColor * diffuse * lit) +
               u_lightColor * (highlight * smoothness * diffuse * lit) + v_emission.rgb;
  float fog = clamp((distance(u_eye, v_world) - u_fog.x) * u_fog.y, 0.0, 1.0) * u_fog.z;
  o_color = vec4(mix(color, u_fogColor, fog), albedo.a);
}
)";

// Location 1 is skipped, not reused, so the model matrix stays at 2-5 as in litVertex.
const std::string_view depthVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec4 i_model0;
layout(location = 3) in vec4 i_model1;
layout(location = 4) in vec4 i_model2;
layout(location = 5) in vec4 i_model3;

uniform mat4 u_viewProjection;

void main() {
  mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
  gl_Position = u_viewProjection * model * vec4(a_position, 1.0);
}
)";

// Empty because depth is written without any colour output.
const std::string_view depthFragment = R"(
void main() {}
)";

// Vertex ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), so no vertex buffer is needed. With z
// equal to w, the depth comes out as 1.
const std::string_view skyVertex = R"(
out vec2 v_ndc;

void main() {
  // One triangle over the whole view, on the far plane.
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  v_ndc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The far-plane point is divided by w before the eye is subtracted, giving the pixel's view ray in
// world space. Below the horizon the full ground colour is reached at up = -0.125, since 0.125 * 8
// = 1. The power 900 makes a tight sun disc and the power 12 a wide glow; step hides both below
// the horizon.
const std::string_view skyFragment = R"(
in vec2 v_ndc;

uniform mat4 u_inverseViewProjection;
uniform vec3 u_eye;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_sunDirection;  // toward the sun
uniform vec3 u_sunColor;

out vec4 o_color;

void main() {
  vec4 far = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
  vec3 ray = normalize(far.xyz / far.w - u_eye);
  float up = ray.y;
  vec3 sky = up >= 0.0 ? mix(u_horizon, u_zenith, pow(up, 0.55))
                       : mix(u_horizon, u_ground, clamp(-up * 8.0, 0.0, 1.0));
  float sun = max(dot(ray, u_sunDirection), 0.0);
  sky += u_sunColor * (pow(sun, 900.0) * 3.0 + pow(sun, 12.0) * 0.18) * step(0.0, up);
  o_color = vec4(sky, 1.0);
}
)";

// Positions are already in world space. Location 1 is a colour here, not a normal, so lines need a
// vertex layout of their own.
const std::string_view lineVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;

uniform mat4 u_viewProjection;

out vec4 v_color;

void main() {
  v_color = a_color;
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

const std::string_view lineFragment = R"(
in vec4 v_color;

out vec4 o_color;

void main() {
  o_color = v_color;
}
)";

}  // namespace vigil::shaders
