#pragma once
// ListExtensions: random picks over lists and arrays (anything with size() and operator[]).
//
// All draws come from the engine's global generator. Empty inputs give the element type's
// default value (or index 0) instead of failing.
#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "game/Utility/Utility.h"
#include "engine/Core/Random.h"

namespace ListExtensions {

// In place, the same swap loop as Utility::RandomIndices.
template <class List>
void Shuffle(List& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        const int j = engine::Random::Range(0, n);
        using std::swap;
        swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
}

// A uniform index in 0 .. count-1; 0 for an empty list, which is no valid index.
template <class List>
int GetRandomIndex(const List& list) {
    return engine::Random::Range(0, static_cast<int>(list.size()));
}

// The first index of a random order that is not exclude; 0 when there is none. Overwrites the
// shared index list of Utility.
template <class List>
int GetRandomIndex(const List& list, int exclude) {
    for (int index : Utility::GetRandomIndices(static_cast<int>(list.size()))) {
        if (index != exclude) return index;
    }
    return 0;
}

template <class List>
auto GetRandom(const List& list) -> typename List::value_type {
    if (list.size() == 0) return {};
    return list[static_cast<size_t>(GetRandomIndex(list))];
}

// The first element of a random order that differs from exclude; the default value when all do.
template <class List>
auto GetRandom(const List& list, const typename List::value_type& exclude) -> typename List::value_type {
    // Short lists use a scratch array on the stack, as the generators call this often.
    constexpr size_t stackLimit = 64;
    std::array<int, stackLimit> small{};
    std::vector<int> large;
    std::span<int> order;
    if (list.size() <= stackLimit) {
        order = std::span<int>(small.data(), list.size());
    } else {
        large.resize(list.size());
        order = large;
    }
    Utility::RandomIndices(order);
    for (int index : order) {
        const auto& element = list[static_cast<size_t>(index)];
        if (!(element == exclude)) return element;
    }
    return {};
}

template <class List>
auto First(const List& list) -> typename List::value_type {
    if (list.size() == 0) return {};
    return list[0];
}

template <class List>
auto Last(const List& list) -> typename List::value_type {
    if (list.size() == 0) return {};
    return list[list.size() - 1];
}

template <class T>
T RemoveLast(std::vector<T>& list) {
    if (list.empty()) return {};
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

}  // namespace ListExtensions
