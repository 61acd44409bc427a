#pragma once
// AtlasPage: one texture of the shared atlas and the bookkeeping of its free space.
//
// Space is handed out in shelves (rows as tall as their tallest item); freed slots are reused by
// items that fit, and an emptied shelf at the bottom gives its height back.
//
// A growing page starts small and doubles its texture when a rect reaches past it, up to the
// page's size; pixels keep their place, so rects stay valid while uvs taken before change.
#include <memory>
#include <optional>
#include <vector>

#include "engine/Render/Texture2D.h"

namespace engine {

struct AtlasRect {
    int x = 0, y = 0, width = 0, height = 0;  // pixels, (x, y) the top-left
};

class AtlasPage {
public:
    static constexpr int FirstGrownSide = 256;

    // A page of width x height; a growing one's texture starts at FirstGrownSide and grows.
    AtlasPage(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool grows = false);

    std::optional<AtlasRect> Allocate(int width, int height);  // none when it does not fit
    void Free(const AtlasRect& rect);                           // a rect Allocate gave out
    bool IsEmpty() const { return shelves.empty(); }
    int Width() const { return width; }    // the most the texture grows to
    int Height() const { return height; }
    const std::shared_ptr<Texture2D>& GetTexture() const { return texture; }

private:
    struct Slot {
        int x = 0, width = 0;
        bool used = false;
    };
    struct Shelf {
        int y = 0, height = 0;
        std::vector<Slot> slots;  // left to right, covering 0..end
        int end = 0;              // first x never handed out
    };
    bool Fits(const Shelf& shelf, int width) const;
    std::optional<AtlasRect> TakeFrom(Shelf& shelf, int width, int height);
    std::optional<AtlasRect> Place(int width, int height);
    void Cover(const AtlasRect& rect);  // grows the texture over rect

    int width, height;

    std::shared_ptr<Texture2D> texture;
    std::vector<Shelf> shelves;  // top to bottom
};

}  // namespace engine
