/*
 * Turns tagged UTF-8 into a flat list of decoded characters, each carrying the colour and size in
 * force where it stands. One pass tries a tag at each '<' and otherwise decodes one character.
 * Open colours and open sizes sit on two separate stacks, so the two kinds of tag may overlap
 * without nesting. The base values at the bottom are never popped, which keeps back() valid
 * throughout.
 */
#include "engine/Text/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace engine {
namespace {

struct NamedColor {
    const char* name;
    uint32_t rgb;
};

// Names must be lower case, because ParseTagColor lowers the tag value before comparing.
const NamedColor kNamedColors[] = {
    {"aqua", 0x00ffff},   {"black", 0x000000},    {"blue", 0x0000ff},   {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},  {"grey", 0x808080},   {"lightblue", 0xadd8e6},
    {"lime", 0x00ff00},   {"magenta", 0xff00ff},  {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xffa500}, {"purple", 0x800080},   {"red", 0xff0000},    {"silver", 0xc0c0c0}, {"teal", 0x008080},
    {"white", 0xffffff},  {"yellow", 0xffff00},
};

// Checked after a percentage is applied; a tag whose result is larger stays in the text.
constexpr int kMaxTagSize = 500;

// Decodes one UTF-8 sequence at text[i], advancing i.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray
    // continuation byte such as 0x80 matches no case and gives 0.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // Also catches a sequence cut off by the end of the text, before the loop below could read
    // past it.
    if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
        ++i;
        return 0xFFFD;
    }
    // Masks off the length bits: 0xC3 & 0x1F leaves 3, and a following 0xBC makes (3 << 6) | 0x3C
    // = 0xFC.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        unsigned char next = byte(i + static_cast<size_t>(k));
        if ((next & 0xC0) != 0x80) {
            // Skips only the lead byte, so a valid character starting at the byte that broke the
            // sequence is still decoded.
            ++i;
            return 0xFFFD;
        }
        code = (code << 6) | (next & 0x3F);
    }
    i += static_cast<size_t>(length);
    return code;
}

// Strips one matching pair of quotes. The size test keeps a lone quote from counting as both ends.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

// Writes color only on success, so a failed parse leaves the caller's value alone.
bool ParseTagColor(std::string_view value, Color& color) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        uint32_t bits = 0;
        auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
        // from_chars stops at the first character that is not a hex digit, so without the end test
        // "12x456" would pass as 0x12.
        if (ec != std::errc() || end != hex.data() + hex.size()) return false;
        // Adds an opaque alpha so both forms unpack alike: ff0000 becomes 0xff0000ff.
        if (hex.size() == 6) bits = (bits << 8) | 0xFF;
        color = Color::FromBytes(static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16),
                                 static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits));
        return true;
    }
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& named : kNamedColors) {
        if (lower == named.name) {
            color = Color::FromBytes(static_cast<uint8_t>(named.rgb >> 16), static_cast<uint8_t>(named.rgb >> 8),
                                     static_cast<uint8_t>(named.rgb));
            return true;
        }
    }
    return false;
}

std::vector<StyledChar> ParseRichText(std::string_view utf8, Color baseColor, int baseSize, bool richText) {
    std::vector<StyledChar> out;
    // Each character uses up at least one byte, so the byte count is an upper bound.
    out.reserve(utf8.size());
    std::vector<Color> colors{baseColor};
    std::vector<int> sizes{baseSize};

    // Applies the tag text[start..end) (without the angle brackets); false when it is not a tag of ours.
    auto applyTag = [&](std::string_view tag) {
        if (tag == "/color") {
            if (colors.size() < 2) return false;
            colors.pop_back();
            return true;
        }
        if (tag == "/size") {
            if (sizes.size() < 2) return false;
            sizes.pop_back();
            return true;
        }
        if (tag.starts_with("color=")) {
            Color color;
            if (!ParseTagColor(tag.substr(6), color)) return false;
            colors.push_back(color);
            return true;
        }
        if (tag.starts_with("size=")) {
            std::string_view number = Unquote(tag.substr(5));
            // "<size=200%>" scales the size in force; "<size=40>" sets it.
            const bool percent = number.ends_with('%');
            if (percent) number.remove_suffix(1);
            int size = 0;
            auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), size);
            if (ec != std::errc() || end != number.data() + number.size() || size <= 0) return false;
            // With 20 in force, 150% gives 30. Division rounds down, so 5% of 14 gives 0, which
            // the next test rejects.
            if (percent) size = static_cast<int>(static_cast<int64_t>(sizes.back()) * size / 100);
            if (size <= 0 || size > kMaxTagSize) return false;
            sizes.push_back(size);
            return true;
        }
        return false;
    };

    for (size_t i = 0; i < utf8.size();) {
        if (richText && utf8[i] == '<') {
            size_t close = utf8.find('>', i + 1);
            // After a rejected tag only the '<' is taken as text, so in "<<size=20>" the second
            // '<' still opens a real tag.
            if (close != std::string_view::npos && applyTag(utf8.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        char32_t code = DecodeUtf8(utf8, i);
        out.push_back({code, colors.back(), sizes.back()});
    }
    return out;
}

}  // namespace engine
