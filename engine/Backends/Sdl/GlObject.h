#pragma once
// GlObject: owns one OpenGL object name and deletes it with the matching call. Move-only.
// Delete every GlObject while its context is current.
#include <epoxy/gl.h>

namespace engine {

enum class GlKind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program, Shader };

class GlObject {
public:
    GlObject() = default;
    static GlObject Make(GlKind kind);                  // glGen* / glCreateProgram
    static GlObject MakeShader(GLenum shaderType);      // glCreateShader
    ~GlObject() { Reset(); }
    GlObject(GlObject&& other) noexcept : kind(other.kind), id(other.id) { other.id = 0; }
    GlObject& operator=(GlObject&& other) noexcept;
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint Id() const { return id; }
    explicit operator bool() const { return id != 0; }
    void Reset();

private:
    GlObject(GlKind kind, GLuint id) : kind(kind), id(id) {}
    GlKind kind = GlKind::Buffer;
    GLuint id = 0;
};

}  // namespace engine
