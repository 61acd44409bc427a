/*
 * Applies a font to the label found in Awake; a null font changes nothing and raises nothing.
 */
#include "game/UI/LocalizedFont.h"

void LocalizedFont::Awake() { text = GetComponent<engine::UI::Text>(); }

void LocalizedFont::FontChanged(const std::shared_ptr<engine::Font>& value) {
    if (!value || !text) return;
    text->font = value;
    fontChanges.Raise();
}
