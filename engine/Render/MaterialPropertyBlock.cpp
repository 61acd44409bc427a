/*
 * Holds per-renderer overrides and resolves the value a draw uses. The Resolve functions are
 * static and take both sources as pointers, so a draw with no block or no material goes through
 * the same path down to the shader globals.
 */
#include "engine/Render/MaterialPropertyBlock.h"

#include "engine/Render/Material.h"
#include "engine/Render/Shader.h"

namespace engine {

// A null texture is stored as an entry: isEmpty then reports false, yet GetTexture gives null and
// ResolveTexture moves on to the material.
void MaterialPropertyBlock::SetTexture(const std::string& name, std::shared_ptr<const Texture> texture) {
    textures[name] = std::move(texture);
}

float MaterialPropertyBlock::GetFloat(const std::string& name, float fallback) const {
    auto it = floats.find(name);
    return it == floats.end() ? fallback : it->second;
}

glm::vec4 MaterialPropertyBlock::GetVector(const std::string& name, glm::vec4 fallback) const {
    auto it = vectors.find(name);
    return it == vectors.end() ? fallback : it->second;
}

std::shared_ptr<const Texture> MaterialPropertyBlock::GetTexture(const std::string& name) const {
    auto it = textures.find(name);
    return it == textures.end() ? nullptr : it->second;
}

void MaterialPropertyBlock::Clear() {
    floats.clear();
    vectors.clear();
    textures.clear();
}

float MaterialPropertyBlock::ResolveFloat(const MaterialPropertyBlock* block, const Material* material,
                                          const std::string& name, float fallback) {
    // Presence is tested rather than the value, so an explicit 0 in the block still wins over a
    // material's 0.5.
    if (block && block->HasFloat(name)) return block->GetFloat(name);
    if (material && material->HasProperty(name)) return material->GetFloat(name, fallback);
    return Shader::GetGlobalFloat(name, fallback);
}

glm::vec4 MaterialPropertyBlock::ResolveVector(const MaterialPropertyBlock* block, const Material* material,
                                               const std::string& name, glm::vec4 fallback) {
    if (block && block->HasVector(name)) return block->GetVector(name);
    if (material && material->HasProperty(name)) return material->GetVector(name, fallback);
    return Shader::GetGlobalVector(name, fallback);
}

std::shared_ptr<const Texture> MaterialPropertyBlock::ResolveTexture(const MaterialPropertyBlock* block,
                                                                     const Material* material, const std::string& name) {
    // Textures need no presence test, because null already means none; each level is read once and
    // the first non-null one is returned.
    if (block)
        if (auto texture = block->GetTexture(name)) return texture;
    if (material)
        if (auto texture = material->GetTexture(name)) return texture;
    return Shader::GetGlobalTexture(name);
}

}  // namespace engine
