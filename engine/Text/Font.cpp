#include "engine/Text/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "engine/Core/Log.h"
#include "engine/Render/TextureAtlas.h"

namespace engine {
namespace {

// Beyond Latin-1: what German and English texts commonly use.
const int kExtraCodepoints[] = {0x0152, 0x0153, 0x0160, 0x0161, 0x0178, 0x017D, 0x017E, 0x2013, 0x2014, 0x2018,
                                0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2022, 0x2026, 0x20AC, 0x2122};

}  // namespace

// info points into bytes rather than copying them, so both live together, and bytes must not
// change or be reallocated after stbtt_InitFont.
struct Font::Face {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

Font::Font(std::string name, std::unique_ptr<Face> face) : name(std::move(name)), face(std::move(face)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = "FONT: cannot open " + path;
        return nullptr;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return FromBytes(std::move(bytes), path, error);
}

std::shared_ptr<Font> Font::FromBytes(std::vector<unsigned char> bytes, std::string name, std::string* error) {
    auto face = std::make_unique<Face>();
    // The bytes move to their final home before stb sees them, since info keeps the pointer it is
    // given.
    face->bytes = std::move(bytes);
    // stb reads the tables without bounds checks: refuse what is too short to hold any.
    int offset = face->bytes.size() >= 12 ? stbtt_GetFontOffsetForIndex(face->bytes.data(), 0) : -1;
    if (offset < 0 || !stbtt_InitFont(&face->info, face->bytes.data(), offset)) {
        if (error) *error = "FONT: " + name + " is not a TrueType font";
        return nullptr;
    }
    return std::shared_ptr<Font>(new Font(std::move(name), std::move(face)));
}

const GlyphAtlas& Font::Atlas(int pixelSize) {
    // Clamping comes before the lookup, so all sizes beyond a limit share one atlas.
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    auto& slot = atlases[pixelSize];
    if (!slot) slot = Build(pixelSize);
    return *slot;
}

std::unique_ptr<GlyphAtlas> Font::Build(int pixelSize) const {
    std::vector<int> extras(std::begin(kExtraCodepoints), std::end(kExtraCodepoints));
    stbtt_pack_range ranges[3] = {};
    std::vector<stbtt_packedchar> ascii(95), latin(96), extra(extras.size());
    auto size = static_cast<float>(pixelSize);
    ranges[0] = {size, 32, nullptr, 95, ascii.data(), 0, 0};
    ranges[1] = {size, 160, nullptr, 96, latin.data(), 0, 0};
    ranges[2] = {size, 0, extras.data(), static_cast<int>(extras.size()), extra.data(), 0, 0};

    // Sheets are as wide as an atlas page can take, and as tall as they need: strips of the full
    // width stack in a page's shelves without gaps.
    const int width = TextureAtlas::PageSize - 2 * AtlasRegion::Gutter;
    int side = 32;
    std::vector<unsigned char> alpha;
    std::vector<stbrp_rect> rects(ascii.size() + latin.size() + extra.size());
    for (;; side *= 2) {
        alpha.assign(static_cast<size_t>(width) * static_cast<size_t>(side), 0);
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, alpha.data(), width, side, 0, 1, nullptr)) break;
        // The boxes are placed first: glyphs are drawn only into a sheet that holds them all.
        const int count = stbtt_PackFontRangesGatherRects(&pack, &face->info, ranges, 3, rects.data());
        stbtt_PackFontRangesPackRects(&pack, rects.data(), count);
        const bool fits = std::all_of(rects.begin(), rects.begin() + count, [](const stbrp_rect& r) { return r.was_packed != 0; });
        const bool last = fits || side >= 8192;
        if (last) stbtt_PackFontRangesRenderIntoRects(&pack, &face->info, ranges, 3, rects.data());
        stbtt_PackEnd(&pack);
        if (last) {
            if (!fits) Log::Warning("FONT: " + name + " at " + std::to_string(pixelSize) + " px does not fit 8192 px; some glyphs are missing");
            break;
        }
    }

    // Only the part the packer used goes into the shared atlas.
    int usedWidth = 1, usedHeight = 1;
    for (const auto* range : {&ascii, &latin, &extra})
        for (const stbtt_packedchar& c : *range) {
            usedWidth = std::max(usedWidth, static_cast<int>(c.x1) + 1);
            usedHeight = std::max(usedHeight, static_cast<int>(c.y1) + 1);
        }
    usedWidth = std::min(usedWidth, width);
    usedHeight = std::min(usedHeight, side);
    std::vector<uint8_t> used(static_cast<size_t>(usedWidth) * static_cast<size_t>(usedHeight));
    for (int y = 0; y < usedHeight; ++y)
        std::copy_n(alpha.begin() + static_cast<std::ptrdiff_t>(y) * width, usedWidth,
                    used.begin() + static_cast<std::ptrdiff_t>(y) * usedWidth);
    auto sheet = TextureAtlas::Shared().PackAlpha(usedWidth, usedHeight, used.data());

    std::unordered_map<char32_t, Glyph> glyphs;
    auto add = [&](char32_t code, const stbtt_packedchar& c) {
        Glyph glyph;
        glyph.advance = c.xadvance;
        glyph.x0 = c.xoff;
        glyph.y0 = c.yoff;
        glyph.x1 = c.xoff2;
        glyph.y1 = c.yoff2;
        glyph.uv0 = sheet->Uv({static_cast<float>(c.x0), static_cast<float>(c.y0)});
        glyph.uv1 = sheet->Uv({static_cast<float>(c.x1), static_cast<float>(c.y1)});
        glyphs.emplace(code, glyph);
    };
    for (int i = 0; i < 95; ++i) add(static_cast<char32_t>(32 + i), ascii[static_cast<size_t>(i)]);
    for (int i = 0; i < 96; ++i) add(static_cast<char32_t>(160 + i), latin[static_cast<size_t>(i)]);
    for (size_t i = 0; i < extras.size(); ++i) {
        if (stbtt_FindGlyphIndex(&face->info, extras[i]) != 0) add(static_cast<char32_t>(extras[i]), extra[i]);
    }

    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &lineGap);
    float scale = stbtt_ScaleForPixelHeight(&face->info, size);
    return std::make_unique<GlyphAtlas>(pixelSize, static_cast<float>(ascent) * scale,
                                        static_cast<float>(-descent) * scale, static_cast<float>(lineGap) * scale,
                                        std::move(sheet), std::move(glyphs));
}

}  // namespace engine
