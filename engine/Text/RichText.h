#pragma once
// Rich text: UTF-8 text with <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <size=N> and <size=N%>
// tags, each closed by </color> or </size>. A tag that is not one of these, or a closing tag
// with nothing open, stays in the text as typed.
#include <string_view>
#include <vector>

#include "engine/Render/Color.h"

namespace engine {

struct StyledChar {
    char32_t code = 0;
    Color color;
    int size = 14;
};

// Decodes the text; invalid UTF-8 bytes become U+FFFD. With richText off tags are plain text.
std::vector<StyledChar> ParseRichText(std::string_view utf8, Color baseColor, int baseSize, bool richText = true);

// A colour by tag value: "#RRGGBB", "#RRGGBBAA" or a name such as "red"; false when unknown.
bool ParseTagColor(std::string_view value, Color& color);

}  // namespace engine
