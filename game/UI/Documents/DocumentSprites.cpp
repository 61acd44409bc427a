#include "game/UI/Documents/DocumentSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "game/Buildings/BuildingLook.h"
#include "engine/Core/Context.h"
#include "engine/Render/Texture2D.h"

using engine::Color;
using engine::UI::Sprite;

namespace {

// Held by the engine context, so each context has its own set; the shared pointers keep a drawn
// sprite alive as long as the cache lives.
struct SpriteCache {
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;
};

uint32_t Hash(const std::string& text) {
    uint32_t h = 2166136261u;  // FNV-1a: stable across runs and platforms
    // Bytes are read as unsigned char so that values above 127 do not turn negative, and the
    // unsigned product wraps by definition. Changing this hash changes the tones and stars of the
    // drawn pictures.
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// A soft colour from a name, so each document kind or country keeps its own tone.
Color Tone(uint32_t h, float saturation, float value) {
    // HSV to RGB: the hue becomes a position from 0 up to 6, whose whole part selects the sector.
    // For h = 90 with saturation 0.5 and value 0.9, hue is 1.5, c and m are 0.45 and x is 0.225,
    // giving red 0.675, green 0.9 and blue 0.45.
    float hue = static_cast<float>(h % 360u) / 60.0f;
    float c = value * saturation;
    float x = c * (1.0f - std::abs(std::fmod(hue, 2.0f) - 1.0f));
    float m = value - c;
    Color out{m, m, m, 1};
    switch (static_cast<int>(hue)) {
        case 0: out.r += c; out.g += x; break;
        case 1: out.r += x; out.g += c; break;
        case 2: out.g += c; out.b += x; break;
        case 3: out.g += x; out.b += c; break;
        case 4: out.r += x; out.b += c; break;
        default: out.r += c; out.b += x; break;
    }
    return out;
}

// Linear blend, alpha included: t = 0 gives a and t = 1 gives b. t is not clamped, so callers keep
// it in that range.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The document kind a background belongs to: "doc_passport_fake_1" and "doc_passport_bg" share "doc_passport".
std::string Kind(const std::string& name) {
    for (const char* suffix : {"_fake", "_bg"}) {
        auto at = name.find(suffix);
        if (at != std::string::npos) return name.substr(0, at);
    }
    return name;
}

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::shared_ptr<const Sprite> DocumentSprites::Get(const std::string& name) {
    // An empty name means no picture; it is neither drawn nor cached.
    if (name.empty()) return nullptr;
    auto& cache = engine::Context::Current().Get<SpriteCache>().sprites;
    auto found = cache.find(name);
    if (found != cache.end()) return found->second;
    std::shared_ptr<const Sprite> sprite = Draw(name);
    cache.emplace(name, sprite);
    return sprite;
}

bool DocumentSprites::IsFakeName(const std::string& name) { return name.find("_fake") != std::string::npos; }

std::shared_ptr<Sprite> DocumentSprites::Draw(const std::string& name) {
    if (StartsWith(name, "stamp_")) return Stamp(name);
    if (StartsWith(name, "icon_cargo_")) return CargoIcon(name);
    if (StartsWith(name, "item_")) return ToolIcon(name);
    if (StartsWith(name, "bld_")) return BuildingPicture(name);
    if (StartsWith(name, "papers_")) return Papers(name);
    return Background(name);
}

// The passport's paper with a portrait, written fields (caption over value) and the country's
// first entry stamp: what a player should expect to see, not an empty form.
std::shared_ptr<Sprite> DocumentSprites::Papers(const std::string& name) {
    const std::string country = name.substr(std::string("papers_").size());
    auto paper = Background("doc_passport_bg");
    auto stamp = Stamp("stamp_" + country + "_0");
    auto texture = paper->texture;  // a fresh picture of its own, drawn on
    const int W = texture->Width(), H = texture->Height();
    const Color ink{0.15f, 0.15f, 0.2f, 1}, faint{0.45f, 0.45f, 0.5f, 1};
    auto fill = [&](int x0, int y0, int x1, int y1, Color c) {
        for (int y = std::max(0, y0); y < std::min(H, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(W, x1); ++x) texture->SetPixel(x, y, c);
    };
    // The portrait: a grey card with a head and shoulders.
    fill(12, 14, 60, 74, Color{0.75f, 0.75f, 0.78f, 1});
    for (int y = 14; y < 74; ++y)
        for (int x = 12; x < 60; ++x) {
            const float hx = x - 36.0f, hy = y - 36.0f;
            if (hx * hx + hy * hy < 110.0f || (y > 52 && std::abs(hx) < 20.0f - (74 - y) * 0.3f))
                texture->SetPixel(x, y, Color{0.45f, 0.35f, 0.3f, 1});
        }
    // Four fields, each a short caption over a longer value.
    for (int i = 0; i < 4; ++i) {
        const int y = 14 + i * 24;
        fill(72, y, 72 + 30 + (i * 7) % 20, y + 4, faint);
        fill(72, y + 8, 72 + 60 + (i * 23) % 50, y + 15, ink);
    }
    // The country's stamp over the bottom left corner.
    const auto& mark = *stamp->texture;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const Color c = mark.GetPixel(x * 2, y * 2);
            if (c.a > 0.5f) texture->SetPixel(14 + x, H - 54 + y, c);
        }
    texture->Apply();
    return Sprite::Create(name, texture, glm::vec4(6.0f));
}

std::shared_ptr<Sprite> DocumentSprites::Background(const std::string& name) {
    constexpr int W = 192, H = 128;
    const bool fake = IsFakeName(name);
    // Hashing the kind and not the full name gives a genuine paper and its fake the same base tone
    // and border.
    const uint32_t kind = Hash(Kind(name));
    Color paper = Mix(Tone(kind, 0.35f, 0.95f), Color::White(), 0.35f);
    // A fake is a little off in tint, and its security pattern is coarser and straight.
    if (fake) paper = Mix(paper, Tone(Hash(name), 0.5f, 0.9f), 0.25f);
    const Color ink = Mix(paper, Tone(kind, 0.6f, 0.55f), 0.35f);
    auto texture = std::make_shared<engine::Texture2D>(W, H, paper);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            bool line = false;
            if (fake) {
                // Diagonal stripes, 2 pixels wide in every 14 along a row.
                line = (x + y) % 14 < 2;
            } else {
                // The wave shifts each line by up to 5 pixels up or down. Adding 100 keeps the sum
                // positive: fmod keeps the sign of its first argument, and a negative result would
                // pass the test below and fill the top edge with ink.
                float wave = std::sin(static_cast<float>(x) * 0.18f) * 5.0f;
                line = std::fmod(static_cast<float>(y) + wave + 100.0f, 12.0f) < 1.2f;
            }
            const bool border = x < 4 || y < 4 || x >= W - 4 || y >= H - 4;
            // The border is tested first, so the pattern does not run over it.
            if (border) texture->SetPixel(x, y, Tone(kind, 0.6f, 0.5f));
            else if (line) texture->SetPixel(x, y, ink);
        }
    }
    texture->Apply();
    return Sprite::Create(name, texture, glm::vec4(6.0f));
}

