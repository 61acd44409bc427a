#pragma once
// Material: a shader chosen by name plus named properties and keywords.
//
// Property names follow the common convention ("_Color", "_MainTex"); the renderer reads the
// ones its shaders know and ignores the rest. A getter for a missing property returns the
// fallback the caller gives.
#include <map>
#include <memory>
#include <set>
#include <string>

#include <glm/vec4.hpp>

#include "engine/Render/Color.h"
#include "engine/Render/Texture.h"

namespace engine {

// Shader names the built-in renderer knows.
namespace ShaderName {
inline constexpr const char* Lit = "Standard";             // sun + spot light, _Color * _MainTex
inline constexpr const char* Unlit = "Unlit/Texture";      // _Color * _MainTex, no light
inline constexpr const char* VertexColor = "VertexColor";  // vertex colour * _Color, no light
// Ground drawn from splat textures and layer properties (_Control, _Splat1.., _L1Scale..).
inline constexpr const char* TerrainL3Additive = "Pelmo/Terrain/L3_Additive";
inline constexpr const char* TerrainL3Displacement = "Pelmo/Terrain/L3_Displacement";
inline constexpr const char* TerrainL6Displacement = "Pelmo/Terrain/L6_Displacement";
bool IsKnown(const std::string& name);  // a shader the renderer draws with
bool IsTerrain(const std::string& name);  // one of the three terrain shaders
}  // namespace ShaderName

class Material {
public:
    explicit Material(std::string shader = ShaderName::Lit) : shader(std::move(shader)) {}

    std::string shader;
    std::string name;

    // --- Properties --------------------------------------------------------------------------
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    void SetColor(const std::string& property, Color value) { colors[property] = value; }
    void SetVector(const std::string& property, glm::vec4 value) { vectors[property] = value; }
    void SetTexture(const std::string& property, std::shared_ptr<const Texture> texture);
    float GetFloat(const std::string& property, float fallback = 0.0f) const;
    Color GetColor(const std::string& property, Color fallback = Color::White()) const;
    glm::vec4 GetVector(const std::string& property, glm::vec4 fallback = glm::vec4(0.0f)) const;
    std::shared_ptr<const Texture> GetTexture(const std::string& property) const;  // null when none
    bool HasProperty(const std::string& property) const;  // of any kind

    // Shorthands for the main colour and texture.
    Color color() const { return GetColor("_Color"); }
    void SetMainColor(Color value) { SetColor("_Color", value); }
    std::shared_ptr<const Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<const Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    // --- Keywords ----------------------------------------------------------------------------
    void EnableKeyword(const std::string& keyword) { keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords.count(keyword) != 0; }
    const std::set<std::string>& Keywords() const { return keywords; }

private:
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, glm::vec4> vectors;
    std::map<std::string, std::shared_ptr<const Texture>> textures;
    std::set<std::string> keywords;
};

}  // namespace engine
