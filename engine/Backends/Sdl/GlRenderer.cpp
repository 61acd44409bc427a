#include "engine/Backends/Sdl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <tuple>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "engine/Backends/Sdl/DriverAllocationScope.h"
#include "engine/Backends/Sdl/GlGrassWindShader.h"
#include "engine/Backends/Sdl/GlShaders.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Render/ClosedSurface.h"
#include "engine/Render/Texture2D.h"
#include "engine/Render/UiOccluders.h"

namespace engine {
namespace {

// Interleaved mesh vertex: position, normal, uv, colour.
struct MeshVertex {
    // Twelve floats in a row give a stride of 48 bytes, with the normal at 12, uv at 24 and colour
    // at 32. The attribute sizes in Upload must be kept in step with these arrays.
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

using GlShaders::MeshVariant;

// Picks the shader variant from the material's shader name. Order matters: VertexColor anywhere in
// the name wins over an Unlit prefix, so "Unlit/VertexColor" is drawn as VertexColor. No material,
// or a name that passes no test, gives Lit; LitSpot is never returned here, as SortMeshes raises
// Lit to it.
MeshVariant VariantOf(const Material* material) {
    if (!material) return MeshVariant::Lit;
    const std::string& shader = material->shader;
    if (shader == ShaderName::VertexColor || shader.find("VertexColor") != std::string::npos) return MeshVariant::VertexColor;
    if (shader.rfind("Unlit", 0) == 0 || shader.rfind("UI/", 0) == 0 || shader.rfind("Sprites/", 0) == 0)
        return MeshVariant::Unlit;
    return MeshVariant::Lit;
}

// Terrain programs by kind, overlays, spot light and shadow lookup.
int TerrainProgramIndex(int kind, bool overlays, bool spot, bool shadow) {
    return ((kind * 2 + (overlays ? 1 : 0)) * 2 + (spot ? 1 : 0)) * 2 + (shadow ? 0 : 1);
}

float LongestEdge(const std::vector<glm::vec3>& positions, const std::vector<uint32_t>& triangles) {
    float longest = 0.0f;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        for (int k = 0; k < 3; ++k)
            longest = std::max(longest, glm::distance(positions[triangles[t + k]], positions[triangles[t + (k + 1) % 3]]));
    return longest;
}

// The most a model matrix stretches any length.
float LargestScale(const glm::mat4& model) {
    return std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
}

MeshVariant LitVariant(bool spot, bool glossy) {
    if (glossy) return spot ? MeshVariant::LitSpotGlossy : MeshVariant::LitGlossy;
    return spot ? MeshVariant::LitSpot : MeshVariant::Lit;
}

// Describes the stream vertex to the bound vertex array, reading from the buffer bound to
// GL_ARRAY_BUFFER, so both must be bound before the call. The locations match those of meshes;
// location 1, the normal, stays off because stream vertices have none.
template <class StreamVertex>
void StreamAttributes() {
    auto stride = static_cast<GLsizei>(sizeof(StreamVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(StreamVertex, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(StreamVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(StreamVertex, color)));
}

// What a UI batch samples: its coverage page if it has one, and its colour texture if that is not
// plain colour (the white texel).
GlShaders::UiVariant UiVariantOf(const std::vector<UiQuad>& quads, const UiBatch& batch) {
    using GlShaders::UiVariant;
    const bool coverage = batch.coverage != UiBatch::None;
    const bool colour = batch.colour != UiBatch::None && quads[batch.colour].texture != nullptr;
    if (coverage) return colour ? UiVariant::Both : UiVariant::Coverage;
    return colour ? UiVariant::Colour : UiVariant::Plain;
}

// True when the cache entry was made from this very object (ids restart with each engine context).
template <class T, class U>
bool SameObject(const std::weak_ptr<T>& cached, const std::shared_ptr<U>& object) {
    // Two pointers share an owner when neither orders before the other. This works even after the
    // cached object has died, since the weak pointer keeps its control block alive and a new
    // object cannot be taken for the old one.
    return !cached.owner_before(object) && !object.owner_before(cached);
}

// Light colours are picked in sRGB; the lit shader adds light in linear space (gamma 2, as it does).
glm::vec3 Linear(const Color& c) {
    auto channel = [](float v) { return v * v; };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

// The shaders' smoothstep over [start, end] as a scale and an offset (see Ramp in the mesh shader).
glm::vec2 Ramp(float start, float end) {
    const float width = end - start;
    if (std::abs(width) < 1e-6f) return {0.0f, 0.0f};
    return {1.0f / width, -start / width};
}

void SetColor(float* out, const Color& c) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

}  // namespace

struct GlRenderer::GpuMesh {
    std::weak_ptr<const Mesh> source;
    uint32_t version = 0;
    GlObject vao, vbo, ibo;
    GLenum indexType = GL_UNSIGNED_SHORT;
    std::vector<std::pair<size_t, size_t>> subMeshes;  // first index, count
    std::vector<char> closed;                          // per sub-mesh: ClosedSurface
    float longestEdge = 0.0f;                          // of any triangle, in the mesh's units
};

struct GlRenderer::GpuTexture {
    std::weak_ptr<const Texture> source;
    uint32_t version = 0;
    int width = 0, height = 0;  // of the storage, so a same-size change only replaces the pixels
    GlObject texture;
};

// Keeps no version, as the pixels are made on the GPU; a different RenderTexture object behind the
// id leads to new storage. Members are destroyed in reverse order, so the framebuffer goes before
// the images attached to it.
struct GlRenderer::GpuTarget {
    std::weak_ptr<const RenderTexture> source;
    GlObject color, depth, framebuffer;
};

GlRenderer::GlRenderer(std::string glslHeader) : header(std::move(glslHeader)) {}

GlRenderer::~GlRenderer() { Shutdown(); }

void GlRenderer::LookUpUniforms(MeshProgram& p) {
    auto at = [&](const char* name) { return glGetUniformLocation(p.program.Id(), name); };
    p.viewProjection = at("uViewProjection");
    p.flipV = at("uFlipV");
    p.color = at("uColor");
    p.mainTex = at("uMainTex");
    p.specular = at("uSpecular");
    p.sunDirection = at("uSunDirection");
    p.sunColor = at("uSunColor");
    p.skyAmbient = at("uSkyAmbient");
    p.groundAmbient = at("uGroundAmbient");
    p.spotPosition = at("uSpotPosition");
    p.spotDirection = at("uSpotDirection");
    p.spotColor = at("uSpotColor");
    p.spotInverseRange = at("uSpotInverseRange");
    p.spotCone = at("uSpotCone");
    p.eye = at("uEye");
    p.fogColor = at("uFogColor");
    p.fog = at("uFog");
    p.shadowMatrix = at("uShadowMatrix");
    p.shadowNormalOffset = at("uShadowNormalOffset");
    p.shadowMap = at("uShadowMap");
    p.shadowFade = at("uShadowFade");
    p.shadowStrength = at("uShadowStrength");
}

bool GlRenderer::BuildPrograms(std::string& error) {
    // The plain lit mesh program is every other variant's fallback, so it must build; the other
    // variants are built when a draw first needs them, which saves a start their compiles.
    std::fill(std::begin(meshProgramFailed), std::end(meshProgramFailed), false);
    MeshProgram& lit = meshPrograms[static_cast<int>(MeshVariant::Lit)];
    lit.program = GlShaders::Build(header + GlShaders::Define(MeshVariant::Lit), GlShaders::MeshVertex, GlShaders::MeshFragment, error);
    if (!lit.program) return false;
    LookUpUniforms(lit);
    if (!BuildGrassWindProgram(error)) return false;
    depthProgram.program = GlShaders::Build(header, GlShaders::DepthVertex, GlShaders::DepthFragment, error);
    if (!depthProgram.program) return false;
    depthProgram.viewProjection = glGetUniformLocation(depthProgram.program.Id(), "uViewProjection");
    lineProgram.program = GlShaders::Build(header, GlShaders::LineVertex, GlShaders::LineFragment, error);
    if (!lineProgram.program) return false;
    lineProgram.viewProjection = glGetUniformLocation(lineProgram.program.Id(), "uViewProjection");
    for (int v = 0; v < GlShaders::UiVariantCount; ++v) {
        UiProgram& ui = uiPrograms[v];
        ui.program = GlShaders::Build(header + GlShaders::Define(static_cast<GlShaders::UiVariant>(v)), GlShaders::UiVertex,
                                      GlShaders::UiFragment, error);
        if (!ui.program) return false;
        ui.screen = glGetUniformLocation(ui.program.Id(), "uScreen");
        ui.texture = glGetUniformLocation(ui.program.Id(), "uTexture");
        ui.coverage = glGetUniformLocation(ui.program.Id(), "uCoverage");
        ui.flipV = glGetUniformLocation(ui.program.Id(), "uFlipV");
    }
    return true;
}

// --- Grass wind ----------------------------------------------------------------------------------

bool GlRenderer::BuildGrassWindProgram(std::string& error) {
    GrassWindProgram& g = grassWindProgram;
    const std::string vertex = GlGrassWindShader::Vertex(GlShaders::MeshVertex);
    // Blades are small faces: the fog comes from their corners.
    g.mesh.program = GlShaders::Build(header + GlShaders::Define(MeshVariant::Lit) + "#define FOG_PER_VERTEX 1\n",
                                      vertex.c_str(), GlShaders::MeshFragment, error);
    if (!g.mesh.program) return false;
    LookUpUniforms(g.mesh);
    auto at = [&](const char* name) { return glGetUniformLocation(g.mesh.program.Id(), name); };
    g.wind = at("uWind");
    g.flutterStrength = at("uFlutterStrength");
    g.flutterSpeed = at("uFlutterSpeed");
    g.time = at("uTime");
    g.fade = at("uFade");
    return true;
}

// Sets the per-draw grass values. The grass program must be in use, since glUniform writes to the
// current program. The eye is left out because DrawMeshes sets it once for the whole pass.
void GlRenderer::SetGrassWindUniforms(const MeshDraw& draw) {
    const GrassWindProgram& g = grassWindProgram;
    const GlGrassWindShader::Values v = GlGrassWindShader::Resolve(draw.properties.get(), draw.material.get());
    glUniform4fv(g.wind, 1, glm::value_ptr(v.wind));
    glUniform1f(g.flutterStrength, v.flutterStrength);
    glUniform1f(g.flutterSpeed, v.flutterSpeed);
    glUniform1f(g.time, Time::time());
    glUniform2fv(g.fade, 1, glm::value_ptr(v.fade));
}

// ------------------------------------------------------------------------------------------------

bool GlRenderer::Init() {
    Shutdown();
    DriverAllocationScope driver;  // the shader compiler keeps caches
    std::string error;
    if (!BuildPrograms(error)) {
        Log::Error("RENDER: shaders do not build: " + error);
        Shutdown();
        return false;
    }
    white = GlObject::Make(GlKind::Texture);
    glBindTexture(GL_TEXTURE_2D, white.Id());
    const uint8_t pixel[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    streamVao = GlObject::Make(GlKind::VertexArray);
    streamVbo = GlObject::Make(GlKind::Buffer);
    streamIbo = GlObject::Make(GlKind::Buffer);
    instanceVbo = GlObject::Make(GlKind::Buffer);
    // The lit variant's shadow sampler always has a depth texture behind it, even in passes without shadows.
    if (!ShadowTarget(1)) {
        Log::Error("RENDER: no depth texture for the shadow map");
        Shutdown();
        return false;
    }
    ready = true;
    return true;
}

bool GlRenderer::ShadowTarget(int size) {
    if (shadowMap && shadowMapSize == size) return true;
    shadowMap = GlObject::Make(GlKind::Texture);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap.Id());
    // Float depth: a software renderer compares the stored value as it is, without unpacking it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    // Linear filtering of a compared depth texture gives each tap a 2 x 2 percentage-closer filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    shadowFramebuffer = GlObject::Make(GlKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap.Id(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glActiveTexture(GL_TEXTURE0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("RENDER: shadow map " + std::to_string(size) + "x" + std::to_string(size) +
                   " is not usable (framebuffer status " + std::to_string(status) + ")");
        shadowMap.Reset();
        shadowFramebuffer.Reset();
        shadowMapSize = 0;
        return false;
    }
    shadowMapSize = size;
    return true;
}

void GlRenderer::Shutdown() {
    meshes.clear();
    textures.clear();
    targets.clear();
    streamVao.Reset();
    streamVbo.Reset();
    streamIbo.Reset();
    white.Reset();
    shadowFramebuffer.Reset();
    shadowMap.Reset();
    shadowMapSize = 0;
    cullState = Faces::Both;  // a new context starts with culling off
    for (MeshProgram& p : meshPrograms) p = MeshProgram{};
    for (TerrainProgram& p : terrainPrograms) p = TerrainProgram{};
    grassWindProgram = GrassWindProgram{};
    depthProgram = DepthProgram{};
    lineProgram = LineProgram{};
    for (UiProgram& p : uiPrograms) p = UiProgram{};
    ready = false;
}

void GlRenderer::Render(const DrawList& frame) {
    if (!ready) {
        Log::Error("RENDER: Render before a successful Init; nothing drawn");
        return;
    }
    lastScreenWidth = frame.screenWidth;
    lastScreenHeight = frame.screenHeight;
    FindUiOccluders(frame.ui, uiOccluders);
    for (const ScenePass& pass : frame.passes) DrawPass(pass, frame.screenWidth, frame.screenHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, frame.screenWidth, frame.screenHeight);
    if (frame.passes.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    DrawUi(frame);
    glBindVertexArray(0);
    Prune();
}

void GlRenderer::DrawPass(const ScenePass& pass, int screenWidth, int screenHeight) {
    const bool shadowed = DrawShadowMap(pass);
    int width = screenWidth, height = screenHeight;
    if (pass.camera.target) {
        GpuTarget* target = TargetFor(pass.camera.target);
        if (!target) return;
        glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer.Id());
        width = pass.camera.target->Width();
        height = pass.camera.target->Height();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    if (pass.camera.clear) {
        const Color& c = pass.camera.clearColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (!pass.camera.target) DrawUiOccluders(width, height);
    glm::mat4 viewProjection = pass.camera.projection * pass.camera.view;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    SetCulling(Faces::Both);  // only closed shapes may leave faces out: code-built ones may be open
    DrawMeshes(pass, shadowed);
    SetCulling(Faces::Both);
    DrawLines(pass, viewProjection);
}

bool GlRenderer::DrawShadowMap(const ScenePass& pass) {
    const ShadowFrustum& frustum = pass.shadow.frustum;
    if (!frustum.IsValid() || pass.shadow.casters.empty()) return false;
    if (!ShadowTarget(std::clamp(frustum.mapSize(), 1, 4096))) {
        ShadowTarget(1);  // keep a depth texture behind the sampler
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer.Id());
    glViewport(0, 0, shadowMapSize, shadowMapSize);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    SetCulling(Faces::Both);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4.0f);  // slope-scaled: faces the sun grazes need the most
    glUseProgram(depthProgram.program.Id());
    glUniformMatrix4fv(depthProgram.viewProjection, 1, GL_FALSE, glm::value_ptr(frustum.viewProjection()));
    // Casters of one mesh and sub-mesh go out together. A closed caster's faces turned from the
    // sun lie behind its faces towards it, so leaving them out keeps the map as it is.
    const FaceCulling culling = FaceCulling::ForShadow(frustum);
    casters.clear();
    for (const MeshDraw& draw : pass.shadow.casters) {
        if (GpuMesh* gpu = Upload(draw.mesh)) casters.push_back({&draw, gpu, FacesOf(draw, *gpu, culling)});
    }
    std::stable_sort(casters.begin(), casters.end(), [](const Caster& a, const Caster& b) {
        if (a.draw->mesh != b.draw->mesh) return std::less<>()(a.draw->mesh.get(), b.draw->mesh.get());
        if (a.draw->subMesh != b.draw->subMesh) return a.draw->subMesh < b.draw->subMesh;
        return a.faces < b.faces;
    });
    for (size_t first = 0; first < casters.size();) {
        const Caster& head = casters[first];
        size_t end = first + 1;
        while (end < casters.size() && casters[end].draw->mesh == head.draw->mesh &&
               casters[end].draw->subMesh == head.draw->subMesh && casters[end].faces == head.faces)
            ++end;
        models.clear();
        for (size_t i = first; i < end; ++i) models.push_back(casters[i].draw->model);
        DrawModels(*head.gpu, head.draw->subMesh, head.faces, models.data(), models.size());
        first = end;
    }
    SetCulling(Faces::Both);
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
}

void GlRenderer::SetCulling(Faces faces) {
    if (faces == cullState) return;
    if (faces == Faces::Both) {
        glDisable(GL_CULL_FACE);
    } else {
        if (cullState == Faces::Both) glEnable(GL_CULL_FACE);
        glFrontFace(faces == Faces::Front ? GL_CCW : GL_CW);
    }
    cullState = faces;
}

Faces GlRenderer::FacesOf(const MeshDraw& draw, const GpuMesh& gpu, const FaceCulling& rule) const {
    const bool closed = draw.subMesh >= 0 ? static_cast<size_t>(draw.subMesh) < gpu.closed.size() && gpu.closed[draw.subMesh]
                                          : std::find(gpu.closed.begin(), gpu.closed.end(), 1) != gpu.closed.end();
    return closed ? rule.For(draw.mesh->GetBounds(), draw.model) : Faces::Both;
}

void GlRenderer::DrawSubMeshes(const GpuMesh& gpu, int subMesh, Faces faces, GLsizei instances) {
    glBindVertexArray(gpu.vao.Id());
    size_t indexSize = gpu.indexType == GL_UNSIGNED_SHORT ? 2 : 4;
    for (size_t s = 0; s < gpu.subMeshes.size(); ++s) {
        if (subMesh >= 0 && static_cast<size_t>(subMesh) != s) continue;
        auto [first, count] = gpu.subMeshes[s];
        if (count == 0) continue;
        SetCulling(gpu.closed[s] ? faces : Faces::Both);
        DriverAllocationScope driver;  // the driver compiles state variants at draw time
        const void* offset = reinterpret_cast<void*>(first * indexSize);
        if (instances == 1) glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), gpu.indexType, offset);
        else glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), gpu.indexType, offset, instances);
    }
}

