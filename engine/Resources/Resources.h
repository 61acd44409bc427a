#pragma once
// Resources: the data assets of the game, loaded from JSON files under a content folder.
//
// Each file holds one asset: {"type": "<registered type name>", "name": "<asset name>", ...fields}
// with the fields in the asset type's Visit form. An asset with a field named `type` of its own
// names its asset type with "assetType" instead: {"assetType": "ItemDefinition", "type": 1, ...}. Links between assets (AssetRef fields) name
// their target and are resolved once every file of the folder is read. A file that cannot be
// read (bad JSON, unknown type, wrong field kind, unresolved link) is reported with its file and
// field and skipped; the rest still loads. Assets live in the current engine Context.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Json/Json.h"
#include "engine/Resources/AssetLinker.h"
#include "engine/Resources/ScriptableObject.h"

namespace engine {

class Resources {
public:
    // Registers an asset type under the name its files give in "type".
    template <class T>
    static void RegisterType(const std::string& typeName) {
        RegisterFactory(
            typeName, typeid(T),
            [](const Json& json) -> std::shared_ptr<ScriptableObject> {
                auto asset = std::make_shared<T>();
                FromJson(json, *asset, "");
                return asset;
            },
            [](ScriptableObject& asset, AssetLinker& linker) { static_cast<T&>(asset).Visit(linker); });
    }

    static int LoadFolder(const std::string& path);  // every *.json below path, in path order; assets added
    static void Add(std::shared_ptr<ScriptableObject> asset);  // an asset made in code, already complete
    static void UnloadAll();

    // Every loaded asset of type T (or derived from it), in load order.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll() {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& asset : All())
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) found.push_back(std::move(typed));
        return found;
    }

    // The first asset of type T with that name; null when none.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        for (const auto& asset : All())
            if (asset->name == name)
                if (auto typed = std::dynamic_pointer_cast<T>(asset)) return typed;
        return nullptr;
    }

    static const std::vector<std::shared_ptr<ScriptableObject>>& All();

private:
    using Factory = std::function<std::shared_ptr<ScriptableObject>(const Json&)>;
    using Linker = std::function<void(ScriptableObject&, AssetLinker&)>;
    static void RegisterFactory(const std::string& typeName, std::type_index type, Factory create, Linker link);
};

}  // namespace engine
