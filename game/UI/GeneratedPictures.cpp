/*
 * Paints posters and coin piles pixel by pixel into a texture and wraps it as a sprite. Poster
 * derives its colours from the recipe's hue through FromHsv, and OnMotif then decides for each
 * pixel whether it shows the accent or the sky. Nothing is cached here, so each call paints a new
 * texture.
 */
#include "game/UI/GeneratedPictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/glm.hpp>

using engine::Color;

namespace {

// The three channels follow one curve, shifted by 5, 3 and 1 sixths of the wheel. Hue 0 gives k =
// (5, 3, 1), clamped to (0, 1, 1), so red keeps the full value and the others drop by the
// saturation. The mod wraps hues above 1, which Poster's hue + 0.5 needs.
Color FromHsv(float hue, float saturation, float value) {
    const glm::vec3 k = glm::mod(glm::vec3(5, 3, 1) + hue * 6.0f, 6.0f);
    const glm::vec3 rgb = value - value * saturation * glm::clamp(glm::min(k, 4.0f - k), 0.0f, 1.0f);
    return {rgb.r, rgb.g, rgb.b, 1};
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// How much of the motif covers the point (u right, v down, both 0..1).
bool OnMotif(const std::string& motif, float u, float v) {
    if (motif == "Sun") {
        const float hill = 0.72f + 0.06f * std::sin(u * 9.0f);
        // 1.78 is about 512 / 288, the poster's width over its height; without it the sun would be
        // an ellipse.
        return v > hill || glm::length(glm::vec2((u - 0.68f) * 1.78f, v - 0.42f)) < 0.16f;
    }
    if (motif == "Stripes") return std::fmod(u * 1.78f + v + 4.0f, 0.25f) < 0.1f;
    if (motif == "Rings") return std::fmod(glm::length(glm::vec2((u - 0.5f) * 1.78f, v - 0.55f)), 0.12f) < 0.05f;
    // Widens downwards from a thin strip at v = 0.55 to a half width of about 0.415 at the bottom
    // edge.
    if (motif == "Road") return v > 0.55f && std::abs(u - 0.5f) < (v - 0.55f) * 0.9f + 0.01f;
    return false;
}

}  // namespace

std::shared_ptr<engine::UI::Sprite> GeneratedPictures::Poster(const PosterRecipe& recipe) {
    // Keeps only the fraction, for negative hues too: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    const float hue = recipe.hue - std::floor(recipe.hue);
    const Color top = FromHsv(hue, 0.55f, 0.95f);
    const Color bottom = FromHsv(hue + 0.08f, 0.8f, 0.45f);
    const Color accent = FromHsv(hue + 0.5f, 0.7f, 0.9f);
    auto texture = std::make_shared<engine::Texture2D>(PosterWidth, PosterHeight);
    for (int y = 0; y < PosterHeight; ++y) {
        const float v = static_cast<float>(y) / PosterHeight;
        const Color sky = Mix(top, bottom, v);
        for (int x = 0; x < PosterWidth; ++x) {
            const float u = static_cast<float>(x) / PosterWidth;
            texture->SetPixel(x, y, OnMotif(recipe.motif, u, v) ? Mix(accent, sky, 0.15f) : sky);
        }
    }
    texture->Apply();
    return engine::UI::Sprite::Create("Poster_" + recipe.motif, texture);
}

std::shared_ptr<engine::UI::Sprite> GeneratedPictures::CoinPile(int coins) {
    constexpr int Side = 128;
    constexpr float Radius = 22.0f;
    // places holds six centres, so the clamp keeps the index in range; it also means 0 draws one
    // coin, and the sprite's name carries the clamped count.
    const int count = std::clamp(coins, 1, 6);
    const Color gold{0.97f, 0.8f, 0.15f, 1};
    const Color rim{0.7f, 0.5f, 0.08f, 1};
    auto texture = std::make_shared<engine::Texture2D>(Side, Side, Color::Clear());
    // Bottom row of three, then two, then one, drawn back to front.
    const glm::vec2 places[] = {{34, 100}, {64, 100}, {94, 100}, {49, 74}, {79, 74}, {64, 48}};
    for (int i = 0; i < count; ++i)
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                const float d = glm::length(glm::vec2(x, y) - places[i]);
                // The rim colour fills distances above 18 and a thin ring from 7.5 to 10.5.
                if (d < Radius) texture->SetPixel(x, y, d > Radius - 4 || std::abs(d - 9) < 1.5f ? rim : gold);
            }
    texture->Apply();
    return engine::UI::Sprite::Create("CoinPile" + std::to_string(count), texture);
}