void GlRenderer::DrawModels(const GpuMesh& gpu, int subMesh, Faces faces, const glm::mat4* matrices, size_t count) {
    constexpr GLuint ModelAttribute = 4;  // aModel: four columns
    if (count == 0) return;
    if (count == 1) {
        // A disabled attribute array reads the current value: the one matrix, column by column.
        for (GLuint c = 0; c < 4; ++c) glVertexAttrib4fv(ModelAttribute + c, glm::value_ptr(matrices[0][static_cast<int>(c)]));
        DrawSubMeshes(gpu, subMesh, faces);
        return;
    }
    glBindVertexArray(gpu.vao.Id());
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(glm::mat4)), matrices, GL_STREAM_DRAW);
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(ModelAttribute + c);
        glVertexAttribPointer(ModelAttribute + c, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<void*>(c * sizeof(glm::vec4)));
        glVertexAttribDivisor(ModelAttribute + c, 1);
    }
    DrawSubMeshes(gpu, subMesh, faces, static_cast<GLsizei>(count));
    for (GLuint c = 0; c < 4; ++c) glDisableVertexAttribArray(ModelAttribute + c);
}

size_t GlRenderer::RunOfSame(size_t first) const {
    const MeshItem& a = items[first];
    if (a.blended) return first + 1;  // see-through ones keep their far-to-near order
    size_t end = first + 1;
    for (; end < items.size(); ++end) {
        const MeshItem& b = items[end];
        if (b.blended || b.gpu != a.gpu || b.draw->subMesh != a.draw->subMesh) break;
        if (b.variant != a.variant || b.shadow != a.shadow || b.grassWind != a.grassWind || b.terrain != a.terrain ||
            b.texture != a.texture || b.flipV != a.flipV || b.faces != a.faces)
            break;
        const bool sameLook = a.terrain >= 0 || a.grassWind
                                  ? b.draw->material == a.draw->material && b.draw->properties == a.draw->properties
                                  : b.color == a.color && b.specular == a.specular;
        if (!sameLook) break;
    }
    return end;
}

