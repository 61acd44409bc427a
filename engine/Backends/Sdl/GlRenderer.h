#pragma once
// GlRenderer: the OpenGL ES 3.0 forward renderer behind the Renderer seam.
//
// Meshes draw lit (one sun, the spot light when the pass has one, and an ambient brighter from the sky than from the
// ground, equal to the sun's ambient on upright faces), unlit or with vertex colours by their material's
// shader name, each a shader variant of its own; glossy materials (_Specular above 0) get the
// sun's glint in variants of their own. The sun and the ambient are lit per vertex, the shadow,
// the spot, the glint and the fog per pixel: a software rasterizer pays for every pixel
// operation. Grass-wind materials draw lit through the swaying vertex shader of GlGrassWindShader.h. Opaque meshes draw first, sorted by variant,
// texture and material, then near to far; see-through ones (colour alpha below 1) follow, far to
// near. Surfaces fade into the pass's clear colour between FogStart and FogEnd metres from the
// eye. A pass with a shadow frustum first draws its casters' depth from the sun into the shadow
// map (one depth texture, sized by the frustum), which the lit variant samples with filtered
// taps; an upright face's lookup is moved off the surface by ShadowNormalOffset texels and the
// casters' depth pushed back by a slope-scaled offset, so surfaces do not shadow themselves.
// Repeats of one mesh drawn alike (a stack of cargo boxes: one shader, texture, colour and
// shine, even from copies of a material) go out as one instanced draw, in every pass: the mesh
// pass and the shadow map.
// Debug lines and the UI layer come last, the UI in one draw per run of quads sharing a clip
// and at most a coverage texture and a colour one (UiBatch), bound on units 1 and 0. GPU
// copies of meshes and textures are kept by resource id and
// uploaded again when the version changes; copies of freed resources are dropped at the end of
// each frame. Needs a current GL context from Init to Shutdown.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Backends/Sdl/GlObject.h"
#include "engine/Backends/Sdl/GlShaders.h"
#include "engine/Backends/Sdl/GlTerrainShader.h"
#include "engine/Render/FaceCulling.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/UiBatch.h"

namespace engine {

class GlRenderer final : public Renderer {
public:
    static constexpr float FogStart = 35.0f;  // metres from the eye
    static constexpr float FogEnd = 110.0f;
    static constexpr float SkyAmbient = 1.4f;     // times the ambient, on faces turned up
    static constexpr float GroundAmbient = 0.6f;  // on faces turned down
    static constexpr float ShadowNormalOffset = 1.5f;  // shadow-map texels
    // Faces up to this long (metres) take the fog per vertex: over them the eye distance is all
    // but linear, within a quarter metre where the fog begins.
    static constexpr float VertexFogFace = 8.0f;
    static constexpr float ShadowFadeStart = 0.8f;     // of the shadow distance, where shadows begin to fade
    static constexpr float ShadowStrength = 0.7f;      // of the sun a shadow takes away: a shaded cabin stays readable

    explicit GlRenderer(std::string glslHeader);  // SdlWindow::GlslHeader()
    ~GlRenderer() override;

    bool Init() override;
    void Shutdown() override;
    void Render(const DrawList& frame) override;
    Bitmap ReadPixels(const RenderTexture* target = nullptr) override;

private:
    struct GpuMesh;
    struct GpuTexture;
    struct GpuTarget;
    struct StreamVertex {
        float position[3];
        float uv[2];
        float color[4];
    };
    // Uniform locations, looked up once when the program is built.
    struct MeshProgram {
        GlObject program;
        GLint viewProjection = -1, flipV = -1, color = -1, mainTex = -1, specular = -1;
        GLint sunDirection = -1, sunColor = -1, skyAmbient = -1, groundAmbient = -1;
        GLint spotPosition = -1, spotDirection = -1, spotColor = -1, spotInverseRange = -1;
        GLint spotCone = -1;
        GLint eye = -1, fogColor = -1, fog = -1;
        GLint shadowMatrix = -1, shadowNormalOffset = -1, shadowMap = -1;
        GLint shadowFade = -1, shadowStrength = -1;
    };
    // The lit program with the grass-wind vertex shader (GlGrassWindShader.h).
    struct GrassWindProgram {
        MeshProgram mesh;
        GLint wind = -1, flutterStrength = -1, flutterSpeed = -1, time = -1, fade = -1;
    };
    struct DepthProgram {
        GlObject program;
        GLint viewProjection = -1;
    };
    struct LineProgram {
        GlObject program;
        GLint viewProjection = -1;
    };
    struct UiProgram {
        GlObject program;
        GLint screen = -1, texture = -1, coverage = -1, flipV = -1;
    };
    // One mesh draw as sorted and issued.
    struct MeshItem {
        const MeshDraw* draw = nullptr;
        GpuMesh* gpu = nullptr;
        GLuint texture = 0;
        bool flipV = true;
        bool blended = false;
        GlShaders::MeshVariant variant = GlShaders::MeshVariant::Lit;
        int program = 0;  // into meshPrograms
        bool shadow = true;  // looks the shadow map up
        int terrain = -1;  // into terrainPrograms, or -1
        bool grassWind = false;  // drawn with grassWindProgram
        Color color = Color::White();  // the material's, as drawn
        float specular = 0.0f;
        float depth = 0.0f;  // along the view direction
        Faces faces = Faces::Both;  // what its closed sub-meshes may leave out
    };

