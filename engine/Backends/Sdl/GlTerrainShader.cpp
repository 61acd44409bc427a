#include "engine/Backends/Sdl/GlTerrainShader.h"

#include <algorithm>
#include <string>

#include "engine/Render/Material.h"
#include "engine/Render/Texture.h"
#include "engine/Render/Texture2D.h"

namespace engine::GlTerrainShader {

namespace {

// Appended to the mesh fragment shader, which declares TerrainAlbedo() under TERRAIN and
// provides vWorld, vNormal, vUv and uEye.
const char* const Albedo = R"(
uniform sampler2D uControl;
uniform sampler2D uControl2;
uniform vec2 uControlFit;  // normalized terrain position to texel centres: scale, offset
uniform int uLayerCount;   // layers with a texture, 1 to LAYERS
uniform sampler2D uSplat1;
uniform sampler2D uSplat2;
uniform sampler2D uSplat3;
#if LAYERS > 3
uniform sampler2D uSplat4;
uniform sampler2D uSplat5;
uniform sampler2D uSplat6;
#endif
uniform vec4 uTiling[LAYERS];  // near scale, far scale, mix start, mix end
uniform vec4 uAngle[LAYERS];   // slope window in degrees: from, to, smoothing; height-mask scale
uniform vec4 uHeight[LAYERS];  // height window: from, to, smoothing; bleed
uniform vec4 uExtra[LAYERS];   // world projection, noise scale, noise amount
uniform sampler2D uAddLayers;
uniform int uHasAddLayers;
uniform sampler2D uNoise;
uniform int uHasNoise;
uniform int uAutoDebug;

float TerrainWindow(float x, vec3 w) {
    return clamp((x - w.x) / w.z, 0.0, 1.0) * clamp((w.y - x) / w.z, 0.0, 1.0);
}

// The layer's colour: near tiling close by, far tiling beyond, both only inside the band.
vec4 TerrainLayer(sampler2D tex, int i, vec2 tc, float dist) {
    vec4 t = uTiling[i];
    vec2 base = uExtra[i].x > 0.5 ? vWorld.xz : tc;
    float far = clamp((dist - t.z) / max(t.w - t.z, 0.001), 0.0, 1.0);
    if (far <= 0.0) return texture(tex, base * t.x);
    if (far >= 1.0) return texture(tex, base * t.y);
    return mix(texture(tex, base * t.x), texture(tex, base * t.y), far);
}

vec4 TerrainAlbedo() {
    vec2 tc = vec2(vUv.x, 1.0 - vUv.y);  // the terrain's u, v (mesh uvs come flipped for images)
    vec2 ctl = tc * uControlFit.x + uControlFit.y;
    vec4 c = texture(uControl, ctl);
    float slope = degrees(acos(clamp(normalize(vNormal).y, -1.0, 1.0)));
    float dist = distance(vWorld, uEye);
    float w[LAYERS];
    float own[LAYERS];
    own[0] = c.g;
    own[1] = c.b;
    own[2] = c.a;
#if LAYERS > 3
    vec4 c2 = uLayerCount > 3 ? texture(uControl2, ctl) : vec4(0.0);
    own[3] = c2.r;
    own[4] = c2.g;
    own[5] = c2.b;
#endif
    float best = 0.0;
    for (int i = 0; i < LAYERS; ++i) {
        w[i] = 0.0;
        if (i >= uLayerCount) continue;
        float fit = TerrainWindow(slope, uAngle[i].xyz) * TerrainWindow(vWorld.y, uHeight[i].xyz);
        w[i] = own[i] + c.r * fit;
        best = max(best, w[i]);
    }
    float sum = 0.0;
    for (int i = 0; i < LAYERS; ++i) {
        if (i >= uLayerCount) break;
        float t = clamp(best - uHeight[i].w, 0.0, 1.0);
        w[i] = clamp((w[i] - t) / max(best - t, 0.0001), 0.0, 1.0);
        sum += w[i];
    }
    vec4 col[LAYERS];
    for (int i = 0; i < LAYERS; ++i) col[i] = vec4(0.0);
    if (w[0] > 0.0) col[0] = TerrainLayer(uSplat1, 0, tc, dist);
    if (w[1] > 0.0) col[1] = TerrainLayer(uSplat2, 1, tc, dist);
    if (w[2] > 0.0) col[2] = TerrainLayer(uSplat3, 2, tc, dist);
#if LAYERS > 3
    if (w[3] > 0.0) col[3] = TerrainLayer(uSplat4, 3, tc, dist);
    if (w[4] > 0.0) col[4] = TerrainLayer(uSplat5, 4, tc, dist);
    if (w[5] > 0.0) col[5] = TerrainLayer(uSplat6, 5, tc, dist);
#endif
#ifdef HEIGHT_BLEND
    // The colour's alpha is the layer's height: where layers meet, the higher one shows.
    float top = 0.0;
    for (int i = 0; i < LAYERS; ++i) {
        w[i] = w[i] > 0.0 ? w[i] + col[i].a * uAngle[i].w : 0.0;
        top = max(top, w[i]);
    }
    sum = 0.0;
    for (int i = 0; i < LAYERS; ++i) {
        w[i] = w[i] > 0.0 ? max(w[i] - (top - 0.2), 0.0) : 0.0;  // a layer without weight stays out
        sum += w[i];
    }
#endif
    vec3 albedo = vec3(0.0);
    float noiseScale = 0.0, noiseAmount = 0.0;
    for (int i = 0; i < LAYERS; ++i) {
        if (i >= uLayerCount) break;
        float k = w[i] / max(sum, 0.0001);
        albedo += col[i].rgb * k;
        noiseScale += uExtra[i].y * k;
        noiseAmount += uExtra[i].z * k;
    }
#ifdef TERRAIN_OVERLAYS
    if (uHasNoise != 0 && noiseAmount > 0.0) albedo *= mix(1.0, texture(uNoise, vWorld.xz * noiseScale).r * 2.0, noiseAmount);
    if (uHasAddLayers != 0) {
        vec4 add = texture(uAddLayers, tc);
        albedo = mix(albedo, add.rgb, add.a);
    }
#endif
    if (uAutoDebug != 0) albedo = vec3(w[0], w[1], w[2]) / max(sum, 0.0001);
    return vec4(albedo, 1.0);
}
)";

// The additive shader's weights per vertex (the slope and the splat texels are smooth at the
// mesh's spacing), so that a pixel needs one fetch only.
const char* const WeightsVertex = R"(
uniform sampler2D uControl;
uniform vec2 uControlFit;
uniform int uLayerCount;
uniform mediump vec4 uTiling[LAYERS];  // shared with the fragment stage: same precision
uniform vec4 uAngle[LAYERS];
uniform vec4 uHeight[LAYERS];
out vec4 vTerrainWeights;  // layers 1 to 3, adding up to 1
out float vTerrainFar;     // share of the far tiling
float TerrainWindow(float x, vec3 w) {
    return clamp((x - w.x) / w.z, 0.0, 1.0) * clamp((w.y - x) / w.z, 0.0, 1.0);
}
void TerrainVertex(vec3 world, vec3 normal) {
    vec4 c = textureLod(uControl, aUv * uControlFit.x + uControlFit.y, 0.0);
    float slope = degrees(acos(clamp(normal.y, -1.0, 1.0)));
    float own[3] = float[3](c.g, c.b, c.a);
    float w[3];
    float best = 0.0;
    for (int i = 0; i < 3; ++i) {
        w[i] = 0.0;
        if (i >= uLayerCount) continue;
        w[i] = own[i] + c.r * TerrainWindow(slope, uAngle[i].xyz) * TerrainWindow(world.y, uHeight[i].xyz);
        best = max(best, w[i]);
    }
    float sum = 0.0;
    for (int i = 0; i < 3; ++i) {
        float t = clamp(best - uHeight[i].w, 0.0, 1.0);
        w[i] = i < uLayerCount ? clamp((w[i] - t) / max(best - t, 0.0001), 0.0, 1.0) : 0.0;
        sum += w[i];
    }
    vTerrainWeights = vec4(w[0], w[1], w[2], 0.0) / max(sum, 0.0001);
    float dist = distance(world, uEye);
    vTerrainFar = 0.0;
    for (int i = 0; i < 3; ++i) {
        vec4 t = uTiling[i];
        vTerrainFar += vTerrainWeights[i] * clamp((dist - t.z) / max(t.w - t.z, 0.001), 0.0, 1.0);
    }
}
)";

