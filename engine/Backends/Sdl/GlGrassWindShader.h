#pragma once
// The grass-wind shader ("Pelmo/Foliage/GrassWind"): the lit mesh shaders with the world position
// of each vertex moved. Blades sway with the global wind ("_WindStrength", "_WindFlutterStrength",
// "_WindFlutterSpeed") and the time, and shrink into the ground between "_FadeStart" and
// "_FadeEnd" metres from the eye. The mesh's uv tells a blade's vertices apart: v is 0 at the
// root and 1 at the tip (the sway's weight), u is the blade's height in mesh units (how far the
// tip drops as the blade fades out).
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Material;
class MaterialPropertyBlock;

namespace GlGrassWindShader {

inline constexpr const char* ShaderName = "Pelmo/Foliage/GrassWind";
std::string Vertex(const char* meshVertex);  // the mesh vertex shader with the sway hooked in

// The values one draw hands the shader: the renderer's block first, then its material, then
// the globals. No fade end (0 or less) means no fade.
struct Values {
    glm::vec4 wind{0.0f};
    float flutterStrength = 0;
    float flutterSpeed = 0;
    glm::vec2 fade{0.0f};  // start, end in metres; end 0: never fades
};
Values Resolve(const MaterialPropertyBlock* block, const Material* material);

}  // namespace GlGrassWindShader
}  // namespace engine
