#include "engine/Backends/Sdl/GlShaders.h"

#include <algorithm>
#include <vector>

namespace engine::GlShaders {

const char* const MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;  // per instance; one value for a single draw
uniform mat4 uViewProjection;
uniform float uFlipV;
uniform highp mat4 uShadowMatrix;  // world to shadow-map texture space
uniform float uShadowNormalOffset;  // metres
// Shared with the fragment stage, so declared at its precision.
uniform mediump vec3 uEye;
uniform mediump vec3 uSunDirection;
uniform mediump vec3 uSunColor;  // light colours in linear space, times the intensity
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform mediump float uShadowStrength;  // share of the sun a shadow takes away
#ifdef FOG_PER_VERTEX
uniform mediump vec2 uFog;
// The eye distance and the fog's share, for meshes of small faces: over a few metres both are
// all but linear, and the fog only starts tens of metres out.
out vec2 vEyeFog;
#endif
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out highp vec3 vShadow;
#ifdef LIT
// The sun and the ambient are smooth over a face, so they are lit here and the pixel only
// chooses between the two by its shadow; kept as square roots, the pixel's gamma is one multiply.
out vec3 vSunlit;  // sqrt of the light where the sun reaches
out vec3 vShaded;  // sqrt of the light in full shadow
#endif
#ifdef TERRAIN_VERTEX
void TerrainVertex(vec3 world, vec3 normal);  // GlTerrainShader appends it
#endif
#ifdef GRASS_WIND
vec4 GrassWindWorld(vec4 world);  // GlGrassWindShader appends it
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
#ifdef GRASS_WIND
    world = GrassWindWorld(world);
#endif
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    // Looked up a little off the surface, so a face does not shadow itself (acne).
    vec3 n = length(vNormal) > 0.0 ? normalize(vNormal) : vec3(0.0);
    vShadow = (uShadowMatrix * vec4(world.xyz + n * uShadowNormalOffset, 1.0)).xyz;
    // Mesh uvs have v = 0 at the bottom; texture rows are stored top first.
    vUv = vec2(aUv.x, mix(aUv.y, 1.0 - aUv.y, uFlipV));
    vColor = aColor;
    gl_Position = uViewProjection * world;
#ifdef LIT
    // The ambient comes from a sky above and the ground below, blended by the way a surface faces.
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 sun = uSunColor * max(dot(n, -normalize(uSunDirection)), 0.0);
    vSunlit = sqrt(ambient + sun);
    vShaded = sqrt(ambient + sun * (1.0 - uShadowStrength));
#endif
#ifdef FOG_PER_VERTEX
    float eyeDistance = distance(world.xyz, uEye);
    float fog = clamp(eyeDistance * uFog.x + uFog.y, 0.0, 1.0);  // the fragment stage's Ramp
    vEyeFog = vec2(eyeDistance, fog * fog * (3.0 - 2.0 * fog));
#endif
#ifdef TERRAIN_VERTEX
    TerrainVertex(world.xyz, n);
#endif
}
)";

