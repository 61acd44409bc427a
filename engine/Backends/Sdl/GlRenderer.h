#pragma once
// GlRenderer: the OpenGL ES 3.0 forward renderer behind the Renderer seam.
//
// Meshes draw lit (one sun + the spot light), unlit or with vertex colours by their material's
// shader name; debug lines and the UI layer follow. GPU copies of meshes and textures are kept
// by resource id and uploaded again when the version changes; copies of freed resources are
// dropped at the end of each frame. Needs a current GL context from Init to Shutdown.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Backends/Sdl/GlObject.h"
#include "engine/Render/Renderer.h"

namespace engine {

class GlRenderer final : public Renderer {
public:
    explicit GlRenderer(std::string glslHeader);  // SdlWindow::GlslHeader()
    ~GlRenderer() override;

    bool Init() override;
    void Shutdown() override;
    void Render(const DrawList& frame) override;
    Image ReadPixels(const RenderTexture* target = nullptr) override;

private:
    struct GpuMesh;
    struct GpuTexture;
    struct GpuTarget;
    struct Program {
        GlObject program;
        std::unordered_map<std::string, GLint> uniforms;
        GLint Uniform(const char* name);
    };

    void DrawPass(const ScenePass& pass, int screenWidth, int screenHeight);
    void DrawMeshes(const ScenePass& pass, const glm::mat4& viewProjection);
    void DrawLines(const ScenePass& pass, const glm::mat4& viewProjection);
    void DrawUi(const DrawList& frame);
    GpuMesh* Upload(const std::shared_ptr<const Mesh>& mesh);
    GLuint TextureFor(const std::shared_ptr<const Texture>& texture, bool& storedTopFirst);  // white when null
    GpuTarget* TargetFor(const std::shared_ptr<const RenderTexture>& target);
    void Prune();

    std::string header;
    bool ready = false;
    Program meshProgram, lineProgram, uiProgram;
    GlObject white;
    GlObject streamVao, streamVbo, streamIbo;  // lines and UI, refilled each frame
    std::unordered_map<uint32_t, std::unique_ptr<GpuMesh>> meshes;
    std::unordered_map<uint32_t, std::unique_ptr<GpuTexture>> textures;
    std::unordered_map<uint32_t, std::unique_ptr<GpuTarget>> targets;
    int lastScreenWidth = 0, lastScreenHeight = 0;
};

}  // namespace engine
