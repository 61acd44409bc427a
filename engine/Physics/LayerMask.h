#pragma once
// LayerMask: a set of object layers (bit n = layer n) and the table of layer names.
//
// Layer names are content: the game names the layers it uses at start-up (SetLayerName); only
// layer 0 "Default" is named from the start. The table lives in the engine context.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LayerMask {
    uint32_t value = 0;

    static constexpr uint32_t Everything = 0xFFFFFFFFu;

    bool Contains(int layer) const;  // false for layers outside 0..31

    // The mask of the named layers; an unknown name is skipped with a warning.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static LayerMask GetMask(const std::vector<std::string>& names);
    static int NameToLayer(std::string_view name);          // -1 when no layer has that name
    static std::string LayerToName(int layer);              // empty when unnamed or out of range
    static void SetLayerName(int layer, std::string name);  // 0..31; an empty name clears it
};

}  // namespace engine
