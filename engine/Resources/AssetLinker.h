/*
 * Fills in each AssetRef it reaches with the asset the finder returns for the stored name. An
 * asset's Visit calls operator() per field, Link picks a branch by type at compile time and
 * recurses into containers and records, and LinkRef does the lookup. They share one path string
 * that grows on the way down and is cut back on the way up, so an error names its field; the walk
 * goes on after a failure.
 */
#pragma once
// AssetLinker: the visitor that resolves every AssetRef of a loaded asset by name, walking its
// Visit like the JSON reader does (nested records, lists, shared records).
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Resources/AssetRef.h"
#include "engine/Resources/ScriptableObject.h"

namespace engine {

class AssetLinker {
public:
    static constexpr bool writing = false;
    // Finds the first asset with that name that `accepts` takes; null when none.
    using Finder = std::function<std::shared_ptr<ScriptableObject>(
        const std::string& name, const std::function<bool(const ScriptableObject&)>& accepts)>;
    using TypeNamer = std::function<std::string(std::type_index)>;

    AssetLinker(Finder finder, TypeNamer typeNamer) : finder(std::move(finder)), typeNamer(std::move(typeNamer)) {}

    template <class T>
    void operator()(const char* key, T& value) {
        // Element 2 of "items" with a field "target" reads "items[2].target"; resizing to the mark
        // then restores the parent's path for the next field.
        size_t mark = path.size();
        if (!path.empty()) path.push_back('.');
        path.append(key);
        Link(value);
        path.resize(mark);
    }

    // Nothing clears this list, so one linker gathers the errors of all the assets it visits.
    const std::vector<std::string>& Errors() const { return errors; }  // "field: what is wrong"

private:
    template <class T>
    struct IsAssetRef : std::false_type {};
    template <class T>
    struct IsAssetRef<AssetRef<T>> : std::true_type {};

    template <class T>
    void Link(T& value) {
        using U = std::remove_cvref_t<T>;
        // The order of the tests matters: a string also looks like a container and would be walked
        // character by character if it were not caught first. A type that fits no branch is passed
        // over silently.
        if constexpr (IsAssetRef<U>::value) {
            LinkRef(value);
        } else if constexpr (std::is_arithmetic_v<U> || std::is_enum_v<U> || std::is_same_v<U, std::string>) {
            // plain values hold no links
        } else if constexpr (requires { typename U::element_type; }) {
            // A null pointer is skipped, and the object behind it adds no path part of its own.
            if (value) Link(*value);
        } else if constexpr (requires { value.begin(); value.end(); typename U::value_type; }) {
            size_t index = 0;
            for (auto&& element : value) {
                size_t mark = path.size();
                path.push_back('[');
                path.append(std::to_string(index++));
                path.push_back(']');
                Link(element);
                path.resize(mark);
            }
        } else if constexpr (requires(U& u, AssetLinker& linker) { u.Visit(linker); }) {
            value.Visit(*this);
        }
    }

    template <class T>
    void LinkRef(AssetRef<T>& ref) {
        const std::string& wanted = ref.WantedName();
        if (wanted.empty()) {
            // An empty name means no target, so an earlier link is dropped and no error is
            // recorded.
            ref.Link(nullptr);
            return;
        }
        // The type test runs inside the search, so an asset of the same name but another type is
        // passed over rather than ending it.
        auto found = finder(wanted, [](const ScriptableObject& asset) { return dynamic_cast<const T*>(&asset) != nullptr; });
        if (!found) {
            std::string error = path;
            error.append(": no asset named \"").append(wanted).append("\" of type ").append(typeNamer(typeid(T)));
            errors.push_back(std::move(error));
            // The reference is left as it was, with its wanted name intact.
            return;
        }
        ref.Link(std::dynamic_pointer_cast<T>(found));
    }

    Finder finder;
    TypeNamer typeNamer;
    std::string path;
    std::vector<std::string> errors;
};

}  // namespace engine
