#pragma once

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

// The OpenGL 3.3 functions that the renderer uses. They are looked up when it starts, so that the programs run, and
// can explain themselves, on a machine without OpenGL.
namespace wk::gl {

// clang-format off
#define WK_GL_FUNCTIONS(F)                                                                                      \
  F(AttachShader) F(BindBuffer) F(BindFramebuffer) F(BindTexture) F(BindVertexArray) F(BlendFunc)               \
  F(BlitFramebuffer) F(BufferData) F(Clear) F(ClearColor) F(CompileShader) F(CreateProgram) F(CreateShader)     \
  F(DeleteFramebuffers) F(DeleteShader) F(DeleteTextures) F(Disable) F(DrawArrays) F(DrawElements) F(Enable)    \
  F(EnableVertexAttribArray) F(FramebufferTexture2D) F(GenBuffers) F(GenFramebuffers) F(GenTextures)            \
  F(GenVertexArrays) F(GetProgramInfoLog) F(GetProgramiv) F(GetUniformLocation) F(LinkProgram) F(PixelStorei)   \
  F(ReadPixels) F(Scissor) F(ShaderSource) F(TexImage2D) F(TexParameteri) F(TexSubImage2D) F(Uniform1f)         \
  F(Uniform2f) F(UseProgram) F(VertexAttribPointer) F(Viewport)
// clang-format on

// NOLINTNEXTLINE(bugprone-macro-parentheses): it is the name that is declared.
#define WK_GL_DECLARE(name) inline decltype(&::gl##name) name = nullptr;
WK_GL_FUNCTIONS(WK_GL_DECLARE)
#undef WK_GL_DECLARE

// Needs a current context. Throws GraphicsError.
void Load();
GLuint MakeProgram(const char* vertexSource, const char* fragmentSource);
// Smoothly filtered, transparent, and left bound. The bound framebuffer changes.
GLuint MakeTexture(int width, int height);

// A texture that can be drawn into.
struct Target {
  // Its pixels are lost when its size changes.
  void Resize(int newWidth, int newHeight);
  void Bind() const;

  // Framebuffer 0 is the window.
  GLuint framebuffer = 0, texture = 0;
  int width = 0, height = 0;
};

}  // namespace wk::gl
