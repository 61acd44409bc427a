#pragma once
// LocalizedAssets: the values behind the current locale's "Assets" table. An entry names a font
// file (looked up in the system's DejaVu folder) or a sprite of the game's drawn art (by name;
// the UI draws it with DocumentSprites). Null when the table lacks the entry or its value names
// nothing usable, so a bound label or image keeps what it shows.
#include <memory>
#include <string>

#include "engine/Text/Font.h"

// A (table, entry) pair of the asset tables, as bound components store it.
struct LocalizedAssetReference {
    std::string table = "Assets";
    std::string entry;
};

class LocalizedAssets {
public:
    static constexpr const char* FontFolder = "/usr/share/fonts/truetype/dejavu/";

    // The same font object for the same file within a run; the default font for its own file.
    static std::shared_ptr<engine::Font> Font(const LocalizedAssetReference& reference);
    static const std::string* SpriteName(const LocalizedAssetReference& reference);

private:
    static const std::string* Value(const LocalizedAssetReference& reference);
};
