#pragma once
// GeneratedPictures: pictures drawn in code (we have no art files): posters for adverts and
// promotion panels (a sky gradient of one hue with a motif in front) and the shop's coin piles.
// The same recipe draws the same picture.
#include <memory>
#include <string>

#include "engine/UI/Sprite.h"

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

class GeneratedPictures {
public:
    static constexpr int PosterWidth = 512;
    static constexpr int PosterHeight = 288;
    static std::shared_ptr<engine::UI::Sprite> Poster(const PosterRecipe& recipe);
    static std::shared_ptr<engine::UI::Sprite> CoinPile(int coins);  // 1 to 6 coins, clamped
};
