/*
 * Lays out a label's string with the resolved font and turns the resulting glyphs into textured
 * quads. Settings gathers the public fields and the draw colour for the measuring and layout
 * calls. CachedLayout compares those, the font, the text and the rect size with the last run, and
 * both LayoutInRect and PopulateMesh read its result. MeshInputsChanged keeps a separate record of
 * the inputs it last saw.
 */
#include "engine/UI/Text.h"

#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UiMeshBuilder.h"

namespace engine::UI {

namespace {

constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct DefaultFontState {
    bool tried = false;
    std::shared_ptr<Font> font;
};

}  // namespace

Text::Text() { color = Color::Black(); }

std::shared_ptr<Font> Text::DefaultFont() {
    DefaultFontState& state = Context::Current().Get<DefaultFontState>();
    if (!state.tried) {
        // Set before the load, so a font that cannot be read is tried and logged once per context,
        // not on each call.
        state.tried = true;
        std::string error;
        state.font = Font::Load(DefaultFontPath, &error);
        if (!state.font) Log::Error("UI: no default font (" + error + "); install fonts-dejavu-core");
    }
    return state.font;
}

Font* Text::ResolvedFont() const {
    if (font) return font.get();
    return DefaultFont().get();
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.fontSize = fontSize;
    s.color = DrawColor();
    s.alignment = alignment;
    s.wrap = wrap;
    s.richText = richText;
    s.lineSpacing = lineSpacing;
    return s;
}

float Text::PreferredHeightAt(float width) const {
    Font* f = ResolvedFont();
    return f ? TextLayout::PreferredHeight(*f, content, Settings(), width) : 0.0f;
}

float Text::preferredHeight() const {
    // Without a RectTransform the height is measured at width 0.
    const RectTransform* rt = rectTransform();
    return PreferredHeightAt(rt ? rt->rect().width : 0.0f);
}

float Text::preferredWidth() const {
    Font* f = ResolvedFont();
    return f ? TextLayout::PreferredWidth(*f, content, Settings()) : 0.0f;
}

TextLayoutResult Text::LayoutInRect() const { return CachedLayout(); }

const TextLayoutResult& Text::CachedLayout() const {
    Font* f = ResolvedFont();
    const RectTransform* rt = rectTransform();
    if (!f || !rt) {
        cache = LayoutCache{};  // nothing to lay out; the next real layout starts afresh
        return cache.result;
    }
    Rect r = rt->rect();
    TextSettings s = Settings();
    const TextSettings& c = cache.settings;
    // Only the rect's size is compared, not its position, so moving a label reuses its layout. A
    // fresh cache holds a null font and cannot match f, which is non-null here.
    bool same = cache.font == f && cache.text == content && cache.size == r.size() && c.fontSize == s.fontSize &&
                c.color == s.color && c.alignment == s.alignment && c.wrap == s.wrap && c.richText == s.richText &&
                c.lineSpacing == s.lineSpacing;
    if (!same) {
        cache.result = TextLayout::Layout(*f, content, s, PixelRect{0.0f, 0.0f, r.width, r.height});
        cache.text = content;
        cache.font = f;
        cache.settings = s;
        cache.size = r.size();
    }
    return cache.result;
}

bool Text::MeshInputsChanged() const {
    const Font* f = ResolvedFont();
    if (lastMesh.text == content && lastMesh.font == f && lastMesh.fontSize == fontSize &&
        lastMesh.alignment == alignment && lastMesh.wrap == wrap && lastMesh.richText == richText &&
        lastMesh.lineSpacing == lineSpacing)
        return false;
    // Asking also records: a second call with nothing changed in between returns false.
    lastMesh = MeshInputs{content, f, fontSize, alignment, wrap, richText, lineSpacing};
    return true;
}

void Text::PopulateMesh(UiMeshBuilder& builder) const {
    const RectTransform* rt = rectTransform();
    if (!rt || content.empty()) return;
    Rect r = rt->rect();
    // The layout runs y down from the rect's top-left; local space is y up.
    for (const TextGlyph& g : CachedLayout().glyphs) {
        // Subtracting from yMax flips y and swaps the glyph's edges: with yMax 20, y0 = 2 and y1 =
        // 12, lo.y is 8 and hi.y is 18.
        glm::vec2 lo(r.x + g.x0, r.yMax() - g.y1);
        glm::vec2 hi(r.x + g.x1, r.yMax() - g.y0);
        builder.AddRect(lo, hi, g.uv0, g.uv1, g.color, g.texture, true);
    }
}

}  // namespace engine::UI