void GlRenderer::GatherModels(size_t first, size_t end) {
    models.clear();
    for (size_t i = first; i < end; ++i) models.push_back(items[i].draw->model);
}

void GlRenderer::SetPassUniforms(MeshProgram& p, const ScenePass& pass, const glm::mat4& viewProjection,
                                 bool shadowed) {
    glUseProgram(p.program.Id());
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const SunLight& sun = pass.sun;
    glUniform3fv(p.sunDirection, 1, glm::value_ptr(sun.direction));
    glUniform3fv(p.sunColor, 1, glm::value_ptr(Linear(sun.color) * sun.intensity));
    glm::vec3 ambient = Linear(sun.ambient);
    glUniform3fv(p.skyAmbient, 1, glm::value_ptr(ambient * SkyAmbient));
    glUniform3fv(p.groundAmbient, 1, glm::value_ptr(ambient * GroundAmbient));
    const SpotLight& spot = pass.spot;
    glUniform3fv(p.spotPosition, 1, glm::value_ptr(spot.position));
    const float spotLength = glm::length(spot.direction);
    glUniform3fv(p.spotDirection, 1, glm::value_ptr(spotLength > 0 ? spot.direction / spotLength : glm::vec3(0, 0, 1)));
    glUniform3fv(p.spotColor, 1, glm::value_ptr(Linear(spot.color) * spot.intensity));
    glUniform1f(p.spotInverseRange, 1.0f / std::max(spot.range, 0.001f));
    float half = glm::radians(std::clamp(spot.spotAngle, 1.0f, 179.0f) * 0.5f);
    glUniform2fv(p.spotCone, 1, glm::value_ptr(Ramp(std::cos(half), std::cos(half * 0.8f))));
    glUniform1i(p.mainTex, 0);
    glm::vec3 eye = glm::inverse(pass.camera.view)[3];
    glUniform3fv(p.eye, 1, glm::value_ptr(eye));
    const Color& fog = pass.camera.clearColor;
    glUniform3f(p.fogColor, fog.r, fog.g, fog.b);
    glUniform2fv(p.fog, 1, glm::value_ptr(Ramp(FogStart, FogEnd)));
    const ShadowFrustum& frustum = pass.shadow.frustum;
    glUniform1i(p.shadowMap, 1);
    // Clip space to texture space: x, y and depth from [-1, 1] to [0, 1].
    const glm::mat4 toTexture{0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1};
    glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(toTexture * frustum.viewProjection()));
    glUniform1f(p.shadowNormalOffset, shadowed ? frustum.texelSize() * ShadowNormalOffset : 0.0f);
    // A fade that ends before the eye turns the shadows off for the whole pass.
    const glm::vec2 fade = shadowed && frustum.distance() > 0 ? Ramp(frustum.distance() * ShadowFadeStart, frustum.distance())
                                                             : glm::vec2(0.0f, 1.0f);
    glUniform2fv(p.shadowFade, 1, glm::value_ptr(fade));
    glUniform1f(p.shadowStrength, ShadowStrength);
}

