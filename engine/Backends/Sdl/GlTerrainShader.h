#pragma once
// The terrain shaders: the lit mesh shader with its albedo taken from splat layers.
//
// Per pixel one fetch of "_Control" (and "_Control2" for layers 4 to 6) gives the layer weights;
// the auto layer's weight (channel 0) goes to the layers whose slope and height windows hold the
// point, and only layers within their bleed band of the strongest keep weight. Each layer with
// weight is fetched once at its near or far tiling, twice only inside the distance band where
// the two mix. The displacement shaders sharpen the mix by the colour textures' alpha as a height
// mask (GLES 3.0 has no tessellation, so they never displace). Lighting, shadows and fog are the
// mesh shader's own.
#include <functional>
#include <memory>
#include <string>

#include "engine/Backends/Sdl/GlObject.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace engine::GlTerrainShader {

enum class Kind { L3Additive, L3Displacement, L6Displacement };
inline constexpr int KindCount = 3;
inline constexpr int MaxLayers = 6;
inline constexpr int FirstTextureUnit = 2;  // units 0 and 1 hold the main texture and the shadow map

int KindOf(const std::string& shaderName);  // -1 when it is not a terrain shader
// The fragment source: the defines of the kind, the mesh fragment shader, the terrain albedo.
std::string Fragment(Kind kind, const char* meshFragment);

struct Uniforms {
    GLint control = -1, control2 = -1, controlFit = -1, layerCount = -1;
    GLint splat[MaxLayers] = {-1, -1, -1, -1, -1, -1};
    GLint tiling = -1, angle = -1, height = -1, extra = -1;
    GLint addLayers = -1, hasAddLayers = -1, noise = -1, hasNoise = -1, autoDebug = -1;
    void Find(GLuint program);
};

// Binds a texture (null: none) to a texture unit and returns nothing; the renderer uploads it.
using BindTexture = std::function<void(int unit, const std::shared_ptr<const Texture>& texture)>;

// Writes the material's terrain properties into the program in use.
void Apply(const Uniforms& uniforms, const Material& material, Kind kind, const BindTexture& bind);

}  // namespace engine::GlTerrainShader
