/*
 * Looks up the OpenGL functions by name through SDL, and wraps the jobs that take several of them:
 * linking a program, making an empty texture, and keeping a texture together with its framebuffer.
 * Load comes first, with a context current, because the function pointers are null until then. The
 * helpers change bindings and don't restore them.
 */
#include "engine/render/Gl.h"

#include <SDL_video.h>
#include <fmt/format.h>

#include "engine/render/GraphicsError.h"

namespace wk::gl {
namespace {

template <class Function>
void Find(Function& function, const char* name) {
  function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
  if (!function) throw GraphicsError(fmt::format("This machine's OpenGL lacks {}.", name));
}

// The version line is a string of its own in front, since GLSL wants it before any other code.
// Deleting the shader only marks it: it lives on while attached. One that did not compile makes
// the link in MakeProgram fail.
void Attach(GLuint program, GLenum kind, const char* source) {
  const char* lines[] = {"#version 330 core\n", source};
  const GLuint shader = CreateShader(kind);
  ShaderSource(shader, 2, lines, nullptr);
  CompileShader(shader);
  AttachShader(program, shader);
  DeleteShader(shader);
}

GLuint FramebufferOn(GLuint texture) {
  GLuint framebuffer = 0;
  GenFramebuffers(1, &framebuffer);
  BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  return framebuffer;
}

}  // namespace

void Load() {
#define WK_GL_FIND(name) Find(name, "gl" #name);
  WK_GL_FUNCTIONS(WK_GL_FIND)
}

GLuint MakeProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint program = CreateProgram();
  Attach(program, GL_VERTEX_SHADER, vertexSource);
  Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
  LinkProgram(program);
  GLint linked = GL_FALSE;
  GetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char reason[1024] = "";
    GetProgramInfoLog(program, sizeof reason, nullptr, reason);
    throw GraphicsError(fmt::format("This machine's OpenGL refuses a shader: {}", reason));
  }
  return program;
}

GLuint MakeTexture(int width, int height) {
  GLuint texture = 0;
  GenTextures(1, &texture);
  BindTexture(GL_TEXTURE_2D, texture);
  TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

  // New storage has undefined contents, so it is cleared through a passing framebuffer. The
  // scissor test would limit that clear; it is still off on return.
  const GLuint framebuffer = FramebufferOn(texture);
  Disable(GL_SCISSOR_TEST);
  ClearColor(0, 0, 0, 0);
  Clear(GL_COLOR_BUFFER_BIT);
  DeleteFramebuffers(1, &framebuffer);
  return texture;
}

void Target::Resize(int newWidth, int newHeight) {
  if (newWidth == width && newHeight == height) return;
  width = newWidth;
  height = newHeight;
  // GL ignores the name 0 in both deletes, so the first Resize needs no case of its own.
  DeleteFramebuffers(1, &framebuffer);
  DeleteTextures(1, &texture);
  texture = MakeTexture(width, height);
  framebuffer = FramebufferOn(texture);
}

void Target::Bind() const {
  BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  Viewport(0, 0, width, height);
}

}  // namespace wk::gl
