#pragma once
// DocumentSprites: the document art, drawn at first use from the sprite names the content uses
// (the game ships no image files). Backgrounds ("doc_*"), stamps ("stamp_*") and cargo icons
// ("icon_cargo_*") and tool pictures ("item_knife_*", "item_axe_*", "item_blunt_*") and building pictures ("bld_*") get their own look; a fake background keeps its document's paper colour but
// carries a coarser pattern and a shifted tint, so a careful eye tells it from the real one.
#include <memory>
#include <string>

#include "engine/UI/Sprite.h"

class DocumentSprites {
public:
    // The same sprite object for the same name within a run; null for an empty name.
    static std::shared_ptr<const engine::UI::Sprite> Get(const std::string& name);
    static bool IsFakeName(const std::string& name);  // "..._fake..." backgrounds

private:
    static std::shared_ptr<engine::UI::Sprite> Draw(const std::string& name);
    static std::shared_ptr<engine::UI::Sprite> Background(const std::string& name);
    static std::shared_ptr<engine::UI::Sprite> Stamp(const std::string& name);
    // "papers_<country>": a filled passport of that country as the journal shows it.
    static std::shared_ptr<engine::UI::Sprite> Papers(const std::string& name);
    static std::shared_ptr<engine::UI::Sprite> CargoIcon(const std::string& name);
    static std::shared_ptr<engine::UI::Sprite> ToolIcon(const std::string& name);
    static std::shared_ptr<engine::UI::Sprite> BuildingPicture(const std::string& name);
};