std::shared_ptr<Sprite> DocumentSprites::Stamp(const std::string& name) {
    constexpr int S = 96;
    const Color ink = Tone(Hash(name), 0.7f, 0.65f);
    auto texture = std::make_shared<engine::Texture2D>(S, S, Color::Clear());
    const float c = S * 0.5f;
    const uint32_t h = Hash(name);
    // Gives 3 to 7 points.
    const int spokes = 3 + static_cast<int>(h % 5u);  // each stamp of a country differs in its star
    for (int y = 0; y < S; ++y) {
        for (int x = 0; x < S; ++x) {
            // Measured from the pixel's centre, which keeps the stamp symmetrical about the middle
            // of the texture.
            float dx = x + 0.5f - c, dy = y + 0.5f - c;
            float r = std::sqrt(dx * dx + dy * dy);
            float angle = std::atan2(dy, dx);
            // With c = 48 the outer ring covers radii between 42 and 47, and the inner one those
            // between 34 and 37.
            bool outer = r > c - 6 && r < c - 1;
            bool inner = r > c - 14 && r < c - 11;
            // The cosine's absolute value peaks once per spoke around the circle, so the edge
            // swings between 28 at the tips and 28 * 0.55 = 15.4 in the notches, clear of the
            // inner ring.
            bool star = r < (c - 20) * (0.55f + 0.45f * std::abs(std::cos(angle * spokes * 0.5f)));
            if (outer || inner || star) texture->SetPixel(x, y, Color{ink.r, ink.g, ink.b, 0.85f});
        }
    }
    texture->Apply();
    return Sprite::Create(name, texture);
}

std::shared_ptr<Sprite> DocumentSprites::CargoIcon(const std::string& name) {
    constexpr int S = 64;
    const Color wood = Tone(Hash(name), 0.55f, 0.8f);
    const Color edge = Mix(wood, Color::Black(), 0.45f);
    auto texture = std::make_shared<engine::Texture2D>(S, S, Color::Clear());
    // Starting 6 pixels in leaves a clear margin around the crate.
    for (int y = 6; y < S - 6; ++y) {
        for (int x = 6; x < S - 6; ++x) {
            bool frame = x < 11 || y < 11 || x >= S - 11 || y >= S - 11;
            // The two diagonals, each reaching 2 pixels to either side; x + y = 63 is the one that
            // runs the other way.
            bool brace = std::abs(x - y) < 3 || std::abs(x + y - (S - 1)) < 3;
            texture->SetPixel(x, y, frame || brace ? edge : wood);
        }
    }
    texture->Apply();
    return Sprite::Create(name, texture);
}

