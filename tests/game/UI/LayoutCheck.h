#pragma once
// LayoutCheck: what a player would see wrong in a screen, found from its rects: two controls or
// texts lying on each other, something partly off the window, a text that needs more room than
// its rect, a text spilling out of the panel or button it sits on, a text drawn under 11 px. Objects marked LayoutOverlap
// (a dimmer, a panel sliding over a tab) are meant to lie on others and take part in no pair.
#include <algorithm>
#include <string>
#include <vector>

#include "game/UI/Controls/LayoutOverlap.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/Text.h"

class LayoutCheck {
public:
    // Every fault under root (active objects only), one line each.
    static std::vector<std::string> Faults(const engine::SceneObject& root) {
        LayoutCheck check;
        check.Collect(root);
        check.CheckScreen();
        check.CheckTexts();
        check.CheckPairs();
        return check.faults;
    }

private:
    struct Element {
        const engine::SceneObject* object;
        engine::UI::Rect rect;  // window pixels
        bool text;
    };
    static constexpr float Slack = 1.0f;  // pixels: rounding, and edges that touch
    static constexpr float MinTextPixels = 11.0f;  // the smallest text a small phone shows readably

    static std::string Path(const engine::SceneObject* object) {
        std::string path = object->name();
        for (const engine::SceneObject* o = object->parent(); o; o = o->parent()) path = o->name() + "/" + path;
        return path;
    }
    static std::string Describe(const engine::UI::Rect& r) {
        return "[" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) +
               "x" + std::to_string(int(r.height)) + "]";
    }
    // Text is tried first because isText decides whether CheckTexts measures the object. One with
    // a blank or transparent text can still count through its image, and a Selectable counts even
    // when nothing is drawn.
    static bool Shows(const engine::SceneObject& object, bool& isText) {
        isText = false;
        if (auto* text = object.GetComponent<engine::UI::Text>(); text && text->enabled()) {
            const std::string& s = text->text();
            if (text->DrawColor().a > 0.01f && s.find_first_not_of(" \n") != std::string::npos) {
                isText = true;
                return true;
            }
        }
        if (auto* image = object.GetComponent<engine::UI::Image>(); image && image->enabled() && image->DrawColor().a > 0.01f)
            return true;
        if (auto* raw = object.GetComponent<engine::UI::RawImage>(); raw && raw->enabled() && raw->DrawColor().a > 0.01f)
            return true;
        return object.GetComponent<engine::UI::Selectable>() != nullptr;
    }
    // Only the LiesOnOthers kind exempts an object from pairs; a Pile mark doesn't.
    static bool Marked(const engine::SceneObject* object) {
        auto* mark = object->GetComponent<LayoutOverlap>();
        return mark && mark->kind == LayoutOverlap::Kind::LiesOnOthers;
    }
    // Under a pile, below its last child.
    static bool Covered(const engine::SceneObject& object) {
        // Each step up asks whether the branch is the last child of a pile. With children Back
        // (index 0) and Front (index 1), 0 + 1 differs from 2, so Back and all it holds are
        // dropped, while 1 + 1 equals 2 and Front stays.
        for (const engine::SceneObject* o = &object; o->parent(); o = o->parent()) {
            auto* mark = o->parent()->GetComponent<LayoutOverlap>();
            if (mark && mark->kind == LayoutOverlap::Kind::Pile &&
                o->GetSiblingIndex() + 1 != o->parent()->childCount())
                return true;
        }
        return false;
    }
    // A LayoutOverlap on the object or an ancestor below `stop`.
    static bool MarkedBelow(const engine::SceneObject* object, const engine::SceneObject* stop) {
        for (const engine::SceneObject* o = object; o && o != stop; o = o->parent())
            if (Marked(o)) return true;
        return false;
    }
    // Climbing from a, the first object that b also lies under is the nearest shared ancestor.
    // Null means separate trees, and MarkedBelow then searches up to the top.
    static const engine::SceneObject* Common(const engine::SceneObject* a, const engine::SceneObject* b) {
        for (const engine::SceneObject* o = a; o; o = o->parent())
            if (b->IsChildOf(*o)) return o;
        return nullptr;
    }
    // A negative width or height means a gap. Boxes at 0..100 and 100..200 share a width of 0 and
    // don't overlap; a rect without width or height overlaps nothing.
    static bool Overlap(const engine::UI::Rect& a, const engine::UI::Rect& b) {
        const float w = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
        const float h = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
        return w > Slack && h > Slack;
    }
    static bool Inside(const engine::UI::Rect& inner, const engine::UI::Rect& outer) {
        return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack && inner.xMax() <= outer.xMax() + Slack &&
               inner.yMax() <= outer.yMax() + Slack;
    }

    void Collect(const engine::SceneObject& root) {
        root.Walk(false, [&](const engine::SceneObject& object) {
            auto* rect = object.GetTransform<engine::UI::RectTransform>();
            bool isText = false;
            // Shows stands last because it also fills isText for the element pushed next.
            if (rect && engine::UI::CanvasGroup::EffectiveAlpha(object) > 0.01f && !Covered(object) &&
                Shows(object, isText))
                elements.push_back({&object, rect->WorldRect(), isText});
            return true;
        });
    }

    void CheckScreen() {
        const engine::UI::Rect screen{0, 0, float(engine::Screen::width()), float(engine::Screen::height())};
        for (const Element& e : elements) {
            if (Inside(e.rect, screen)) continue;
            // Being excused takes both a mark and a rect wholly out. On a 400 wide screen a box at
            // x 500 is out, but one at x 350 still shows 50 pixels and is reported even when
            // marked.
            const bool whollyOut = !Overlap(e.rect, screen);
            bool mayHide = false;
            // The mark may sit on any ancestor, so one on a sliding panel covers all its contents.
            for (const engine::SceneObject* o = e.object; o; o = o->parent())
                if (auto* mark = o->GetComponent<LayoutOverlap>(); mark && mark->mayHideOffScreen) mayHide = true;
            if (whollyOut && mayHide) continue;
            faults.push_back("off screen: " + Path(e.object) + " " + Describe(e.rect));
        }
    }

    // A line break inside a word ("Ausblende|n"): the text is cut although its height fits.
    static bool BreaksAWord(const engine::UI::Text& text, const engine::TextLayoutResult& layout) {
        const std::string& s = text.text();
        size_t glyph = 0;
        int previousLine = -1;
        for (size_t i = 0; i < s.size();) {
            // Tags are stepped over because the string is matched against the laid-out glyphs one
            // by one. A '<' with no '>' after it is taken as an ordinary character.
            if (text.richText && s[i] == '<' && s.find('>', i) != std::string::npos) {
                i = s.find('>', i) + 1;
                continue;
            }
            // One UTF-8 code point.
            const auto lead = static_cast<unsigned char>(s[i]);
            const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            // The mask keeps the payload bits of the lead byte. For the bytes C3 BC the length is
            // 2, the mask 0x1F, and 0x03 << 6 | 0x3C gives 0xFC, the letter ü.
            char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
            for (int k = 1; k < length && i + k < s.size(); ++k)
                code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            i += length;
            // White space uses up no glyph here and resets previousLine to -1, so a line change
            // between two words isn't taken for a broken one.
            if (code == ' ' || code == '\n' || code == '\t') {
                previousLine = -1;
                continue;
            }
            // Once string and glyphs disagree, line numbers could belong to other characters, so
            // the search ends without a fault.
            if (glyph >= layout.glyphs.size() || layout.glyphs[glyph].code != code) return false;  // no verdict
            const int line = layout.glyphs[glyph++].line;
            if (previousLine >= 0 && line != previousLine) return true;
            previousLine = line;
        }
        return false;
    }

    void CheckTexts() {
        for (const Element& e : elements) {
            if (!e.text) continue;
            const auto& text = *e.object->GetComponent<engine::UI::Text>();
            const glm::vec2 size = e.object->GetTransform<engine::UI::RectTransform>()->size();
            const engine::TextLayoutResult layout = text.LayoutInRect();
            // Drawn size: the font size in window pixels, after every scale above the text.
            const float pixels = size.y > 0 ? text.fontSize * e.rect.height / size.y : float(text.fontSize);
            if (pixels < MinTextPixels - 0.05f)
                faults.push_back("text too small: " + Path(e.object) + " \"" + text.text() + "\" drawn " +
                                 std::to_string(pixels).substr(0, 4) + " px tall");
            if (text.preferredHeight() > size.y + Slack || layout.width > size.x + Slack || BreaksAWord(text, layout))
                faults.push_back("text cut: " + Path(e.object) + " \"" + text.text() + "\" needs " +
                                 std::to_string(int(layout.width)) + "x" + std::to_string(int(text.preferredHeight())) +
                                 " in " + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
            // The panel or button it is written on.
            for (const engine::SceneObject* o = e.object->parent(); o; o = o->parent()) {
                if (Marked(o)) break;
                auto found = std::find_if(elements.begin(), elements.end(),
                                          [o](const Element& p) { return p.object == o; });
                if (found == elements.end()) continue;
                if (!Inside(e.rect, found->rect))
                    faults.push_back("text outside its panel: " + Path(e.object) + " " + Describe(e.rect) + " in " +
                                     Describe(found->rect));
                break;
            }
        }
    }

    void CheckPairs() {
        for (size_t i = 0; i < elements.size(); ++i)
            for (size_t j = i + 1; j < elements.size(); ++j) {
                const Element& a = elements[i];
                const Element& b = elements[j];
                // A label is meant to lie on its button. Whether it sticks out is for CheckTexts
                // to say.
                if (a.object->IsChildOf(*b.object) || b.object->IsChildOf(*a.object)) continue;
                if (!Overlap(a.rect, b.rect)) continue;
                // Only marks below the shared ancestor count. A marked dimmer beside a box is
                // excused, but two boxes colliding inside one marked panel are still reported,
                // since that mark says nothing about how they lie to each other.
                const engine::SceneObject* common = Common(a.object, b.object);
                if (MarkedBelow(a.object, common) || MarkedBelow(b.object, common)) continue;
                faults.push_back("overlap: " + Path(a.object) + " " + Describe(a.rect) + " and " + Path(b.object) +
                                 " " + Describe(b.rect));
            }
    }

    std::vector<Element> elements;
    std::vector<std::string> faults;
};
