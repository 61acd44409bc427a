/*
 * Stores shader properties in one map per value type and looks them up by exact name. The typed
 * getters share Find, and HasProperty asks all four maps, so one name can hold a float and a
 * colour side by side.
 */
#include "engine/Render/Material.h"

namespace engine {
namespace {

// Looks up without inserting, which operator[] would do, so reading a missing property never makes
// HasProperty true.
template <class Map, class T>
T Find(const Map& map, const std::string& key, T fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

bool ShaderName::IsKnown(const std::string& name) {
    return name == Lit || name == Unlit || name == VertexColor || IsTerrain(name);
}

bool ShaderName::IsTerrain(const std::string& name) {
    return name == TerrainL3Additive || name == TerrainL3Displacement || name == TerrainL6Displacement;
}

// Null removes the entry instead of storing it, so HasProperty is true for a texture only while
// one is really set.
void Material::SetTexture(const std::string& property, std::shared_ptr<const Texture> texture) {
    if (texture) {
        textures[property] = std::move(texture);
    } else {
        textures.erase(property);
    }
}

float Material::GetFloat(const std::string& property, float fallback) const { return Find(floats, property, fallback); }
Color Material::GetColor(const std::string& property, Color fallback) const { return Find(colors, property, fallback); }
glm::vec4 Material::GetVector(const std::string& property, glm::vec4 fallback) const {
    return Find(vectors, property, fallback);
}
std::shared_ptr<const Texture> Material::GetTexture(const std::string& property) const {
    return Find(textures, property, std::shared_ptr<const Texture>());
}

bool Material::HasProperty(const std::string& property) const {
    return floats.count(property) || colors.count(property) || vectors.count(property) || textures.count(property);
}

}  // namespace engine