void GlRenderer::SortMeshes(const ScenePass& pass, bool shadowed) {
    items.clear();
    const FaceCulling culling = FaceCulling::ForCamera(pass.camera.view, pass.camera.projection);
    for (const MeshDraw& draw : pass.meshes) {
        GpuMesh* gpu = Upload(draw.mesh);
        if (!gpu) continue;
        const Material* material = draw.material.get();
        MeshItem item;
        item.draw = &draw;
        item.gpu = gpu;
        item.variant = VariantOf(material);
        item.specular = material ? material->GetFloat("_Specular") : 0.0f;
        const bool lit = item.variant == MeshVariant::Lit;
        if (lit) item.variant = LitVariant(pass.spot.enabled, item.specular > 0);
        item.grassWind = material && material->shader == GlGrassWindShader::ShaderName;
        // Grass always looks up: its patches are many and small.
        item.shadow = item.grassWind || (lit && shadowed && draw.receivesShadow);
        const int terrainKind = material ? GlTerrainShader::KindOf(material->shader) : -1;
        if (terrainKind >= 0) {
            const int index = TerrainProgramIndex(terrainKind, GlTerrainShader::HasOverlays(*material), pass.spot.enabled,
                                                  item.shadow);
            if (EnsureTerrainProgram(index)) item.terrain = index;
        }
        item.flipV = true;  // mesh uvs have v = 0 at the bottom
        item.texture = TextureFor(material ? material->mainTexture() : nullptr, item.flipV);
        item.program = EnsureMeshProgram(static_cast<int>(item.variant)) ? static_cast<int>(item.variant) : static_cast<int>(MeshVariant::Lit);
        if (item.texture == white.Id() && EnsureMeshProgram(item.program + GlShaders::MeshVariantCount))
            item.program += GlShaders::MeshVariantCount;
        if (lit && !item.shadow && item.terrain < 0) {
            if (EnsureMeshProgram(item.program + GlShaders::MeshVariantCount * 2)) item.program += GlShaders::MeshVariantCount * 2;
            else item.shadow = true;  // the program that looks up draws it the same
        }
        // Small faces take their eye distance and fog from their corners, as the ground does.
        if (item.terrain < 0 && !item.grassWind && item.gpu->longestEdge * LargestScale(draw.model) <= VertexFogFace &&
            EnsureMeshProgram(item.program + GlShaders::MeshVariantCount * 4))
            item.program += GlShaders::MeshVariantCount * 4;
        item.blended = material && material->color().a < 1.0f;
        item.color = material ? material->color() : Color::White();
        item.depth = -(pass.camera.view * draw.model[3]).z;
        // See-through ones show their far side through the near one.
        if (!item.blended) item.faces = FacesOf(draw, *gpu, culling);
        items.push_back(item);
    }
    // Opaque first, grouped to save state changes and near to far so hidden pixels are not
    // shaded; see-through ones last and far to near, so they blend over what lies behind them.
    std::stable_sort(items.begin(), items.end(), [](const MeshItem& a, const MeshItem& b) {
        if (a.blended != b.blended) return !a.blended;
        if (a.blended) return a.depth > b.depth;
        if (a.variant != b.variant) return a.variant < b.variant;
        if (a.shadow != b.shadow) return a.shadow;
        if (a.grassWind != b.grassWind) return !a.grassWind;
        if (a.terrain != b.terrain) return a.terrain < b.terrain;
        if (a.texture != b.texture) return a.texture < b.texture;
        // Lit, unlit and vertex-colour items are drawn by their colour and shine alone, so copies
        // of a material group together; terrain and grass read more of their material.
        if (a.terrain >= 0 || a.grassWind) {
            if (a.draw->material != b.draw->material) return a.draw->material.owner_before(b.draw->material);
        } else {
            const auto key = [](const MeshItem& m) { return std::tie(m.color.r, m.color.g, m.color.b, m.color.a, m.specular); };
            if (key(a) != key(b)) return key(a) < key(b);
        }
        if (a.gpu != b.gpu) return std::less<>()(a.gpu, b.gpu);  // repeats of a mesh draw as one
        if (a.draw->subMesh != b.draw->subMesh) return a.draw->subMesh < b.draw->subMesh;
        if (a.faces != b.faces) return a.faces < b.faces;
        return a.depth < b.depth;
    });
}

