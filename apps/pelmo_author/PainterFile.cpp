/*
 * Copies a slot's settings to a terrain tool layer, and looks through the painter's settings in
 * order, stopping at the first one that cannot be used.
 */
#include "PainterFile.h"

#include <cmath>

void PainterFile::Slot::ApplyTo(Korvane::Pelmo::PelmoTerrainLayer& layer) const {
    layer.noDetailOnLayer = noDetailOnLayer;
    layer.UseAuto = UseAuto;
    layer.Angle = Angle;
    layer.Height = Height;
    layer.TextureBleed = TextureBleed;
}

std::string PainterFile::Check() const {
    if (seed == 0) return "seed: 0 would paint differently at every run";
    if (splatMapUpdateDivider < 1) return "splatMapUpdateDivider: must be at least 1";
    // NaN is not less than 0, so without isfinite it would pass.
    if (!std::isfinite(densityAdjust) || densityAdjust < 0) return "densityAdjust: must be a number of at least 0";
    for (size_t i = 0; i < rules.size(); ++i) {
        // Read as a plain int because an enum can hold a number that none of its names has; the
        // message gives the rule's position, counted from 0.
        const auto type = static_cast<int>(rules[i].PaintLayer.Type);
        if (type < 0 || type > 2) return "rules[" + std::to_string(i) + "].PaintLayer.Type: must be 0, 1 or 2";
        const auto channel = static_cast<int>(rules[i].MaskChannel);
        if (channel < 0 || channel > 4) return "rules[" + std::to_string(i) + "].MaskChannel: must be 0..4";
    }
    return {};
}
