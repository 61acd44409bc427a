#include "engine/Render/TextureAtlas.h"

#include <algorithm>

#include "engine/Core/Context.h"

namespace engine {

TextureAtlas& TextureAtlas::Shared() { return Context::Current().Get<TextureAtlas>(); }

bool TextureAtlas::IsCoverage(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return false;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = rgba + i * 4;
        // Transparent pixels count too: filtering blends their colour into the edge.
        if (p[0] != 255 || p[1] != 255 || p[2] != 255) return false;
    }
    return true;
}

std::shared_ptr<AtlasRegion> TextureAtlas::Pack(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    auto region = Place(width, height, IsCoverage(width, height, rgba) ? TextureFormat::Alpha8 : TextureFormat::RGBA32);
    region->Write(rgba);
    return region;
}

std::shared_ptr<AtlasRegion> TextureAtlas::PackAlpha(int width, int height, const uint8_t* alpha) {
    if (width <= 0 || height <= 0 || !alpha) return nullptr;
    auto region = Place(width, height, TextureFormat::Alpha8);
    region->WriteAlpha(alpha);
    return region;
}

std::shared_ptr<AtlasRegion> TextureAtlas::Place(int width, int height, TextureFormat format) {
    const int w = width + 2 * AtlasRegion::Gutter, h = height + 2 * AtlasRegion::Gutter;
    // Pages of their own size are left to their one image; a page that emptied is used again.
    auto shared = [](const AtlasPage& page) { return page.Width() == PageSize && page.Height() == PageSize; };
    std::erase_if(pages, [&](const std::shared_ptr<AtlasPage>& page) {
        return page->IsEmpty() && !shared(*page) && page.use_count() == 1;
    });
    std::shared_ptr<AtlasPage> page;
    std::optional<AtlasRect> rect;
    for (const auto& candidate : pages) {
        if (!shared(*candidate) || candidate->GetTexture()->Format() != format) continue;
        if ((rect = candidate->Allocate(w, h))) {
            page = candidate;
            break;
        }
    }
    if (!page) {
        bool large = w > PageSize || h > PageSize;
        page = large ? std::make_shared<AtlasPage>(w, h, format)
                     : std::make_shared<AtlasPage>(PageSize, PageSize, format, format == TextureFormat::RGBA32);
        rect = page->Allocate(w, h);
        pages.push_back(page);
    }
    return std::make_shared<AtlasRegion>(page, *rect);
}

}  // namespace engine
