/*
 * Holds the shader sources as strings: kPlaceVertex pairs with the three pixel shaders that paint
 * batches, kCoverVertex with the blur. Attribute locations and uniform names must match those in
 * Renderer.cpp, since a uniform that isn't found gives -1 and is silently ignored.
 */
#pragma once

// The GLSL of the Renderer. gl::MakeProgram puts the version before each.
namespace wk::gl {

// On a screen 800 wide, x of 0, 400 and 800 becomes -1, 0 and 1.
inline constexpr const char* kPlaceVertex = R"(
  layout(location = 0) in vec2 position;
  layout(location = 1) in vec2 vertexUv;
  layout(location = 2) in vec4 vertexColor;
  uniform vec2 screenSize;
  out vec2 uv;
  out vec4 color;
  void main() {
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
  })";

inline constexpr const char* kPaintPixel = R"(
  uniform sampler2D picture;
  in vec2 uv;
  in vec4 color;
  out vec4 pixel;
  void main() { pixel = texture(picture, uv) * color; })";

// The grey comes from premultiplied channels, so it is premultiplied as well and alpha stays.
// Opaque red at saturation 0.5 becomes about (0.65, 0.15, 0.15).
inline constexpr const char* kSaturatePixel = R"(
  uniform sampler2D picture;
  uniform float saturation;
  in vec2 uv;
  in vec4 color;
  out vec4 pixel;
  void main() {
    vec4 painted = texture(picture, uv) * color;
    pixel = vec4(mix(vec3(dot(painted.rgb, vec3(0.299, 0.587, 0.114))), painted.rgb, saturation), painted.a);
  })";

// One program serves every saturation here, as at 1 the mix returns the colour unchanged.
inline constexpr const char* kPlainPixel = R"(
  uniform float saturation;
  in vec4 color;
  out vec4 pixel;
  void main() { pixel = vec4(mix(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.rgb, saturation), color.a); })";

// One triangle that covers the whole target.
inline constexpr const char* kCoverVertex = R"(
  out vec2 uv;
  void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
  })";

// A nine-pixel bell along `stride`, in five filtered reads.
inline constexpr const char* kBlurPixel = R"(
  uniform sampler2D picture;
  uniform vec2 stride;
  in vec2 uv;
  out vec4 pixel;
  vec3 pair(float away) { return texture(picture, uv + stride * away).rgb + texture(picture, uv - stride * away).rgb; }
  void main() { pixel = vec4(texture(picture, uv).rgb * 0.227 + pair(1.385) * 0.3162 + pair(3.231) * 0.0703, 1.0); })";

}  // namespace wk::gl