void GlRenderer::DrawMeshes(const ScenePass& pass, bool shadowed) {
    SortMeshes(pass, shadowed);
    if (items.empty()) return;
    glm::mat4 viewProjection = pass.camera.projection * pass.camera.view;

    for (MeshProgram& p : meshPrograms)
        if (p.program) SetPassUniforms(p, pass, viewProjection, shadowed);
    for (TerrainProgram& p : terrainPrograms)
        if (p.mesh.program) SetPassUniforms(p.mesh, pass, viewProjection, shadowed);
    SetPassUniforms(grassWindProgram.mesh, pass, viewProjection, shadowed);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap.Id());
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    const MeshProgram* program = nullptr;
    GLuint boundTexture = 0;
    bool blending = false;
    for (size_t first = 0; first < items.size();) {
        const size_t end = RunOfSame(first);
        const MeshItem& item = items[first];
        const MeshProgram& p = item.grassWind ? grassWindProgram.mesh
                               : item.terrain >= 0 ? terrainPrograms[item.terrain].mesh
                                                   : meshPrograms[item.program];
        if (&p != program) {
            program = &p;
            glUseProgram(p.program.Id());
        }
        if (item.terrain >= 0 && item.draw->material)
            BindTerrain(terrainPrograms[item.terrain], *item.draw->material, static_cast<GlTerrainShader::Kind>(item.terrain / 8));
        if (item.texture != boundTexture) {
            boundTexture = item.texture;
            glBindTexture(GL_TEXTURE_2D, item.texture);
        }
        if (item.blended != blending) {
            blending = item.blended;
            if (blending) glEnable(GL_BLEND);
            else glDisable(GL_BLEND);
        }
        const MeshDraw& draw = *item.draw;
        glUniform1f(p.flipV, item.flipV ? 1.0f : 0.0f);
        glUniform4f(p.color, item.color.r, item.color.g, item.color.b, item.color.a);
        glUniform1f(p.specular, item.specular);
        if (item.grassWind) SetGrassWindUniforms(draw);
        GatherModels(first, end);
        DrawModels(*item.gpu, draw.subMesh, item.faces, models.data(), models.size());
        first = end;
    }
    glDisable(GL_BLEND);
}

