#pragma once
// PosterRecipe: how a poster drawn in code looks (GeneratedPictures draws it); content data, so the
// promotion entries can name their picture without the UI.
#include <string>

struct PosterRecipe {
    float hue = 0.6f;           // 0..1 around the colour wheel
    std::string motif = "Sun";  // Sun, Stripes, Rings or Road; anything else draws the sky alone
    std::string caption;        // shown over the picture by the screen that shows it

    template <class V>
    void Visit(V& v) {
        v("hue", hue);
        v("motif", motif);
        v("caption", caption);
    }
};
