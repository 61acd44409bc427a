#pragma once
// CheckpointPaintRules: the painter file with the rules that paint the checkpoint's vegetation
// over the terrain tool's layers (content/vegetation.json). A rule may name one
// of the masks the bake computes
// from the roads ("GrassKinds": meadow, dry grass and clover in red, green and blue;
// "TreeGround": pines in red, birches in green, both well away from the roads).
#include <string>
#include <vector>

#include "pelmo/PelmoDetailsAutoPainter.h"

class CheckpointPaintRules {
public:
    static constexpr const char* File = "vegetation.json";  // in the content folder, read directly

    struct Rule {
        Korvane::Pelmo::PelmoDetailsAutoPainter::LayerDefinition rule;
        std::string mask;  // empty: none
        template <class V>
        void Visit(V& v) {
            v("rule", rule);
            v("mask", mask);
        }
    };

    int seed = 1;
    float densityAdjust = 1;
    int splatMapUpdateDivider = 32;
    float verge = 2;  // metres from a road, the yard or the base that stay bare
    std::vector<Rule> rules;

    template <class V>
    void Visit(V& v) {
        v("seed", seed);
        v("densityAdjust", densityAdjust);
        v("splatMapUpdateDivider", splatMapUpdateDivider);
        v("verge", verge);
        v("rules", rules);
    }
};
