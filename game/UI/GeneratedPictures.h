#pragma once
// GeneratedPictures: pictures drawn in code (we have no art files): posters for adverts and
// promotion panels (a sky gradient of one hue with a motif in front) and the shop's coin piles.
// The same recipe draws the same picture.
#include <memory>
#include <string>

#include "game/ADS/PosterRecipe.h"
#include "engine/UI/Sprite.h"

class GeneratedPictures {
public:
    static constexpr int PosterWidth = 512;
    static constexpr int PosterHeight = 288;
    static std::shared_ptr<engine::UI::Sprite> Poster(const PosterRecipe& recipe);
    static std::shared_ptr<engine::UI::Sprite> CoinPile(int coins);  // 1 to 6 coins, clamped
};
