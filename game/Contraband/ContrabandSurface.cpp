/*
 * Finds a tool's entry by comparing definition pointers, so an equal copy does not match.
 */
#include "game/Contraband/ContrabandSurface.h"

ContrabandSurface::ItemParams ContrabandSurface::GetItemParams(const ItemDefinition* definition) const {
    if (!definition) return {};
    for (const ItemParams& params : itemParams)
        if (params.item.get() == definition) return params;
    return {};
}