// One fetch a pixel: the layer and the tiling are drawn by an ordered noise in the proportions
// of the weights, so a blend reads as a fine speckle. The layers sit side by side in one atlas.
const char* const StochasticAlbedo = R"(
in vec4 vTerrainWeights;
in float vTerrainFar;
uniform sampler2D uAtlas;
uniform vec4 uAtlasFit;  // inside a tile: scale, offset; the tile's share of the width
uniform vec4 uTiling[LAYERS];
uniform vec4 uExtra[LAYERS];
uniform sampler2D uAddLayers;
uniform int uHasAddLayers;
uniform sampler2D uNoise;
uniform int uHasNoise;
uniform int uAutoDebug;
vec4 TerrainAlbedo() {
    float r = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    // Selects rather than an index into the uniforms: a software renderer gathers per pixel.
    bool first = r < vTerrainWeights.x, second = !first && r < vTerrainWeights.x + vTerrainWeights.y;
    float pick = first ? 0.0 : (second ? 1.0 : 2.0);
    vec4 t = first ? uTiling[0] : (second ? uTiling[1] : uTiling[2]);
    vec4 e = first ? uExtra[0] : (second ? uExtra[1] : uExtra[2]);
    float scale = fract(r * 11.0 + 0.37) < vTerrainFar ? t.y : t.x;
    vec2 tc = vec2(vUv.x, 1.0 - vUv.y);
    vec2 cell = fract((e.x > 0.5 ? vWorld.xz : tc) * scale) * uAtlasFit.x + uAtlasFit.y;
    vec3 albedo = texture(uAtlas, vec2((pick + cell.x) * uAtlasFit.z, cell.y)).rgb;
    albedo *= step(r, dot(vTerrainWeights.xyz, vec3(1.0)));  // no layer where no weight
#ifdef TERRAIN_OVERLAYS
    if (uHasNoise != 0) albedo *= mix(1.0, texture(uNoise, vWorld.xz * e.y).r * 2.0, e.z);
    if (uHasAddLayers != 0) {
        vec4 add = texture(uAddLayers, tc);
        albedo = mix(albedo, add.rgb, add.a);
    }
#endif
    if (uAutoDebug != 0) albedo = vTerrainWeights.rgb;
    return vec4(albedo, 1.0);
}
)";

