#pragma once
// AssetRef<T>: a link from one data asset (or record) to another, by the target's name.
//
// In JSON it is the target's name as a text ("" for none). Reading stores only the name; the
// target is found when Resources links the loaded assets. The link does not own its target
// (Resources does), so assets that name each other never keep each other alive.
#include <memory>
#include <string>
#include <utility>

#include "engine/Json/Json.h"
#include "engine/Resources/ScriptableObject.h"

namespace engine {

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    AssetRef(const std::shared_ptr<T>& target) : asset(target) {
        if (target) name = static_cast<const ScriptableObject&>(*target).name;
    }

    T* get() const { return asset.lock().get(); }
    std::shared_ptr<T> Lock() const { return asset.lock(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const AssetRef& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    // The target's name: that of the linked asset, else the name read from JSON.
    std::string Name() const {
        if (auto target = asset.lock()) return static_cast<const ScriptableObject&>(*target).name;
        return name;
    }
    const std::string& WantedName() const { return name; }  // as read, before linking
    void SetName(std::string wanted) {
        name = std::move(wanted);
        asset.reset();
    }
    void Link(const std::shared_ptr<T>& target) { asset = target; }

private:
    std::string name;
    std::weak_ptr<T> asset;
};

template <class T>
struct JsonAdapter<AssetRef<T>> {
    static void Write(Json& json, const AssetRef<T>& ref) { json = ref.Name(); }
    static void Read(const Json& json, AssetRef<T>& ref, const std::string& path) {
        if (!json.is_string()) detail::Fail(path, "an asset name", json);
        ref.SetName(json.get<std::string>());
    }
};

}  // namespace engine
