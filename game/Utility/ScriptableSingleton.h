#pragma once
// ScriptableSingleton<T>: the one data asset of type T, found among the loaded resources on first
// use. Without one, a fresh T with its defaults is used (and kept in the resources), after an error.
#include <memory>

#include "engine/Core/Log.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/ScriptableObject.h"

template <class T>
class ScriptableSingleton : public engine::ScriptableObject {
public:
    static T& Instance() {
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
    // Not owning: the asset belongs to the resources of the engine context, and a new context
    // (a new test) finds its own.
    inline static std::weak_ptr<T> instance;
};
