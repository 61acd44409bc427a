/*
 * Turns clicks and per-frame key polls into edits of one string. Clicks and Press() set the focus
 * flag; while it is set, Update() looks for a press outside the field, then lets TypeKeys() build
 * the edited text. Typed and programmatic changes both go through SetText(), which stores the
 * text, updates the visuals and then raises onValueChanged. Enter, an outside press and
 * OnDisable() all end the edit through DeactivateInputField().
 */
#include "engine/UI/InputField.h"

#include <cctype>

#include "engine/Input/Input.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/UI/UiPointer.h"

namespace engine::UI {

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "é" is 0xC3 0xA9, and only
// 0xC3 counts, giving 1.
size_t CharacterCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void PopCharacter(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) return;  // removed the lead byte of the last character
    }
}

}  // namespace

void InputField::SetText(std::string value) {
    if (value == content) return;
    content = std::move(value);
    Refresh();
    onValueChanged.Raise(content);
}

void InputField::ActivateInputField() {
    if (IsInteractable()) focused = true;
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared before the event, so a handler sees the field unfocused and a nested call returns
    // early.
    focused = false;
    onEndEdit.Raise(content);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::Press() { ActivateInputField(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused) return;
    PointerSample pointer = UiPointer::Sample();
    const RectTransform* rt = sceneObject().GetTransform<RectTransform>();
    if (pointer.pressed && !(rt && rt->ContainsWorldPoint(pointer.position))) {
        DeactivateInputField();
        return;
    }
    TypeKeys();
}

void InputField::TypeKeys() {
    if (Input::GetKeyDown("return") || Input::GetKeyDown("enter") || Input::GetKeyDown("keypad enter")) {
        DeactivateInputField();
        return;
    }
    // Works on a copy, so several keys in one frame raise onValueChanged at most once.
    std::string edited = content;
    // Backspace goes first, so a field at its limit has room for a character typed in the same
    // frame.
    if (Input::GetKeyDown("backspace")) PopCharacter(edited);
    bool shift = Input::GetKey("left shift") || Input::GetKey("right shift");
    auto type = [&](char c) {
        if (characterLimit <= 0 || CharacterCount(edited) < static_cast<size_t>(characterLimit)) edited.push_back(c);
    };
    if (Input::GetKeyDown("space")) type(' ');
    for (char c = 'a'; c <= 'z'; ++c)
        if (Input::GetKeyDown(std::string(1, c))) type(shift ? static_cast<char>(std::toupper(c)) : c);
    for (char c = '0'; c <= '9'; ++c)
        if (Input::GetKeyDown(std::string(1, c))) type(c);
    for (char c : std::string("-.,_/=+"))
        if (Input::GetKeyDown(std::string(1, c))) type(c);
    SetText(std::move(edited));
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) t->SetText(content);
    if (Graphic* p = placeholder.get()) p->SetEnabled(content.empty());
}

}  // namespace engine::UI