// Built as variants (see MeshVariant): LIT (with SPOT for the spot light, GLOSSY for the sun's
// glint), UNLIT or VERTEX_COLOR is defined in front, PLAIN for materials without a texture,
// UNSHADOWED for lit draws no shadow reaches and FOG_PER_VERTEX for meshes of small faces.
// Variants, not branches on uniforms: a software renderer runs both sides.
const char* const MeshFragment = R"(
precision mediump float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in highp vec3 vShadow;
#ifdef FOG_PER_VERTEX
in vec2 vEyeFog;
#endif
#ifdef LIT
in vec3 vSunlit;
in vec3 vShaded;
#endif
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uShadowFade;  // the ramp over the eye distance where shadows fade out
uniform float uShadowStrength;
uniform float uSpecular;  // the sun's glint on glossy paint
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSpotPosition;
uniform vec3 uSpotDirection;  // unit length
uniform vec3 uSpotColor;
uniform float uSpotInverseRange;  // 1 / metres; no light beyond the range
uniform vec2 uSpotCone;  // the ramp over the cosine from the cone's edge to its full strength
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;  // the ramp over the eye distance from clear to full fog
out vec4 fragColor;
// Gamma 2 rather than 2.2: a square and a square root, where pow() costs a software renderer
// two transcendental calls per channel and pixel.
vec3 SrgbToLinear(vec3 c) { return c * c; }
vec3 LinearToSrgb(vec3 c) { return sqrt(max(c, vec3(0.0))); }
// smoothstep over [start, end] as scale and offset, (1 / (end - start), -start / (end - start)):
// the same curve without a division per pixel.
float Ramp(float x, vec2 ramp) {
    float t = clamp(x * ramp.x + ramp.y, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}
// x^40 by squaring: x^32 * x^8.
float Glint(float x) {
    float x2 = x * x, x4 = x2 * x2, x8 = x4 * x4, x16 = x8 * x8;
    return x16 * x16 * x8;
}
#ifdef LIT
// How deep in shadow the point is, 0 to 1: one filtered tap of the map, which compares 2 x 2
// texels, so the edge is a texel wide and soft; more taps cost a software renderer dearly.
// No branch, which a software renderer pays for on every pixel: whatever lies nearer than the
// fade's end is inside the map's box, and the fade is 0 beyond it, and everywhere when the pass
// draws no shadows.
float Shadowed(float eyeDistance) {
#ifdef UNSHADOWED
    return 0.0;  // no caster's shadow reaches the draw, so it saves the lookup
#else
    return (1.0 - texture(uShadowMap, vShadow)) * (1.0 - Ramp(eyeDistance, uShadowFade));
#endif
}
#endif
#ifdef TERRAIN
vec4 TerrainAlbedo();  // GlTerrainShader appends it
#endif
void main() {
#if defined(TERRAIN)
    vec4 albedo = TerrainAlbedo();
#elif defined(VERTEX_COLOR)
    vec4 albedo = uColor * vColor;
#elif defined(PLAIN)
    vec4 albedo = uColor * vColor;  // no main texture
#else
    vec4 albedo = uColor * vColor * texture(uMainTex, vUv);
#endif
#ifdef FOG_PER_VERTEX
    float eyeDistance = vEyeFog.x;
#else
    float eyeDistance = distance(vWorld, uEye);
#endif
#ifdef LIT
    // Light adds up in linear space; colours are authored, and shown, in sRGB.
    float shadow = Shadowed(eyeDistance);
    vec3 light = mix(vSunlit, vShaded, shadow);
#if defined(SPOT) || defined(GLOSSY)
    vec3 n = normalize(vNormal);
    vec3 linear = light * light;
#ifdef SPOT
    {
        vec3 toPoint = vWorld - uSpotPosition;
        float squared = max(dot(toPoint, toPoint), 1e-8);
        float inverse = inversesqrt(squared);
        vec3 dir = toPoint * inverse;
        float cone = Ramp(dot(dir, uSpotDirection), uSpotCone);
        float falloff = clamp(1.0 - squared * inverse * uSpotInverseRange, 0.0, 1.0);
        linear += uSpotColor * cone * falloff * falloff * max(dot(n, -dir), 0.0);
    }
#endif
    linear *= SrgbToLinear(albedo.rgb);
#ifdef GLOSSY
    vec3 toSun = -normalize(uSunDirection);
    vec3 halfway = normalize(normalize(uEye - vWorld) + toSun);
    float sunlit = dot(n, toSun) > 0.0 ? 1.0 - shadow * uShadowStrength : 0.0;
    linear += uSunColor * uSpecular * sunlit * Glint(max(dot(n, halfway), 0.0));
#endif
    fragColor = vec4(LinearToSrgb(linear), albedo.a);
#else
    fragColor = vec4(albedo.rgb * light, albedo.a);  // sqrt(albedo^2 * light^2)
#endif
#else
    fragColor = albedo;
#endif
    // Far surfaces fade into the backdrop, so the ground's edge does not cut the horizon.
#ifdef FOG_PER_VERTEX
    float fog = vEyeFog.y;
#else
    float fog = Ramp(eyeDistance, uFog);
#endif
    fragColor.rgb = mix(fragColor.rgb, uFogColor, fog);
}
)";

// Depth only: the shadow map from the sun.
const char* const DepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0)); }
)";

// Depth is written from gl_Position without any colour output, but a GLSL ES program still needs a
// fragment stage to link.
const char* const DepthFragment = R"(
precision mediump float;
void main() {}
)";

// Line vertices are already in world space, so there is no model matrix. Colour stays at location
// 3, with 1 and 2 left unused, to match the other programs.
const char* const LineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The colour goes out as given: neither light nor fog touches a line, however far away it is.
const char* const LineFragment = R"(
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

