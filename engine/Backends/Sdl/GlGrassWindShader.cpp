#include "engine/Backends/Sdl/GlGrassWindShader.h"

#include <algorithm>

#include "engine/Render/MaterialPropertyBlock.h"

namespace engine::GlGrassWindShader {

const char* const Vertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform float uFlipV;
uniform highp mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
uniform vec4 uWind;             // direction times strength
uniform float uFlutterStrength;
uniform float uFlutterSpeed;    // cycles per second
uniform float uTime;            // seconds
uniform vec2 uFade;             // start and end distance from the eye; end 0: no fade
uniform vec3 uGrassEye;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out highp vec3 vShadow;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    // The tip moves most, the root stays; neighbouring tufts move out of step.
    float weight = clamp(aUv.y, 0.0, 1.0);
    weight *= weight;
    float phase = uTime * uFlutterSpeed * 6.2831853 + dot(world.xz, vec2(0.37, 0.23));
    vec3 across = vec3(-uWind.z, 0.0, uWind.x);
    vec3 sway = uWind.xyz * (0.18 + 0.14 * sin(phase)) + across * (uFlutterStrength * 0.08 * sin(phase * 2.3 + 1.7));
    // Far blades shrink into the ground: a flat blade covers no pixel, so fading costs no blending.
    float keep = uFade.y > 0.0 ? 1.0 - smoothstep(uFade.x, uFade.y, distance(world.xyz, uGrassEye)) : 1.0;
    world.xyz += sway * weight * keep;
    world.y -= (1.0 - keep) * clamp(aUv.y, 0.0, 1.0) * aUv.x;
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vec3 n = length(vNormal) > 0.0 ? normalize(vNormal) : vec3(0.0);
    vShadow = (uShadowMatrix * vec4(world.xyz + n * uShadowNormalOffset, 1.0)).xyz;
    vUv = vec2(aUv.x, mix(aUv.y, 1.0 - aUv.y, uFlipV));
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

Values Resolve(const MaterialPropertyBlock* block, const Material* material) {
    Values v;
    v.wind = MaterialPropertyBlock::ResolveVector(block, material, "_WindStrength");
    v.flutterStrength = MaterialPropertyBlock::ResolveFloat(block, material, "_WindFlutterStrength");
    v.flutterSpeed = MaterialPropertyBlock::ResolveFloat(block, material, "_WindFlutterSpeed");
    const float end = MaterialPropertyBlock::ResolveFloat(block, material, "_FadeEnd");
    const float start = MaterialPropertyBlock::ResolveFloat(block, material, "_FadeStart");
    // A start at or past the end would divide by zero in the smooth step.
    if (end > 0) v.fade = {std::clamp(start, 0.0f, end * 0.999f), end};
    return v;
}

}  // namespace engine::GlGrassWindShader