bool GlRenderer::EnsureMeshProgram(int index) {
    MeshProgram& p = meshPrograms[index];
    if (p.program) return true;
    if (meshProgramFailed[index]) return false;
    const auto variant = static_cast<MeshVariant>(index % GlShaders::MeshVariantCount);
    const int row = index / GlShaders::MeshVariantCount;
    std::string defines = header + GlShaders::Define(variant);
    if (row % 2 != 0) defines += "#define PLAIN 1\n";
    if ((row / 2) % 2 != 0) defines += "#define UNSHADOWED 1\n";
    if (row >= 4) defines += "#define FOG_PER_VERTEX 1\n";
    std::string error;
    p.program = GlShaders::Build(defines, GlShaders::MeshVertex, GlShaders::MeshFragment, error);
    if (!p.program) {
        meshProgramFailed[index] = true;  // said once; such draws keep a fuller program, or the plain lit one
        Log::Error("RENDER: mesh shader does not build: " + error);
        return false;
    }
    LookUpUniforms(p);
    return true;
}

bool GlRenderer::EnsureTerrainProgram(int index) {
    TerrainProgram& p = terrainPrograms[index];
    if (p.mesh.program) return true;
    if (p.failed) return false;
    const auto kind = static_cast<GlTerrainShader::Kind>(index / 8);  // see TerrainProgramIndex
    const bool overlays = (index / 4) % 2 != 0, spot = (index / 2) % 2 != 0, unshadowed = index % 2 != 0;
    // The ground's faces are a few metres across, small next to the fog's ramp: its vertices
    // give the fog, which saves its pixels (the most of a frame) a square root and a ramp.
    const std::string defines = header + GlShaders::Define(spot ? MeshVariant::LitSpot : MeshVariant::Lit) +
                                (unshadowed ? "#define UNSHADOWED 1\n" : "") + "#define FOG_PER_VERTEX 1\n";
    const std::string fragment = GlTerrainShader::Fragment(kind, overlays, GlShaders::MeshFragment);
    const std::string vertex = GlTerrainShader::Vertex(kind, GlShaders::MeshVertex);
    std::string error;
    p.mesh.program = GlShaders::Build(defines, vertex.c_str(), fragment.c_str(), error);
    if (!p.mesh.program) {
        p.failed = true;  // said once; the terrain draws as a plain lit mesh
        Log::Error("RENDER: terrain shader does not build: " + error);
        return false;
    }
    LookUpUniforms(p.mesh);
    p.terrain.Find(p.mesh.program.Id());
    return true;
}

// Hands GlTerrainShader a callback that puts a texture on the unit it names, going through the
// same cache as other textures; the row order TextureFor reports is not used here. Unit 0 is
// selected again at the end because the callback changes the active unit.
void GlRenderer::BindTerrain(const TerrainProgram& p, const Material& material, GlTerrainShader::Kind kind) {
    GlTerrainShader::Apply(p.terrain, material, kind, [this](int unit, const std::shared_ptr<const Texture>& texture) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        bool topFirst = true;
        glBindTexture(GL_TEXTURE_2D, TextureFor(texture, topFirst));
    }, terrainAtlas);
    glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::DrawLines(const ScenePass& pass, const glm::mat4& viewProjection) {
    if (pass.lines.empty()) return;
    std::vector<StreamVertex>& vertices = streamVertices;
    vertices.clear();
    for (const DebugLine& line : pass.lines) {
        for (const glm::vec3& p : {line.start, line.end}) {
            StreamVertex v{{p.x, p.y, p.z}, {0, 0}, {}};
            SetColor(v.color, line.color);
            vertices.push_back(v);
        }
    }
    DrawStreamed(GL_LINES, viewProjection);
}

void GlRenderer::DrawStreamed(GLenum mode, const glm::mat4& viewProjection) {
    glUseProgram(lineProgram.program.Id());
    glUniformMatrix4fv(lineProgram.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(streamVao.Id());
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(streamVertices.size() * sizeof(StreamVertex)),
                 streamVertices.data(), GL_STREAM_DRAW);
    StreamAttributes<StreamVertex>();
    DriverAllocationScope driver;
    glDrawArrays(mode, 0, static_cast<GLsizei>(streamVertices.size()));
}

