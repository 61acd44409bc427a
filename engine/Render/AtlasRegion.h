#pragma once
// AtlasRegion: pixels packed into a page of the shared atlas, held for as long as someone draws
// them. The page keeps a one-pixel gutter around the region that repeats its edge, so bilinear
// sampling at the border never picks up a neighbour. Dropping the last reference frees the space.
// Uvs hold until the page grows (see AtlasPage): take them when drawing, or pack where pages keep
// their size.
#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/Render/AtlasPage.h"

namespace engine {

class AtlasRegion {
public:
    static constexpr int Gutter = 1;

    AtlasRegion(std::shared_ptr<AtlasPage> page, AtlasRect padded);  // padded: the rect with its gutter
    ~AtlasRegion();
    AtlasRegion(const AtlasRegion&) = delete;
    AtlasRegion& operator=(const AtlasRegion&) = delete;

    const std::shared_ptr<Texture2D>& GetTexture() const { return page->GetTexture(); }  // the page
    AtlasRect Rect() const;                // the content in page pixels, gutter excluded
    glm::vec2 Uv(glm::vec2 pixel) const;   // a point in region pixels (y down) as a page uv
    // Copies RGBA rows (top first, the region's size) in and refreshes the gutter; an Alpha8 page
    // keeps their alpha.
    void Write(const uint8_t* rgba);
    void WriteAlpha(const uint8_t* alpha);  // coverage rows, one byte a pixel
    uint32_t sourceVersion = 0;            // the version of what was written last, for owners that track it

private:
    void Write(const uint8_t* source, size_t sourceBytes);  // bytes a source pixel, the alpha last

    std::shared_ptr<AtlasPage> page;
    AtlasRect padded;
};

}  // namespace engine
