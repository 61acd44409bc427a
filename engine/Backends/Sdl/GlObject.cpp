/*
 * Pairs the creation and deletion of OpenGL names by kind. Id 0 stands for owning nothing, so
 * moved-from and reset objects can be reset or destroyed again without a GL call.
 */
#include "engine/Backends/Sdl/GlObject.h"

#include <utility>

namespace engine {

GlObject GlObject::Make(GlKind kind) {
    GLuint id = 0;
    switch (kind) {
        case GlKind::Buffer: glGenBuffers(1, &id); break;
        case GlKind::VertexArray: glGenVertexArrays(1, &id); break;
        case GlKind::Texture: glGenTextures(1, &id); break;
        case GlKind::Framebuffer: glGenFramebuffers(1, &id); break;
        case GlKind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case GlKind::Program: id = glCreateProgram(); break;
        case GlKind::Shader: break;  // needs a type: MakeShader
    }
    return GlObject(kind, id);
}

GlObject GlObject::MakeShader(GLenum shaderType) { return GlObject(GlKind::Shader, glCreateShader(shaderType)); }

// Frees the name held so far before taking over the other's, since overwriting id would leak it.
// Reset has to run before kind changes, because the old kind picks the delete call. The self check
// keeps an object from deleting its own name.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    if (this != &other) {
        Reset();
        kind = other.kind;
        id = std::exchange(other.id, 0);
    }
    return *this;
}

void GlObject::Reset() {
    if (id == 0) return;
    switch (kind) {
        case GlKind::Buffer: glDeleteBuffers(1, &id); break;
        case GlKind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case GlKind::Texture: glDeleteTextures(1, &id); break;
        case GlKind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case GlKind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case GlKind::Program: glDeleteProgram(id); break;
        case GlKind::Shader: glDeleteShader(id); break;
    }
    id = 0;
}

}  // namespace engine
