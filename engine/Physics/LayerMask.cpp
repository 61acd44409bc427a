/*
 * Keeps the layer name table in the engine context and builds masks from it. Names become layer
 * numbers when a mask is made, so renaming a layer later leaves existing masks as they were.
 */
#include "engine/Physics/LayerMask.h"

#include <array>

#include "engine/Core/Context.h"
#include "engine/Core/Log.h"

namespace engine {
namespace {

constexpr int LayerCount = 32;

struct LayerNames {
    // Sets just the first entry; the other 31 start empty, meaning unnamed.
    std::array<std::string, LayerCount> names{"Default"};
};

LayerNames& Names() { return Context::Current().Get<LayerNames>(); }

bool InRange(int layer) { return layer >= 0 && layer < LayerCount; }

void AddNamed(LayerMask& mask, std::string_view name) {
    int layer = LayerMask::NameToLayer(name);
    if (layer < 0) {
        Log::Warning("PHYSICS: no layer is named '" + std::string(name) + "'; left out of the mask");
        return;
    }
    mask.value |= 1u << layer;
}

}  // namespace

// The range test comes first because shifting a 32-bit value by a negative count or by 32 or more
// is undefined.
bool LayerMask::Contains(int layer) const { return InRange(layer) && (value & (1u << layer)) != 0; }

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) AddNamed(mask, name);
    return mask;
}

LayerMask LayerMask::GetMask(const std::vector<std::string>& names) {
    LayerMask mask;
    for (const std::string& name : names) AddNamed(mask, name);
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& table = Names().names;
    // When two layers share a name, the lowest number wins.
    for (int i = 0; i < LayerCount; ++i)
        if (table[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return InRange(layer) ? Names().names[static_cast<size_t>(layer)] : std::string();
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (!InRange(layer)) {
        Log::Error("PHYSICS: layer " + std::to_string(layer) + " is outside 0..31; its name '" + name + "' was not set");
        return;
    }
    Names().names[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
