#include "engine/Backends/Sdl/GlGrassWindShader.h"

#include <algorithm>
#include <string>

#include "engine/Render/MaterialPropertyBlock.h"

namespace engine::GlGrassWindShader {

const char* const VertexFunctions = R"(
uniform vec4 uWind;             // direction times strength
uniform float uFlutterStrength;
uniform float uFlutterSpeed;    // cycles per second
uniform float uTime;            // seconds
uniform vec2 uFade;             // start and end distance from the eye; end 0: no fade
vec4 GrassWindWorld(vec4 world) {
    // The tip moves most, the root stays; neighbouring tufts move out of step.
    float weight = clamp(aUv.y, 0.0, 1.0);
    weight *= weight;
    float phase = uTime * uFlutterSpeed * 6.2831853 + dot(world.xz, vec2(0.37, 0.23));
    vec3 across = vec3(-uWind.z, 0.0, uWind.x);
    vec3 sway = uWind.xyz * (0.18 + 0.14 * sin(phase)) + across * (uFlutterStrength * 0.08 * sin(phase * 2.3 + 1.7));
    // Far blades shrink into the ground: a flat blade covers no pixel, so fading costs no blending.
    float keep = uFade.y > 0.0 ? 1.0 - smoothstep(uFade.x, uFade.y, distance(world.xyz, uEye)) : 1.0;
    world.xyz += sway * weight * keep;
    world.y -= (1.0 - keep) * clamp(aUv.y, 0.0, 1.0) * aUv.x;
    return world;
}
)";

// The define comes first so that the preprocessor knows it while reading the mesh source; the
// functions come last because they read aUv, which the source before them has to declare.
std::string Vertex(const char* meshVertex) { return std::string("#define GRASS_WIND 1\n") + meshVertex + VertexFunctions; }

Values Resolve(const MaterialPropertyBlock* block, const Material* material) {
    Values v;
    v.wind = MaterialPropertyBlock::ResolveVector(block, material, "_WindStrength");
    v.flutterStrength = MaterialPropertyBlock::ResolveFloat(block, material, "_WindFlutterStrength");
    v.flutterSpeed = MaterialPropertyBlock::ResolveFloat(block, material, "_WindFlutterSpeed");
    // With an end of 20, a start of 25 is pulled back to 19.98. With an end of 0 or less, fade
    // keeps its zeros, which the shader reads as no fade.
    const float end = MaterialPropertyBlock::ResolveFloat(block, material, "_FadeEnd");
    const float start = MaterialPropertyBlock::ResolveFloat(block, material, "_FadeStart");
    // A start at or past the end would divide by zero in the smooth step.
    if (end > 0) v.fade = {std::clamp(start, 0.0f, end * 0.999f), end};
    return v;
}

}  // namespace engine::GlGrassWindShader
