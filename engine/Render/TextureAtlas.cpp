/*
 * Places an image in the first shared page with room, or in a new page, and returns the region
 * that holds it. Pack prunes the page list first, then reserves the space, and writes the pixels
 * last.
 */
#include "engine/Render/TextureAtlas.h"

#include <algorithm>

#include "engine/Core/Context.h"

namespace engine {

TextureAtlas& TextureAtlas::Shared() { return Context::Current().Get<TextureAtlas>(); }

std::shared_ptr<AtlasRegion> TextureAtlas::Pack(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    // The gutter is reserved on both sides, so an image wider than PageSize less two gutters
    // already needs a larger page.
    const int w = width + 2 * AtlasRegion::Gutter, h = height + 2 * AtlasRegion::Gutter;
    // Pages of their own size are left to their one image; a page that emptied is used again.
    std::erase_if(pages, [](const std::shared_ptr<AtlasPage>& page) {
        // A use count of 1 means that only this list still holds the page.
        return page->IsEmpty() && page->GetTexture()->Width() != PageSize && page.use_count() == 1;
    });
    std::shared_ptr<AtlasPage> page;
    std::optional<AtlasRect> rect;
    for (const auto& candidate : pages) {
        if (candidate->GetTexture()->Width() != PageSize) continue;
        if ((rect = candidate->Allocate(w, h))) {
            page = candidate;
            break;
        }
    }
    if (!page) {
        bool large = w > PageSize || h > PageSize;
        page = std::make_shared<AtlasPage>(large ? w : PageSize, large ? h : PageSize);
        rect = page->Allocate(w, h);
        pages.push_back(page);
    }
    auto region = std::make_shared<AtlasRegion>(page, *rect);
    region->Write(rgba);
    return region;
}

}  // namespace engine
