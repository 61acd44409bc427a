#pragma once
// The built-in GLSL ES 3.00 shaders (also valid GLSL 3.30 under its own #version line) and
// the compile step that turns a pair into a program.
#include <string>

#include "engine/Backends/Sdl/GlObject.h"

namespace engine::GlShaders {

// The mesh shader's variants, chosen by the material's shader name.
// LitSpot: lit, with the pass's spot light; the Glossy ones add the sun's glint (material _Specular).
enum class MeshVariant { Lit, LitSpot, LitGlossy, LitSpotGlossy, Unlit, VertexColor };
inline constexpr int MeshVariantCount = 6;

extern const char* const MeshVertex;
extern const char* const MeshFragment;
extern const char* const DepthVertex;
extern const char* const DepthFragment;
extern const char* const LineVertex;
extern const char* const LineFragment;
extern const char* const UiVertex;
extern const char* const UiFragment;

const char* Define(MeshVariant variant);  // the #define line that selects it in MeshFragment

// The UI shader's variants by what a batch draws from: both pages, the coverage page among plain
// quads, a colour texture alone, or plain colour alone. Each fetches only what its batch needs.
enum class UiVariant { Both, Coverage, Colour, Plain };
inline constexpr int UiVariantCount = 4;
const char* Define(UiVariant variant);  // the #define line that selects it in UiFragment

// Compiles and links with `header` (the #version line) in front; an empty object and a message on failure.
GlObject Build(const std::string& header, const char* vertex, const char* fragment, std::string& error);

}  // namespace engine::GlShaders
