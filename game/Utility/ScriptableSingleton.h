#pragma once
// ScriptableSingleton<T>: the one data asset of type T, found among the loaded resources on first
// use. Without one, a fresh T with its defaults is used (and kept in the resources), after an error.
#include <memory>

#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/ScriptableObject.h"

template <class T>
class ScriptableSingleton : public engine::ScriptableObject {
public:
    static T& Instance() {
        std::weak_ptr<T>& instance = engine::Context::Current().Get<Cache>().instance;
        if (auto cached = instance.lock()) return *cached;
        auto found = engine::Resources::LoadAll<T>();
        std::shared_ptr<T> chosen;
        if (!found.empty()) {
            chosen = found.front();
            if (found.size() > 1) engine::Log::Warning("Found more than one SciptableSingleton of T. Returning the first one");
        } else {
            engine::Log::Error("Did not find instance of a T!");
            chosen = std::make_shared<T>();
            engine::Resources::Add(chosen);
        }
        instance = chosen;
        return *chosen;
    }

private:
    // Kept in the engine context beside the resources it points into, so a new context (a new
    // test) finds its own; not owning, the asset belongs to the resources.
    struct Cache {
        std::weak_ptr<T> instance;
    };
};