const char* const UiVertex = R"(
layout(location = 0) in vec3 aPosition;  // z: 1 on quads drawn from the coverage texture
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform vec2 uScreen;
uniform float uFlipV;
out vec2 vUv;
out vec2 vColourUv;
flat out float vCoverage;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColourUv = vec2(aUv.x, mix(aUv.y, 1.0 - aUv.y, uFlipV));
    vCoverage = aPosition.z;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* const UiFragment = R"(
precision mediump float;
in vec2 vUv;
in vec2 vColourUv;
flat in float vCoverage;
in vec4 vColor;
uniform sampler2D uTexture;
uniform sampler2D uCoverage;
out vec4 fragColor;
void main() {
#if defined(UI_COVERAGE)
    fragColor = vColor * mix(vec4(1.0), texture(uCoverage, vUv), vCoverage);  // plain quads are white
#elif defined(UI_COLOUR)
    fragColor = vColor * texture(uTexture, vColourUv);
#elif defined(UI_PLAIN)
    fragColor = vColor;
#else
    vec4 colour = texture(uTexture, vColourUv);
    vec4 coverage = texture(uCoverage, vUv);
    fragColor = vColor * mix(colour, coverage, vCoverage);
#endif
}
)";

namespace {

// Returns an empty object on failure, with the stage and the driver's log in error; on success
// error is left untouched.
GlObject Compile(GLenum type, const std::string& source, std::string& error) {
    GlObject shader = GlObject::MakeShader(type);
    const char* text = source.c_str();
    // The null length array means the text is read up to its terminator. GL copies it here, so the
    // source string need not outlive the call.
    glShaderSource(shader.Id(), 1, &text, nullptr);
    glCompileShader(shader.Id());
    GLint ok = 0;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader.Id(), GL_INFO_LOG_LENGTH, &length);
        // The reported length counts the terminator and is 0 when there is no log. At least one
        // zeroed char keeps data() a valid, empty C string in that case.
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader.Id(), length, nullptr, log.data());
        error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        return {};
    }
    return shader;
}

}  // namespace

const char* Define(MeshVariant variant) {
    switch (variant) {
        case MeshVariant::Lit: return "#define LIT 1\n";
        case MeshVariant::LitSpot: return "#define LIT 1\n#define SPOT 1\n";
        case MeshVariant::LitGlossy: return "#define LIT 1\n#define GLOSSY 1\n";
        case MeshVariant::LitSpotGlossy: return "#define LIT 1\n#define SPOT 1\n#define GLOSSY 1\n";
        case MeshVariant::Unlit: return "#define UNLIT 1\n";
        case MeshVariant::VertexColor: return "#define VERTEX_COLOR 1\n";
    }
    return "";
}

const char* Define(UiVariant variant) {
    switch (variant) {
        case UiVariant::Both: return "";
        case UiVariant::Coverage: return "#define UI_COVERAGE 1\n";
        case UiVariant::Colour: return "#define UI_COLOUR 1\n";
        case UiVariant::Plain: return "#define UI_PLAIN 1\n";
    }
    return "";
}

// Returns an empty object at the first stage that fails, so error describes that stage alone and a
// broken vertex shader hides faults in the fragment one.
GlObject Build(const std::string& header, const char* vertex, const char* fragment, std::string& error) {
    GlObject vs = Compile(GL_VERTEX_SHADER, header + vertex, error);
    if (!vs) return {};
    GlObject fs = Compile(GL_FRAGMENT_SHADER, header + fragment, error);
    if (!fs) return {};
    GlObject program = GlObject::Make(GlKind::Program);
    glAttachShader(program.Id(), vs.Id());
    glAttachShader(program.Id(), fs.Id());
    // Linking catches what the stages cannot show alone, such as a fragment input whose type
    // differs from the vertex output of that name.
    glLinkProgram(program.Id());
    GLint ok = 0;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program.Id(), GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        glGetProgramInfoLog(program.Id(), length, nullptr, log.data());
        error = std::string("link: ") + log.data();
        return {};
    }
    // The shaders are no longer needed by the caller: GL keeps an attached shader alive until its
    // program lets go of it, even after deletion.
    return program;
}

}  // namespace engine::GlShaders
