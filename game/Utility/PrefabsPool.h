#pragma once
// PrefabsPool<T>: reusable copies of a template screen element (list rows, buttons, markers).
//
// Screens refill a list with Reset, one Next(parent, true) per row, then DeactivateRest. The pool
// keeps every instance it made and only toggles activity; it never destroys one.
//
// The template is a Template (copies are instantiated from it, it is never handed out itself),
// optionally with the element already placed in the screen from that template: the placed one
// is then the first instance handed out.
#include <cstddef>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"

template <class T>
class PrefabsPool {
public:
    explicit PrefabsPool(engine::Template prefab, std::size_t startCapacity = 0) : prefab(std::move(prefab)) {
        pool.reserve(startCapacity);
    }
    PrefabsPool(engine::Template prefab, T* placedInScene, std::size_t startCapacity = 0) : prefab(std::move(prefab)) {
        pool.reserve(startCapacity);
        if (placedInScene) {
            placedInScene->sceneObject().SetActive(false);
            pool.emplace_back(placedInScene);
        }
    }

    int Count() const { return currentIndex; }  // handed out since the last reset
    int Owned() const { return static_cast<int>(pool.size()); }
    T* operator[](int index) const {  // null outside the pool
        return index >= 0 && index < Owned() ? pool[static_cast<std::size_t>(index)].get() : nullptr;
    }
    void AddInstance(T* instance) { pool.emplace_back(instance); }

    void Reset(bool disableAll = false) {
        currentIndex = 0;
        if (!disableAll) return;
        for (auto& instance : pool)
            if (instance) instance->sceneObject().SetActive(false);
    }

    T* Next(engine::SceneObject* parent, bool startActive = true) {
        if (currentIndex >= Owned()) {
            T* copy = MakeCopy(parent);
            if (!copy) return nullptr;
            pool.emplace_back(copy);
        } else if (!pool[static_cast<std::size_t>(currentIndex)]) {
            // Someone destroyed an instance the pool still listed: replace it rather than hand out null.
            T* copy = MakeCopy(parent);
            if (!copy) return nullptr;
            pool[static_cast<std::size_t>(currentIndex)] = copy;
        }
        T* instance = pool[static_cast<std::size_t>(currentIndex)].get();
        instance->sceneObject().SetActive(startActive);
        ++currentIndex;
        return instance;
    }
    T* Next(bool startActive = true) { return Next(nullptr, startActive); }

    void DeactivateRest() {
        for (std::size_t i = static_cast<std::size_t>(currentIndex); i < pool.size(); ++i)
            if (pool[i]) pool[i]->sceneObject().SetActive(false);
    }

    // Iterates the handed-out instances, reading currentIndex at each step.
    class Iterator {
    public:
        Iterator(const PrefabsPool* owner, int index) : owner(owner), index(index) {}
        T* operator*() const { return (*owner)[index]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        bool operator!=(const Iterator&) const { return index < owner->currentIndex && index < owner->Owned(); }

    private:
        const PrefabsPool* owner;
        int index;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, 0); }

private:
    T* MakeCopy(engine::SceneObject* parent) {
        engine::SceneObject& root = engine::Instantiate(prefab, parent);
        T* component = root.GetComponent<T>();
        if (!component)
            engine::Log::Error("POOL: template '" + prefab.name() + "' has no component of the pooled type on its root");
        return component;
    }

    int currentIndex = 0;
    std::vector<engine::Ref<T>> pool;
    engine::Template prefab;
};
