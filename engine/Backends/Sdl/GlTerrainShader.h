#pragma once
// The terrain shaders: the lit mesh shader with its albedo taken from splat layers.
//
// "_Control" (and "_Control2" for layers 4 to 6) gives the layer weights; the auto layer's
// weight (channel 0) goes to the layers whose slope and height windows hold the point, and only
// layers within their bleed band of the strongest keep weight. The additive shader weighs per
// vertex and fetches one layer a pixel, drawn in the weights' proportions (and its near or far
// tiling likewise); the displacement shaders weigh per pixel and fetch each weighted layer once
// at its near or far tiling, twice only inside the band where the two mix. The displacement shaders sharpen the mix by the colour textures' alpha as a height
// mask (GLES 3.0 has no tessellation, so they never displace, and the keyword
// Pelmo_DISABLE_TESSELATION has nothing to turn off). A layer with "_L<n>TriPlanar" is mapped
// from above by world position. Normal maps are not read. Lighting, shadows and fog are the
// mesh shader's own.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Backends/Sdl/GlObject.h"

namespace engine {
class Material;
class Texture;
class Texture2D;
}  // namespace engine

namespace engine::GlTerrainShader {

enum class Kind { L3Additive, L3Displacement, L6Displacement };
inline constexpr int KindCount = 3;
inline constexpr int MaxLayers = 6;
inline constexpr int FirstTextureUnit = 2;  // units 0 and 1 hold the main texture and the shadow map

int KindOf(const std::string& shaderName);  // -1 when it is not a terrain shader
// The sources: the defines of the kind, the mesh shader, the terrain's part.
std::string Vertex(Kind kind, const char* meshVertex);
// overlays: with the colour-noise and painted-colour textures, which HasOverlays() tells.
std::string Fragment(Kind kind, bool overlays, const char* meshFragment);
bool HasOverlays(const Material& material);

struct Uniforms {
    GLint control = -1, control2 = -1, controlFit = -1, layerCount = -1;
    GLint splat[MaxLayers] = {-1, -1, -1, -1, -1, -1};
    GLint tiling = -1, angle = -1, height = -1, extra = -1;
    GLint addLayers = -1, hasAddLayers = -1, noise = -1, hasNoise = -1, autoDebug = -1;
    GLint atlas = -1, atlasFit = -1;
    void Find(GLuint program);
};

// Binds a texture (null: none) to a texture unit and returns nothing; the renderer uploads it.
using BindTexture = std::function<void(int unit, const std::shared_ptr<const Texture>& texture)>;

// The additive shader's layer textures side by side in one texture, remade when one changes.
class LayerAtlas {
public:
    std::shared_ptr<const Texture> For(const Material& material, int layers);

private:
    struct Entry {
        std::vector<std::weak_ptr<const Texture2D>> sources;
        std::vector<uint32_t> versions;
        std::shared_ptr<Texture2D> atlas;
    };
    std::unordered_map<const Material*, Entry> entries;
};

// Writes the material's terrain properties into the program in use.
void Apply(const Uniforms& uniforms, const Material& material, Kind kind, const BindTexture& bind, LayerAtlas& atlas);

}  // namespace engine::GlTerrainShader
