#pragma once
// Text: a label laid out in its rect with the engine's text layout (wrapping, alignment,
// <color> and <size> tags). Sizes are UI units; the canvas scale applies to the result.
#include <memory>
#include <string>

#include "engine/Text/Font.h"
#include "engine/Text/TextLayout.h"
#include "engine/UI/Graphic.h"

namespace engine::UI {

class Text : public Graphic {
public:
    Text();

    std::shared_ptr<Font> font;  // DefaultFont() when null
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;        // off: lines break only at '\n'
    bool richText = true;
    float lineSpacing = 1.0f;

    const std::string& text() const { return content; }
    void SetText(std::string value) { content = std::move(value); }

    float PreferredHeightAt(float width) const;  // the height the text needs at that width
    float preferredHeight() const;               // at the rect's current width
    float preferredWidth() const;                // on one line per '\n'
    TextLayoutResult LayoutInRect() const;       // in local pixels from the rect's top-left, y down

    // The font used when none is set: DejaVu Sans from the system, loaded once per context;
    // null (with one logged error) when it cannot be read.
    static std::shared_ptr<Font> DefaultFont();

protected:
    void PopulateMesh(UiMeshBuilder& builder) const override;
    bool MeshInputsChanged() const override;

private:
    Font* ResolvedFont() const;
    const TextLayoutResult& CachedLayout() const;
    TextSettings Settings() const;

    std::string content;
    // The last layout and what it was made from: labels rarely change between frames.
    struct LayoutCache {
        std::string text;
        const Font* font = nullptr;
        TextSettings settings;
        glm::vec2 size{-1.0f};
        TextLayoutResult result;
    };
    mutable LayoutCache cache;
    struct MeshInputs {
        std::string text;
        const Font* font = nullptr;
        int fontSize = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = true, richText = true;
        float lineSpacing = 1.0f;
        bool operator==(const MeshInputs&) const = default;
    };
    mutable MeshInputs lastMesh;
};

}  // namespace engine::UI