    // The terrain shaders: lit mesh programs with their own albedo (GlTerrainShader).
    struct TerrainProgram {
        MeshProgram mesh;
        GlTerrainShader::Uniforms terrain;
        bool failed = false;  // did not build; not tried again
    };
    bool EnsureTerrainProgram(int index);  // built on first use: a scene draws one or two of them
    void BindTerrain(const TerrainProgram& p, const Material& material, GlTerrainShader::Kind kind);
    // (kind * 2 + overlays) * 2 + spot
    static constexpr int TerrainProgramCount = GlTerrainShader::KindCount * 8;  // see TerrainProgramIndex
    TerrainProgram terrainPrograms[TerrainProgramCount];
    GlTerrainShader::LayerAtlas terrainAtlas;

    static void LookUpUniforms(MeshProgram& p);
    bool EnsureMeshProgram(int index);
    bool BuildPrograms(std::string& error);
    bool BuildGrassWindProgram(std::string& error);
    void SetGrassWindUniforms(const MeshDraw& draw);
    void DrawPass(const ScenePass& pass, int screenWidth, int screenHeight);
    void DrawMeshes(const ScenePass& pass, bool shadowed);
    // -1: every sub-mesh; closed ones leave out the faces `faces` allows.
    void DrawSubMeshes(const GpuMesh& gpu, int subMesh, Faces faces, GLsizei instances = 1);
    // Draws a mesh once per model matrix: one instanced draw for several, a plain one for one.
    void DrawModels(const GpuMesh& gpu, int subMesh, Faces faces, const glm::mat4* models, size_t count);
    void SetCulling(Faces faces);  // Both turns culling off
    Faces FacesOf(const MeshDraw& draw, const GpuMesh& gpu, const FaceCulling& rule) const;
    // The run of items from `first` that one instanced draw can take; `depthOnly` asks only for
    // the same geometry, otherwise the material, its properties and shader must match too.
    size_t RunOfSame(size_t first) const;
    void GatherModels(size_t first, size_t end);  // the run's model matrices into `models`
    bool DrawShadowMap(const ScenePass& pass);  // false when the pass has none
    bool ShadowTarget(int size);                // the map's texture and framebuffer at that size
    void SetPassUniforms(MeshProgram& p, const ScenePass& pass, const glm::mat4& viewProjection, bool shadowed);
    void SortMeshes(const ScenePass& pass, bool shadowed);
    void DrawLines(const ScenePass& pass, const glm::mat4& viewProjection);
    void DrawUiOccluders(int screenWidth, int screenHeight);  // near depth where the UI hides the world
    void DrawStreamed(GLenum mode, const glm::mat4& viewProjection);  // streamVertices, with the line program
    void DrawUi(const DrawList& frame);
    GpuMesh* Upload(const std::shared_ptr<const Mesh>& mesh);
    GLuint TextureFor(const std::shared_ptr<const Texture>& texture, bool& storedTopFirst);  // white when null
    GpuTarget* TargetFor(const std::shared_ptr<const RenderTexture>& target);
    void Prune();

    std::string header;
    bool ready = false;
    // By variant, then again for materials without a main texture (built on first use): a
    // software rasterizer pays for every texture fetch, even of a white pixel.
    // By variant, then plain (no main texture), then unshadowed, then with the fog per vertex;
    // only the first row is built up front.
    MeshProgram meshPrograms[GlShaders::MeshVariantCount * 8];
    bool meshProgramFailed[GlShaders::MeshVariantCount * 8] = {};
    GrassWindProgram grassWindProgram;
    DepthProgram depthProgram;
    LineProgram lineProgram;
    UiProgram uiPrograms[GlShaders::UiVariantCount];
    GlObject white;
    GlObject shadowMap, shadowFramebuffer;
    int shadowMapSize = 0;
    Faces cullState = Faces::Both;  // as GL has it
    GlObject streamVao, streamVbo, streamIbo;  // lines and UI, refilled each frame
    std::unordered_map<uint32_t, std::unique_ptr<GpuMesh>> meshes;
    std::unordered_map<uint32_t, std::unique_ptr<GpuTexture>> textures;
    std::unordered_map<uint32_t, std::unique_ptr<GpuTarget>> targets;
    int lastScreenWidth = 0, lastScreenHeight = 0;
    // Kept between frames so a steady frame allocates nothing.
    std::vector<MeshItem> items;
    std::vector<glm::mat4> models;              // one instanced draw's matrices
    struct Caster {
        const MeshDraw* draw;
        GpuMesh* gpu;
        Faces faces;
    };
    std::vector<Caster> casters;                // the shadow pass's draws, grouped by mesh
    GlObject instanceVbo;
    std::vector<StreamVertex> streamVertices;
    std::vector<uint32_t> streamIndices;
    std::vector<UiBatch> batches;
    std::vector<PixelRect> uiOccluders;  // this frame's
};

}  // namespace engine
