/*
 * Loads data assets from JSON in two passes. Each file is first parsed and built into a pending
 * asset, then the links between assets are resolved, and only assets that come through both passes
 * join the loaded list. A type has to be registered before a folder that uses it is loaded,
 * because an unknown type name drops the file. Registered types and loaded assets share one state
 * object in the current engine Context, so another context has its own of both.
 */
#include "engine/Resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/Core/Context.h"
#include "engine/Core/Log.h"

namespace engine {

namespace {

struct AssetType {
    std::string name;
    std::type_index type;
    std::function<std::shared_ptr<ScriptableObject>(const Json&)> create;
    std::function<void(ScriptableObject&, AssetLinker&)> link;
};

struct ResourcesState {
    std::vector<AssetType> types;
    std::vector<std::shared_ptr<ScriptableObject>> assets;
};

// An asset between the two passes. type points into the registered types vector, so no type may be
// registered until the load has finished with it.
struct PendingAsset {
    std::shared_ptr<ScriptableObject> asset;
    std::string file;
    const AssetType* type;
    bool dropped = false;
};

ResourcesState& State() { return Context::Current().Get<ResourcesState>(); }

void Skip(const std::string& file, const std::string& why) {
    Log::Error("RESOURCES: " + file + ": " + why + "; the file is skipped");
}

// The pointer is good until the next registration, which may move the vector's elements.
const AssetType* FindType(const std::string& name) {
    for (const auto& type : State().types)
        if (type.name == name) return &type;
    return nullptr;
}

// If one type is registered under two names, the name registered first is returned.
std::string TypeName(std::type_index type) {
    for (const auto& registered : State().types)
        if (registered.type == type) return registered.name;
    return "(unregistered type)";
}

// An empty file still counts as read and gives an empty text.
bool ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Reads one file into an asset; null (after a message) when it cannot be used.
std::shared_ptr<ScriptableObject> ReadAsset(const std::string& file, const std::filesystem::path& path,
                                            const AssetType*& type) {
    std::string text;
    if (!ReadFile(path, text)) {
        Skip(file, "cannot be read");
        return nullptr;
    }
    Json json;
    try {
        json = ParseJson(text);
    } catch (const std::exception& e) {
        Skip(file, std::string("not valid JSON (") + e.what() + ")");
        return nullptr;
    }
    if (!json.is_object()) {
        Skip(file, "expected one JSON object");
        return nullptr;
    }
    // "assetType" names the type when the asset has a field called type of its own.
    const char* typeKey = json.contains("assetType") ? "assetType" : "type";
    auto typeField = json.find(typeKey);
    if (typeField == json.end() || !typeField->is_string()) {
        Skip(file, std::string(typeKey) + ": expected the asset's type name as a text");
        return nullptr;
    }
    // Copied out before the erase below, which invalidates typeField.
    std::string typeName = typeField->get<std::string>();
    // Removed so that create does not meet a key that only names the type. With "assetType" as the
    // key, "type" stays, since it is then a field of the asset.
    if (std::string_view(typeKey) == "type") json.erase("type");
    auto nameField = json.find("name");
    if (nameField == json.end() || !nameField->is_string()) {
        Skip(file, "name: expected the asset's name as a text");
        return nullptr;
    }
    type = FindType(typeName);
    if (!type) {
        Skip(file, std::string(typeKey) + ": unknown asset type \"" + typeName + "\"");
        return nullptr;
    }
    // An exception from create, such as one for a field of the wrong kind, costs this file alone
    // and the folder goes on loading.
    try {
        auto asset = type->create(json);
        asset->name = nameField->get<std::string>();
        return asset;
    } catch (const std::exception& e) {
        Skip(file, e.what());
        return nullptr;
    }
}

// Resolves the links of every pending asset; an asset with a broken link is dropped, and the
// round repeats so that assets linking to a dropped one are reported too.
void LinkPending(std::vector<PendingAsset>& pending) {
    auto& state = State();
    // Assets already loaded are searched before those of this folder, so on equal names the older
    // one wins. accepts filters the candidates, so assets of different kinds may share a name.
    auto finder = [&](const std::string& name, const std::function<bool(const ScriptableObject&)>& accepts) {
        for (const auto& asset : state.assets)
            if (asset->name == name && accepts(*asset)) return asset;
        for (const auto& entry : pending)
            if (!entry.dropped && entry.asset->name == name && accepts(*entry.asset)) return entry.asset;
        return std::shared_ptr<ScriptableObject>();
    };
    bool droppedAny = true;
    // Example: A links to B, and B links to a missing C. Round one resolves A and drops B, round
    // two drops A because the finder now passes over B, and round three drops nothing and ends the
    // loop. Each repeat needs a new drop, so the loop is bounded by the number of assets.
    while (droppedAny) {
        droppedAny = false;
        for (auto& entry : pending) {
            if (entry.dropped) continue;
            // A new linker for each asset keeps its errors apart from those of other files.
            AssetLinker linker(finder, TypeName);
            entry.type->link(*entry.asset, linker);
            if (linker.Errors().empty()) continue;
            for (const auto& error : linker.Errors()) Skip(entry.file, error);
            entry.dropped = true;
            droppedAny = true;
        }
    }
}

}  // namespace

void Resources::RegisterFactory(const std::string& typeName, std::type_index type, Factory create, Linker link) {
    auto& types = State().types;
    for (auto& registered : types) {
        // Registering a name again replaces the entry in place, so a name never appears twice.
        // Assets already created are left as they are.
        if (registered.name == typeName) {
            registered = AssetType{typeName, type, std::move(create), std::move(link)};
            return;
        }
    }
    types.push_back(AssetType{typeName, type, std::move(create), std::move(link)});
}

int Resources::LoadFolder(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(path, error)) {
        Log::Error("RESOURCES: content folder \"" + path + "\" does not exist");
        return 0;
    }
    std::vector<fs::path> files;
    // The error_code forms keep the walk from throwing. If a step fails the walk ends, and the
    // files found so far are still loaded.
    for (fs::recursive_directory_iterator it(path, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && it->path().extension() == ".json") files.push_back(it->path());
    // Directory order is unspecified. Sorting makes the load order repeatable, and that order
    // decides which of two assets with the same name is found first.
    std::sort(files.begin(), files.end());

    std::vector<PendingAsset> pending;
    for (const auto& file : files) {
        const AssetType* type = nullptr;
        std::string shown = file.generic_string();
        if (auto asset = ReadAsset(shown, file, type)) pending.push_back(PendingAsset{asset, shown, type});
    }
    LinkPending(pending);

    int added = 0;
    for (auto& entry : pending) {
        if (entry.dropped) continue;
        entry.asset->sourceFile = entry.file;
        State().assets.push_back(std::move(entry.asset));
        ++added;
    }
    return added;
}

void Resources::Add(std::shared_ptr<ScriptableObject> asset) {
    // Null is dropped here because the look-ups dereference each entry unchecked. No link step
    // runs for this asset.
    if (asset) State().assets.push_back(std::move(asset));
}

// Registered types stay, so a folder can be loaded again at once. An asset still held by a
// shared_ptr elsewhere lives on.
void Resources::UnloadAll() { State().assets.clear(); }

const std::vector<std::shared_ptr<ScriptableObject>>& Resources::All() { return State().assets; }

}  // namespace engine
