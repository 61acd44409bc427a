#pragma once
// Shader: values and keywords every shader sees (wind, terrain colouring, quality switches).
//
// A material's own property of the same name wins over a global one; the renderer asks the
// material first and falls back to these. The values live in the engine context.
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/Render/Texture.h"

namespace engine {

class Shader {
public:
    static void SetGlobalFloat(const std::string& name, float value);
    static void SetGlobalVector(const std::string& name, glm::vec4 value);
    static void SetGlobalTexture(const std::string& name, std::shared_ptr<const Texture> texture);
    static float GetGlobalFloat(const std::string& name, float fallback = 0.0f);
    static glm::vec4 GetGlobalVector(const std::string& name, glm::vec4 fallback = glm::vec4(0.0f));
    static std::shared_ptr<const Texture> GetGlobalTexture(const std::string& name);  // null when none
    static bool HasGlobal(const std::string& name);  // of any kind

    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(const std::string& keyword);
};

}  // namespace engine
