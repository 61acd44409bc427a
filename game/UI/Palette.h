#pragma once
// Palette: the colours of the screens, one value per name for every template.
#include "engine/Render/Color.h"

namespace Palette {

inline constexpr engine::Color Ink{0.12f, 0.12f, 0.16f, 1};     // text on paper
inline constexpr engine::Color Faint{0.35f, 0.35f, 0.4f, 1};    // captions and hints on paper
inline constexpr engine::Color FaintLight{0.75f, 0.77f, 0.82f, 1};  // captions on HUD panels
inline constexpr engine::Color Paper{0.93f, 0.91f, 0.85f, 1};   // popup and panel backgrounds
inline constexpr engine::Color Bar{0.16f, 0.2f, 0.26f, 0.92f};  // bars and panels over the world
inline constexpr engine::Color Backing{0.08f, 0.09f, 0.11f, 0.85f};  // HUD panels and toasts
inline constexpr engine::Color Dim{0, 0, 0, 0.55f};             // behind a popup
inline constexpr engine::Color Button{0.25f, 0.45f, 0.7f, 1};
inline constexpr engine::Color Good{0.2f, 0.62f, 0.3f, 1};
inline constexpr engine::Color Bad{0.8f, 0.22f, 0.2f, 1};
inline constexpr engine::Color GoodRow{0.82f, 0.93f, 0.82f, 1};  // a row checked right
inline constexpr engine::Color BadRow{0.97f, 0.83f, 0.81f, 1};   // a row checked wrong
inline constexpr engine::Color Gold{0.97f, 0.8f, 0.15f, 1};      // counts, amounts, the light
inline constexpr engine::Color Premium{0.6f, 0.9f, 1, 1};        // premium currency
inline constexpr engine::Color Alert{0.9f, 0.2f, 0.15f, 1};      // the quest dot
inline constexpr engine::Color Track{0, 0, 0, 0.5f};             // the empty part of a bar
inline constexpr engine::Color RowOdd{1, 1, 1, 0.9f};
inline constexpr engine::Color RowEven{0.86f, 0.88f, 0.92f, 0.9f};
inline constexpr engine::Color Photo{0.75f, 0.75f, 0.78f, 1};   // before the portrait arrives

}  // namespace Palette
