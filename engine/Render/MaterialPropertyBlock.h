#pragma once
// MaterialPropertyBlock: shader values for one renderer, over its shared material.
//
// The renderer reads a value from the block first, then from the material, then from the
// shader globals (Shader.h), so several renderers can share a material and still differ.
#include <map>
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/Render/Texture.h"

namespace engine {

class Material;

class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    void SetVector(const std::string& name, glm::vec4 value) { vectors[name] = value; }
    void SetTexture(const std::string& name, std::shared_ptr<const Texture> texture);
    bool HasFloat(const std::string& name) const { return floats.count(name) != 0; }
    bool HasVector(const std::string& name) const { return vectors.count(name) != 0; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    glm::vec4 GetVector(const std::string& name, glm::vec4 fallback = glm::vec4(0.0f)) const;
    std::shared_ptr<const Texture> GetTexture(const std::string& name) const;  // null when none
    bool isEmpty() const { return floats.empty() && vectors.empty() && textures.empty(); }
    void Clear();

    // The value a draw sees: the block's (may be null), else the material's (may be null), else
    // the global one, else the fallback.
    static float ResolveFloat(const MaterialPropertyBlock* block, const Material* material, const std::string& name,
                              float fallback = 0.0f);
    static glm::vec4 ResolveVector(const MaterialPropertyBlock* block, const Material* material,
                                   const std::string& name, glm::vec4 fallback = glm::vec4(0.0f));
    static std::shared_ptr<const Texture> ResolveTexture(const MaterialPropertyBlock* block, const Material* material,
                                                         const std::string& name);

private:
    std::map<std::string, float> floats;
    std::map<std::string, glm::vec4> vectors;
    std::map<std::string, std::shared_ptr<const Texture>> textures;
};

}  // namespace engine
