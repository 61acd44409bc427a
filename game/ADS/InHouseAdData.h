#pragma once
// InHouseAdData: one cross-promotion entry: a picture drawn in code and the promoted game's page.
#include <string>

#include "game/ADS/PosterRecipe.h"

struct InHouseAdData {
    std::string name;     // for the content's readers, not shown
    PosterRecipe image1;  // the panel's picture and its caption
    std::string link;     // opened only when it is an http(s) or store address

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("image1", image1);
        v("link", link);
    }
};
