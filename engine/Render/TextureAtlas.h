#pragma once
// TextureAtlas: the context's shared pages for small UI images (generated sprites, glyph sheets),
// so the UI draws from a few textures and batches across images and text alike.
//
// Images that are white with some alpha (glyphs, tinted shapes) go to Alpha8 pages, a byte a
// pixel; coloured images to RGBA pages, which start small and grow (their uvs are taken when
// drawing). Coverage pages keep their size, so uvs taken of them hold, as a font's glyphs keep
// theirs. Pages are PageSize square and added as needed; an image too large for a page gets a page
// of its own size. Regions free their space when the last reference goes.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Render/AtlasRegion.h"

namespace engine {

class TextureAtlas {
public:
    static constexpr int PageSize = 2048;  // the smallest maximum texture size OpenGL ES 3.0 allows

    static TextureAtlas& Shared();  // the current context's atlas

    // Copies width x height RGBA pixels (rows top first) into a page; null for an empty size.
    std::shared_ptr<AtlasRegion> Pack(int width, int height, const uint8_t* rgba);
    // Copies width x height coverage bytes into an Alpha8 page: white with that alpha.
    std::shared_ptr<AtlasRegion> PackAlpha(int width, int height, const uint8_t* alpha);
    size_t PageCount() const { return pages.size(); }

    static bool IsCoverage(int width, int height, const uint8_t* rgba);  // every pixel white, whatever its alpha

private:
    std::shared_ptr<AtlasRegion> Place(int width, int height, TextureFormat format);

    std::vector<std::shared_ptr<AtlasPage>> pages;
};

}  // namespace engine
