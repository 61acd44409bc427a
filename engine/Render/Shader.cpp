/*
 * Keeps named floats, vectors, textures and enabled keywords in one state object that is fetched
 * from the current context on each call. The setters write straight into it, and the typed getters
 * share one lookup that hands back a fallback for an absent name.
 */
#include "engine/Render/Shader.h"

#include <map>
#include <set>

#include "engine/Core/Context.h"

namespace engine {
namespace {

// Each kind has its own map, so one name can hold a float, a vector and a texture at once without
// clashing.
struct ShaderGlobalsState {
    std::map<std::string, float> floats;
    std::map<std::string, glm::vec4> vectors;
    std::map<std::string, std::shared_ptr<const Texture>> textures;
    std::set<std::string> keywords;
};
ShaderGlobalsState& State() { return Context::Current().Get<ShaderGlobalsState>(); }

template <class Map, class T>
T Find(const Map& map, const std::string& key, T fallback) {
    // Uses find rather than operator[], which would insert the missing name and make HasGlobal
    // report it.
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

void Shader::SetGlobalFloat(const std::string& name, float value) { State().floats[name] = value; }
void Shader::SetGlobalVector(const std::string& name, glm::vec4 value) { State().vectors[name] = value; }
void Shader::SetGlobalTexture(const std::string& name, std::shared_ptr<const Texture> texture) {
    if (texture) {
        State().textures[name] = std::move(texture);
    } else {
        // Null removes the entry instead of storing it, because HasGlobal tests for the key and
        // not for the pointer.
        State().textures.erase(name);
    }
}

float Shader::GetGlobalFloat(const std::string& name, float fallback) { return Find(State().floats, name, fallback); }
glm::vec4 Shader::GetGlobalVector(const std::string& name, glm::vec4 fallback) {
    return Find(State().vectors, name, fallback);
}
std::shared_ptr<const Texture> Shader::GetGlobalTexture(const std::string& name) {
    // The fallback is a typed empty pointer because T, the return type, is deduced from it.
    return Find(State().textures, name, std::shared_ptr<const Texture>());
}
bool Shader::HasGlobal(const std::string& name) {
    const ShaderGlobalsState& s = State();
    return s.floats.count(name) != 0 || s.vectors.count(name) != 0 || s.textures.count(name) != 0;
}

void Shader::EnableKeyword(const std::string& keyword) { State().keywords.insert(keyword); }
void Shader::DisableKeyword(const std::string& keyword) { State().keywords.erase(keyword); }
bool Shader::IsKeywordEnabled(const std::string& keyword) { return State().keywords.count(keyword) != 0; }

}  // namespace engine
