#pragma once
// PainterFile: the auto-painter's settings as the authoring tool reads them: the seed, the
// density adjustment, the terrain tool's slots (slot i is terrain layer i + 1, named by its
// texture) with their layer settings, and the rules.
#include <string>
#include <vector>

#include "pelmo/PelmoDetailsAutoPainter.h"
#include "pelmo/PelmoTerrainLayer.h"

class PainterFile {
public:
    struct Slot {
        std::string texture;
        bool noDetailOnLayer = false;
        bool UseAuto = true;
        Korvane::Pelmo::TrapezoidCurve Angle{-30, 120, 0};
        Korvane::Pelmo::TrapezoidCurve Height{-1, 600, 0};
        float TextureBleed = 0.1f;
        template <class V>
        void Visit(V& v) {
            v("texture", texture);
            v("noDetailOnLayer", noDetailOnLayer);
            v("UseAuto", UseAuto);
            v("Angle", Angle);
            v("Height", Height);
            v("TextureBleed", TextureBleed);
        }
        void ApplyTo(Korvane::Pelmo::PelmoTerrainLayer& layer) const;
    };

    int seed = 1;  // 0 would draw a new seed at every run
    float densityAdjust = 1;
    float splatMaskScaleMultiplier = 1;
    int splatMapUpdateDivider = 1;
    std::vector<Slot> slots;
    std::vector<Korvane::Pelmo::PelmoDetailsAutoPainter::LayerDefinition> rules;

    template <class V>
    void Visit(V& v) {
        v("seed", seed);
        v("densityAdjust", densityAdjust);
        v("splatMaskScaleMultiplier", splatMaskScaleMultiplier);
        v("splatMapUpdateDivider", splatMapUpdateDivider);
        v("slots", slots);
        v("rules", rules);
    }

    std::string Check() const;  // the first setting the painter cannot use, or empty
};
