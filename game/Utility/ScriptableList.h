#pragma once
// ScriptableList<T>: a list asset of content definitions, searched by id.
#include <memory>
#include <utility>
#include <vector>

#include "engine/Core/Random.h"
#include "engine/Resources/AssetRef.h"
#include "engine/Resources/ScriptableObject.h"

template <class T>
class ScriptableList : public engine::ScriptableObject {
public:
    std::vector<engine::AssetRef<T>> elements;

    std::shared_ptr<T> operator[](int i) const { return elements.at(static_cast<size_t>(i)).Lock(); }
    int Count() const { return static_cast<int>(elements.size()); }

    // The first element with that id, in list order; null when none.
    std::shared_ptr<T> Get(int id) const {
        for (const auto& element : elements)
            if (auto target = element.Lock(); target && target->id == id) return target;
        return nullptr;
    }

    // A random element that is not `exclude`; null when there is none. Any element when exclude is null.
    std::shared_ptr<T> GetRandom(const T* exclude) const {
        for (int index : ShuffledIndices()) {
            auto target = elements[static_cast<size_t>(index)].Lock();
            if (target && target.get() != exclude) return target;
        }
        return nullptr;
    }

    template <class V>
    void Visit(V& v) {
        v("elements", elements);
    }

private:
    // 0..Count-1 in a random order: each position swapped with a partner drawn over the whole range.
    std::vector<int> ShuffledIndices() const {
        int count = Count();
        std::vector<int> indices(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) indices[static_cast<size_t>(i)] = i;
        for (int i = 0; i < count; ++i)
            std::swap(indices[static_cast<size_t>(i)], indices[static_cast<size_t>(engine::Random::Range(0, count))]);
        return indices;
    }
};
