#include "engine/Render/AtlasPage.h"

#include <algorithm>

namespace engine {

namespace {

int FirstSide(int side, bool grows) { return grows ? std::min(side, AtlasPage::FirstGrownSide) : side; }

}  // namespace

AtlasPage::AtlasPage(int width, int height, TextureFormat format, bool grows)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      texture(std::make_shared<Texture2D>(FirstSide(this->width, grows), FirstSide(this->height, grows), Color::Clear(),
                                          format)) {}

bool AtlasPage::Fits(const Shelf& shelf, int width) const {
    for (const Slot& slot : shelf.slots)
        if (!slot.used && slot.width >= width) return true;
    return shelf.end + width <= this->width;
}

std::optional<AtlasRect> AtlasPage::TakeFrom(Shelf& shelf, int width, int height) {
    for (size_t i = 0; i < shelf.slots.size(); ++i) {
        Slot& slot = shelf.slots[i];
        if (slot.used || slot.width < width) continue;
        if (slot.width > width)
            shelf.slots.insert(shelf.slots.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                               Slot{slot.x + width, slot.width - width, false});
        shelf.slots[i] = Slot{shelf.slots[i].x, width, true};
        return AtlasRect{shelf.slots[i].x, shelf.y, width, height};
    }
    if (shelf.end + width > this->width) return std::nullopt;
    shelf.slots.push_back(Slot{shelf.end, width, true});
    shelf.end += width;
    return AtlasRect{shelf.slots.back().x, shelf.y, width, height};
}

std::optional<AtlasRect> AtlasPage::Allocate(int width, int height) {
    auto rect = Place(width, height);
    if (rect) Cover(*rect);
    return rect;
}

void AtlasPage::Cover(const AtlasRect& rect) {
    int w = texture->Width(), h = texture->Height();
    while (w < rect.x + rect.width) w = std::min(w * 2, width);
    while (h < rect.y + rect.height) h = std::min(h * 2, height);
    texture->Grow(w, h);
}

std::optional<AtlasRect> AtlasPage::Place(int width, int height) {
    if (width <= 0 || height <= 0 || width > this->width || height > this->height) return std::nullopt;
    // The lowest shelf it fits that wastes at most half its height, so small items do not
    // scatter over tall shelves.
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        if (shelf.height < height || shelf.height > height * 2) continue;
        if ((!best || shelf.height < best->height) && Fits(shelf, width)) best = &shelf;
    }
    if (best) return TakeFrom(*best, width, height);
    int bottom = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (bottom + height > this->height) {
        // No new shelf fits: any shelf tall enough will do.
        for (Shelf& shelf : shelves)
            if (shelf.height >= height)
                if (auto rect = TakeFrom(shelf, width, height)) return rect;
        return std::nullopt;
    }
    shelves.push_back(Shelf{bottom, height, {}, 0});
    return TakeFrom(shelves.back(), width, height);
}

void AtlasPage::Free(const AtlasRect& rect) {
    auto shelf = std::find_if(shelves.begin(), shelves.end(), [&](const Shelf& s) { return s.y == rect.y; });
    if (shelf == shelves.end()) return;
    auto& slots = shelf->slots;
    auto slot = std::find_if(slots.begin(), slots.end(), [&](const Slot& s) { return s.x == rect.x && s.used; });
    if (slot == slots.end()) return;
    slot->used = false;
    // Merge free neighbours, and give back free space at the end of the shelf.
    for (size_t i = 0; i + 1 < slots.size();) {
        // The index stays put after a merge, so three free slots in a row collapse into one.
        if (!slots[i].used && !slots[i + 1].used) {
            slots[i].width += slots[i + 1].width;
            slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
    // After merging, the last slot has no free neighbour, so removing one is enough. A shelf left
    // without slots is dropped below only when no shelf follows it; otherwise it keeps its place
    // for reuse.
    if (!slots.empty() && !slots.back().used) {
        shelf->end = slots.back().x;
        slots.pop_back();
    }
    while (!shelves.empty() && shelves.back().slots.empty()) shelves.pop_back();
}

}  // namespace engine