const char* DefinesOf(Kind kind) {
    switch (kind) {
        case Kind::L3Additive: return "#define TERRAIN 1\n#define LAYERS 3\n#define STOCHASTIC 1\n";
        case Kind::L3Displacement: return "#define TERRAIN 1\n#define LAYERS 3\n#define HEIGHT_BLEND 1\n";
        case Kind::L6Displacement: return "#define TERRAIN 1\n#define LAYERS 6\n#define HEIGHT_BLEND 1\n";
    }
    return "";
}

// The C++ side of LAYERS: 6 for L6Displacement, 3 for the other two kinds.
int LayersOf(Kind kind) { return kind == Kind::L6Displacement ? 6 : 3; }

}  // namespace

// The match is exact, case included. A result other than -1 is the Kind's own value and can be
// cast back; test for -1 before the cast.
int KindOf(const std::string& shaderName) {
    if (shaderName == ShaderName::TerrainL3Additive) return static_cast<int>(Kind::L3Additive);
    if (shaderName == ShaderName::TerrainL3Displacement) return static_cast<int>(Kind::L3Displacement);
    if (shaderName == ShaderName::TerrainL6Displacement) return static_cast<int>(Kind::L6Displacement);
    return -1;
}

bool Stochastic(Kind kind) { return kind == Kind::L3Additive; }

std::string Vertex(Kind kind, const char* meshVertex) {
    if (!Stochastic(kind)) return meshVertex;
    return std::string("#define TERRAIN_VERTEX 1\n#define LAYERS 3\n") + meshVertex + WeightsVertex;
}

std::string Fragment(Kind kind, bool overlays, const char* meshFragment) {
    // Without overlays the variant leaves their fetches out: a software renderer would make them
    // behind a branch on a uniform too.
    return std::string(DefinesOf(kind)) + (overlays ? "#define TERRAIN_OVERLAYS 1\n" : "") + meshFragment +
           (Stochastic(kind) ? StochasticAlbedo : Albedo);
}

bool HasOverlays(const Material& material) {
    return material.GetTexture("_Noise") != nullptr || material.GetTexture("_AddLayers") != nullptr;
}

void Uniforms::Find(GLuint program) {
    auto at = [&](const char* name) { return glGetUniformLocation(program, name); };
    control = at("uControl");
    control2 = at("uControl2");
    controlFit = at("uControlFit");
    layerCount = at("uLayerCount");
    for (int i = 0; i < MaxLayers; ++i) splat[i] = at(("uSplat" + std::to_string(i + 1)).c_str());
    tiling = at("uTiling");
    angle = at("uAngle");
    height = at("uHeight");
    extra = at("uExtra");
    addLayers = at("uAddLayers");
    hasAddLayers = at("uHasAddLayers");
    noise = at("uNoise");
    hasNoise = at("uHasNoise");
    autoDebug = at("uAutoDebug");
    atlas = at("uAtlas");
    atlasFit = at("uAtlasFit");
}