// A tool's outline on a clear square: a handle with a blade, an axe head or a hammer head.
std::shared_ptr<Sprite> DocumentSprites::ToolIcon(const std::string& name) {
    constexpr int S = 64;
    auto texture = std::make_shared<engine::Texture2D>(S, S, Color{0, 0, 0, 0});
    const Color wood{0.55f, 0.35f, 0.18f, 1}, steel{0.86f, 0.88f, 0.92f, 1}, edge{0.45f, 0.48f, 0.55f, 1};
    // The end coordinates are exclusive, and the box is clipped to the texture. Later boxes cover
    // earlier ones, so the drawing order matters.
    auto box = [&](int x0, int y0, int x1, int y1, Color c) {
        for (int y = std::max(0, y0); y < std::min(S, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(S, x1); ++x) texture->SetPixel(x, y, c);
    };
    // Rows run top to bottom: the working end is drawn at the top.
    if (StartsWith(name, "item_knife")) {
        box(28, 40, 36, 60, wood);  // handle, guard, then a blade narrowing to its point
        box(22, 36, 42, 40, edge);
        for (int y = 4; y < 36; ++y) {
            // Integer division narrows the blade in steps: half is 5 next to the guard at y 35 and
            // 1 at y 4, so the width goes from 10 pixels down to 2.
            int half = std::max(1, 5 - (36 - y) / 7);
            box(32 - half, y, 32 + half, y + 1, steel);
        }
    } else if (StartsWith(name, "item_axe")) {
        box(29, 4, 35, 60, wood);
        for (int y = 6; y < 26; ++y) {
            // The blade reaches 10 pixels from the handle at y 6, widens to 20 at y 16 and narrows
            // to 11 at y 25.
            int reach = 10 + (y < 16 ? (y - 6) : (26 - y));
            box(35, y, 35 + reach, y + 1, steel);
        }
        box(35 + 18, 11, 35 + 21, 21, edge);
    } else {
        // Any other item name is drawn as a hammer.
        box(29, 16, 35, 60, wood);
        box(14, 4, 50, 18, steel);
        box(14, 16, 50, 18, edge);
    }
    return Sprite::Create(name, texture);
}

// A building front on a sky: the wall in the building's own tone ("bld_garage_2" and "bld_garage_3"
// share it), one more storey of windows per level digit at the end of the name.
std::shared_ptr<Sprite> DocumentSprites::BuildingPicture(const std::string& name) {
    constexpr int S = 128;
    const auto digit = name.find_last_of("0123456789");
    const int level = digit == std::string::npos ? 1 : std::clamp(name[digit] - '0', 1, 5);
    const std::string building = BuildingLook::BuildingOfPicture(name);
    const Color wall = BuildingLook::Wall(building);
    const Color roof = Mix(wall, Color::Black(), 0.55f), glass{0.55f, 0.75f, 0.9f, 1}, door{0.35f, 0.22f, 0.14f, 1};
    auto texture = std::make_shared<engine::Texture2D>(S, S, Color{0.75f, 0.86f, 0.95f, 1});
    auto box = [&](int x0, int y0, int x1, int y1, Color c) {
        for (int y = std::max(0, y0); y < std::min(S, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(S, x1); ++x) texture->SetPixel(x, y, c);
    };
    // Rows run top to bottom: the ground is at the bottom rows.
    const int storey = 18, ground = S - 10, top = ground - storey * (level + 1);
    box(0, ground, S, S, Color{0.35f, 0.5f, 0.3f, 1});
    box(16, top, S - 16, ground, wall);
    box(10, top - 8, S - 10, top, roof);
    box(56, ground - 22, 72, ground, door);
    for (int floor = 0; floor < level; ++floor) {
        const int y = top + 6 + storey * floor;
        for (int x : {26, 48, 70, 92}) box(x, y, x + 12, y + 10, glass);
    }
    // The feature the building shows in the base, drawn from the front.
    using F = BuildingLook::Feature;
    const Color red{0.75f, 0.15f, 0.12f, 1}, steel{0.35f, 0.36f, 0.4f, 1}, dark{0.12f, 0.12f, 0.14f, 1};
    switch (BuildingLook::FeatureOf(building)) {
        case F::Chimney: box(86, top - 26, 96, top - 8, red); break;
        case F::Barrier:
            box(2, ground - 30, 8, ground, steel);
            box(8, ground - 28, 62, ground - 23, red);
            break;
        case F::Sign:
            box(50, top - 30, 78, top - 8, Color{0.15f, 0.3f, 0.75f, 1});
            box(60, top - 26, 68, top - 12, Color::White());
            break;
        case F::Flag:
            box(118, top - 40, 121, ground, steel);
            box(100, top - 40, 118, top - 28, red);
            break;
        case F::RollerDoor:
            box(44, ground - 34, 84, ground, steel);
            for (int y = ground - 32; y < ground; y += 5) box(44, y, 84, y + 1, dark);
            break;
        case F::Bars:
            for (int floor = 0; floor < level; ++floor)
                for (int x : {26, 48, 70, 92})
                    for (int bar : {2, 6, 10}) box(x + bar, top + 6 + storey * floor, x + bar + 1, top + 16 + storey * floor, dark);
            break;
        case F::WideDoor:
            box(38, ground - 30, 90, ground, Color{0.2f, 0.25f, 0.35f, 1});
            box(36, ground - 34, 92, ground - 30, Color{0.95f, 0.75f, 0.1f, 1});
            break;
        case F::None: break;
    }
    texture->Apply();
    return Sprite::Create(name, texture);
}