void GlRenderer::DrawUiOccluders(int screenWidth, int screenHeight) {
    if (uiOccluders.empty() || screenWidth <= 0 || screenHeight <= 0) return;
    std::vector<StreamVertex>& vertices = streamVertices;
    vertices.clear();
    for (const PixelRect& r : uiOccluders) {
        const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
        for (glm::vec2 p : {glm::vec2(x0, y0), glm::vec2(x1, y0), glm::vec2(x1, y1), glm::vec2(x0, y0), glm::vec2(x1, y1),
                            glm::vec2(x0, y1)})
            vertices.push_back({{p.x, p.y, 0.0f}, {0, 0}, {}});
    }
    // Screen pixels (y down) to the near plane: the world's pixels under the UI then fail the
    // depth test and are never shaded. The UI is drawn over them later.
    glm::mat4 toNear(0.0f);
    toNear[0][0] = 2.0f / static_cast<float>(screenWidth);
    toNear[1][1] = -2.0f / static_cast<float>(screenHeight);
    toNear[3] = glm::vec4(-1.0f, 1.0f, -1.0f, 1.0f);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDisable(GL_BLEND);
    SetCulling(Faces::Both);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    DrawStreamed(GL_TRIANGLES, toNear);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlRenderer::DrawUi(const DrawList& frame) {
    if (frame.ui.empty() || frame.screenWidth <= 0 || frame.screenHeight <= 0) return;
    std::vector<StreamVertex>& vertices = streamVertices;
    std::vector<uint32_t>& indices = streamIndices;
    vertices.clear();
    indices.clear();
    SplitUiBatches(frame.ui, batches);
    for (const UiBatch& batch : batches) {
        // A batch draws from two textures; a vertex's z says which one its quad samples.
        const Texture* coverage = batch.coverage == UiBatch::None ? nullptr : frame.ui[batch.coverage].texture.get();
        for (size_t i = batch.first; i < batch.first + batch.count; ++i) {
            const UiQuad& quad = frame.ui[i];
            const float z = coverage && quad.texture.get() == coverage ? 1.0f : 0.0f;
            auto base = static_cast<uint32_t>(vertices.size());
            for (const UiVertex& corner : quad.corners) {
                StreamVertex v{{corner.position.x, corner.position.y, z}, {corner.uv.x, corner.uv.y}, {}};
                SetColor(v.color, corner.color);
                vertices.push_back(v);
            }
            for (uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + corner);
        }
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const UiProgram& p : uiPrograms) {
        glUseProgram(p.program.Id());
        glUniform2f(p.screen, static_cast<float>(frame.screenWidth), static_cast<float>(frame.screenHeight));
        glUniform1i(p.texture, 0);
        glUniform1i(p.coverage, 1);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(streamVao.Id());
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(StreamVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    StreamAttributes<StreamVertex>();

    for (const UiBatch& batch : batches) {
        const UiQuad& first = frame.ui[batch.first];
        if (first.clipped) {
            glEnable(GL_SCISSOR_TEST);
            auto x = static_cast<GLint>(std::floor(first.clip.x));
            auto y = static_cast<GLint>(std::floor(static_cast<float>(frame.screenHeight) - first.clip.y - first.clip.height));
            glScissor(x, y, static_cast<GLsizei>(std::max(std::ceil(first.clip.width), 0.0f)),
                      static_cast<GLsizei>(std::max(std::ceil(first.clip.height), 0.0f)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        const UiProgram& program = uiPrograms[static_cast<int>(UiVariantOf(frame.ui, batch))];
        glUseProgram(program.program.Id());
        bool pixelRows = true, coverageRows = true;
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, batch.coverage == UiBatch::None ? white.Id()
                                                                     : TextureFor(frame.ui[batch.coverage].texture, coverageRows));
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, TextureFor(batch.colour == UiBatch::None ? nullptr : frame.ui[batch.colour].texture, pixelRows));
        // UI uvs have v = 0 at the top, like Texture2D rows; render targets are stored bottom first.
        glUniform1f(program.flipV, pixelRows ? 0.0f : 1.0f);
        {
            DriverAllocationScope driver;
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count * 6), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(batch.first * 6 * sizeof(uint32_t)));
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

GlRenderer::GpuMesh* GlRenderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh || mesh->VertexCount() == 0) return nullptr;
    auto& slot = meshes[mesh->Id()];
    if (slot && slot->version == mesh->Version() && SameObject(slot->source, mesh)) return slot.get();
    if (!slot) {
        slot = std::make_unique<GpuMesh>();
        slot->vao = GlObject::Make(GlKind::VertexArray);
        slot->vbo = GlObject::Make(GlKind::Buffer);
        slot->ibo = GlObject::Make(GlKind::Buffer);
    }
    GpuMesh& gpu = *slot;
    gpu.source = mesh;
    gpu.version = mesh->Version();

    const auto& positions = mesh->Vertices();
    const auto& normals = mesh->Normals();
    const auto& uvs = mesh->UVs(0);
    const auto& colors = mesh->Colors();
    std::vector<MeshVertex> vertices(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        MeshVertex& v = vertices[i];
        glm::vec3 n = normals.empty() ? glm::vec3(0, 1, 0) : normals[i];
        glm::vec2 uv = uvs.empty() ? glm::vec2(0.0f) : uvs[i];
        v = {{positions[i].x, positions[i].y, positions[i].z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {1, 1, 1, 1}};
        if (!colors.empty()) SetColor(v.color, colors[i]);
    }
    bool wide = mesh->GetIndexFormat() == IndexFormat::UInt32;
    gpu.indexType = wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
    std::vector<uint32_t> all;
    gpu.subMeshes.clear();
    for (int s = 0; s < mesh->SubMeshCount(); ++s) {
        const auto& indices = mesh->GetTriangles(s);
        gpu.subMeshes.emplace_back(all.size(), indices.size());
        all.insert(all.end(), indices.begin(), indices.end());
    }
    gpu.closed.clear();
    for (int s = 0; s < mesh->SubMeshCount(); ++s) gpu.closed.push_back(ClosedSurface::Test(*mesh, s) ? 1 : 0);
    gpu.longestEdge = LongestEdge(positions, all);

    glBindVertexArray(gpu.vao.Id());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo.Id());
    if (wide) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * 4), all.data(), GL_STATIC_DRAW);
    } else {
        std::vector<uint16_t> narrow(all.begin(), all.end());  // the mesh keeps 16-bit meshes under 65,536 vertices
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrow.size() * 2), narrow.data(), GL_STATIC_DRAW);
    }
    auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    glBindVertexArray(0);
    return &gpu;
}