void Apply(const Uniforms& u, const Material& material, Kind kind, const BindTexture& bind, LayerAtlas& atlas) {
    const int layers = LayersOf(kind);
    float tiling[MaxLayers * 4] = {}, angle[MaxLayers * 4] = {}, height[MaxLayers * 4] = {}, extra[MaxLayers * 4] = {};
    int textured = 0;
    int unit = FirstTextureUnit;
    const auto sampler = [&](GLint location, const std::shared_ptr<const Texture>& texture) {
        bind(unit, texture);
        glUniform1i(location, unit++);
    };
    const auto control = material.GetTexture("_Control");
    sampler(u.control, control);
    sampler(u.control2, material.GetTexture("_Control2"));
    const float res = static_cast<float>(std::max(control ? control->Width() : 1, 1));
    glUniform2f(u.controlFit, (res - 1) / res, 0.5f / res);
    for (int i = 0; i < layers; ++i) {
        const std::string p = "_L" + std::to_string(i + 1);
        const auto splat = material.GetTexture("_Splat" + std::to_string(i + 1));
        if (splat) textured = i + 1;
        sampler(u.splat[i], splat);
        float* t = &tiling[i * 4];
        t[0] = material.GetFloat(p + "Scale", 15);
        t[1] = material.GetFloat(p + "ScaleFar", 2);
        t[2] = material.GetFloat(p + "ScaleMixStart", 30);
        t[3] = material.GetFloat(p + "ScaleMixEnd", 300);
        float* a = &angle[i * 4];
        a[0] = material.GetFloat(p + "AngleMin", -1);
        a[1] = material.GetFloat(p + "AngleMax", -1);
        a[2] = std::max(material.GetFloat(p + "AngleSmooth", 0.1f), 0.001f);
        a[3] = material.GetFloat(p + "HeightmaskScale", 1);
        float* h = &height[i * 4];
        h[0] = material.GetFloat(p + "HeightMin", -1);
        h[1] = material.GetFloat(p + "HeightMax", -1);
        h[2] = std::max(material.GetFloat(p + "HeightSmooth", 0.1f), 0.001f);
        h[3] = material.GetFloat(p + "MixAmount", 0.001f);
        float* e = &extra[i * 4];
        e[0] = material.GetFloat(p + "TriPlanar");
        e[1] = material.GetFloat(p + "NoiseScale");
        e[2] = material.GetFloat(p + "NoiseAmount");
    }
    glUniform1i(u.layerCount, std::max(textured, 1));
    glUniform4fv(u.tiling, layers, tiling);
    glUniform4fv(u.angle, layers, angle);
    glUniform4fv(u.height, layers, height);
    glUniform4fv(u.extra, layers, extra);
    const auto addLayers = material.GetTexture("_AddLayers");
    const auto noise = material.GetTexture("_Noise");
    glUniform1i(u.hasAddLayers, addLayers ? 1 : 0);
    glUniform1i(u.hasNoise, noise ? 1 : 0);
    glUniform1i(u.autoDebug, material.GetFloat("_AutoDebug") != 0 ? 1 : 0);
    if (addLayers) sampler(u.addLayers, addLayers);
    if (noise) sampler(u.noise, noise);
    if (!Stochastic(kind)) return;
    const auto tiles = atlas.For(material, layers);
    const float side = static_cast<float>(std::max(tiles->Height(), 1));
    glUniform4f(u.atlasFit, 1 - 1 / side, 0.5f / side, 1.0f / static_cast<float>(layers), 0);
    sampler(u.atlas, tiles);
}

std::shared_ptr<const Texture> LayerAtlas::For(const Material& material, int layers) {
    std::vector<std::shared_ptr<const Texture2D>> sources;
    for (int i = 0; i < layers; ++i)
        sources.push_back(std::dynamic_pointer_cast<const Texture2D>(material.GetTexture("_Splat" + std::to_string(i + 1))));
    Entry& entry = entries[&material];
    bool same = entry.atlas && entry.sources.size() == sources.size();
    for (size_t i = 0; same && i < sources.size(); ++i)
        same = entry.sources[i].lock() == sources[i] && entry.versions[i] == (sources[i] ? sources[i]->Version() : 0);
    if (same) return entry.atlas;
    int side = 1;
    for (const auto& source : sources)
        if (source && source->Width() > 0) {
            side = std::min(source->Width(), 128);  // small: the whole atlas stays in the cache
            break;
        }
    entry.atlas = std::make_shared<Texture2D>(side * layers, side);
    entry.atlas->wrapMode = WrapMode::Clamp;
    entry.sources.assign(sources.begin(), sources.end());
    entry.versions.clear();
    for (int i = 0; i < layers; ++i) {
        const auto& source = sources[static_cast<size_t>(i)];
        entry.versions.push_back(source ? source->Version() : 0);
        if (!source || source->Width() == 0 || source->Height() == 0) continue;  // white
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                entry.atlas->SetPixel(i * side + x, y, source->GetPixel(x * source->Width() / side, y * source->Height() / side));
    }
    entry.atlas->Apply();
    return entry.atlas;
}

}  // namespace engine::GlTerrainShader