GLuint GlRenderer::TextureFor(const std::shared_ptr<const Texture>& texture, bool& storedTopFirst) {
    if (!texture) return white.Id();
    if (auto target = std::dynamic_pointer_cast<const RenderTexture>(texture)) {
        GpuTarget* gpu = TargetFor(target);
        storedTopFirst = false;  // drawn by GL, bottom row first
        return gpu ? gpu->color.Id() : white.Id();
    }
    auto pixels = std::dynamic_pointer_cast<const Texture2D>(texture);
    if (!pixels || pixels->Width() == 0 || pixels->Height() == 0) return white.Id();
    auto& slot = textures[texture->Id()];
    if (slot && slot->version == texture->Version() && SameObject(slot->source, texture)) return slot->texture.Id();
    if (!slot) {
        slot = std::make_unique<GpuTexture>();
        slot->texture = GlObject::Make(GlKind::Texture);
    }
    slot->source = texture;
    slot->version = texture->Version();
    glBindTexture(GL_TEXTURE_2D, slot->texture.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Coverage is stored as one red byte and read as white with that alpha.
    const bool alpha = pixels->Format() == TextureFormat::Alpha8;
    const GLenum format = alpha ? GL_RED : GL_RGBA;
    if (slot->width == pixels->Width() && slot->height == pixels->Height()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels->Width(), pixels->Height(), format, GL_UNSIGNED_BYTE,
                        pixels->Pixels().data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, pixels->Width(), pixels->Height(), 0, format,
                     GL_UNSIGNED_BYTE, pixels->Pixels().data());
        slot->width = pixels->Width();
        slot->height = pixels->Height();
        if (alpha) {
            const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            for (int i = 0; i < 4; ++i) glTexParameteri(GL_TEXTURE_2D, static_cast<GLenum>(GL_TEXTURE_SWIZZLE_R + i), swizzle[i]);
        }
    }
    GLint filter = texture->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint wrap = texture->wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return slot->texture.Id();
}

// Finds or builds the framebuffer of a render texture. No target, a size not above 0 or a
// framebuffer GL rejects gives null; a rejected one leaves the cache, so the next use tries again.
// Building leaves framebuffer 0 bound, so callers bind the result afterwards.
GlRenderer::GpuTarget* GlRenderer::TargetFor(const std::shared_ptr<const RenderTexture>& target) {
    if (!target || target->Width() <= 0 || target->Height() <= 0) return nullptr;
    auto& slot = targets[target->Id()];
    if (slot && SameObject(slot->source, target)) return slot.get();
    slot = std::make_unique<GpuTarget>();
    slot->source = target;
    slot->color = GlObject::Make(GlKind::Texture);
    glBindTexture(GL_TEXTURE_2D, slot->color.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target->Width(), target->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    slot->framebuffer = GlObject::Make(GlKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, slot->framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, slot->color.Id(), 0);
    if (target->HasDepth()) {
        slot->depth = GlObject::Make(GlKind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, slot->depth.Id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target->Width(), target->Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, slot->depth.Id());
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("RENDER: render texture " + std::to_string(target->Width()) + "x" + std::to_string(target->Height()) +
                   " is not usable (framebuffer status " + std::to_string(status) + ")");
        // slot refers into this map and must not be used after the erase.
        targets.erase(target->Id());
        return nullptr;
    }
    return slot.get();
}

// Erasing an entry also deletes its GL objects, so the context must be current.
void GlRenderer::Prune() {
    std::erase_if(meshes, [](const auto& entry) { return entry.second->source.expired(); });
    std::erase_if(textures, [](const auto& entry) { return entry.second->source.expired(); });
    std::erase_if(targets, [](const auto& entry) { return entry.second->source.expired(); });
}

Bitmap GlRenderer::ReadPixels(const RenderTexture* target) {
    Bitmap image;
    if (!ready) return image;
    GLuint framebuffer = 0;
    image.width = lastScreenWidth;
    image.height = lastScreenHeight;
    if (target) {
        auto it = targets.find(target->Id());
        if (it == targets.end()) return {};
        framebuffer = it->second->framebuffer.Id();
        image.width = target->Width();
        image.height = target->Height();
    }
    if (image.width <= 0 || image.height <= 0) return {};
    std::vector<uint8_t> rows(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL reads bottom row first; images are top first.
    image.rgba.resize(rows.size());
    size_t stride = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.rgba[static_cast<size_t>(y) * stride],
                    &rows[static_cast<size_t>(image.height - 1 - y) * stride], stride);
    return image;
}

}  // namespace engine
